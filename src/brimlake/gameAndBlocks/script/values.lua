-- The formula functions that need no game, and the way a value is shown. Angles are degrees.
local checkIn = ...
local values = {}

local rad, deg = math.rad, math.deg

function values.sin(angle) return math.sin(rad(angle)) end
function values.cos(angle) return math.cos(rad(angle)) end
function values.tan(angle) return math.tan(rad(angle)) end
function values.asin(value) return deg(math.asin(value)) end
function values.acos(value) return deg(math.acos(value)) end
function values.atan(value) return deg(math.atan(value)) end
function values.atan2(y, x) return deg(math.atan2(y, x)) end

values.perlinNoise = plugins.perlin.new

-- The remainder with the sign of the dividend, exactly as math.fmod gives it, but in a form that the compiler takes:
-- it does not compile math.fmod. With n the whole part of x / y, possibly one too large, the remainder is x - n * y,
-- which is exact once n * y is split into its rounded product and that product's error. Quotients of 2^52 and more,
-- zeros, infinities, NaN and magnitudes at which the split could overflow or lose bits go to math.fmod itself.
local abs, floor, fmod = math.abs, math.floor, math.fmod
local splitter = 2 ^ 27 + 1
-- Below it a double holds every whole number, and the whole part of a quotient, with a bit to spare.
local wholeLimit = 2 ^ 52

local function splitInHalves(value)
    local scaled = splitter * value
    local high = scaled - (scaled - value)
    return high, value - high
end

function values.modulo(dividend, divisor)
    -- Texts count as the numbers that they read as, and -0 stays -0.
    dividend, divisor = dividend * 1, divisor * 1
    local x, y = abs(dividend), abs(divisor)
    local quotient = x / y
    if not (quotient < wholeLimit and y > 2 ^ -900 and y < 2 ^ 900) then return fmod(dividend, divisor) end
    if quotient < 1 then return dividend end
    local whole = floor(quotient)
    local product = whole * y
    local remainder
    if x < wholeLimit and floor(x) == x and floor(y) == y then
        -- Whole numbers, the common case, need no split: below 2^52 the quotient never rounds up to the next whole
        -- number, and the product and the difference are whole numbers that a double holds exactly.
        remainder = x - product
    else
        local wholeHigh, wholeLow = splitInHalves(whole)
        local yHigh, yLow = splitInHalves(y)
        local productError = ((wholeHigh * yHigh - product) + wholeHigh * yLow + wholeLow * yHigh) + wholeLow * yLow
        remainder = (x - product) - productError
        if remainder < 0 then remainder = remainder + y end
    end
    if dividend < 0 then return -remainder end
    return remainder
end

-- Stored games rely on this: a whole number goes up too.
function values.roundUp(value)
    return math.floor(value) + 1
end

-- And on this: a first answer that is false gives the second.
function values.ternaryExpression(condition, answer1, answer2)
    return condition and answer1 or answer2
end

function values.connect(first, second, third)
    return first .. second .. (third == nil and "" or third)
end

function values.regularExpression(pattern, text)
    return (string.match(text, pattern))
end

function values.characterFromText(position, text)
    return plugins.utf8.sub(text, position, position)
end

function values.shownValue(value)
    if type(value) == "boolean" then return value and utils.shownTrue or utils.shownFalse end
    if type(value) == "table" then return encodeList(value) end
    return value == nil and "" or value
end

function encodeList(list)
    -- Not a tail call: a list that holds itself must run out of stack, and not run for ever.
    if #list == 1 then return (values.shownValue(list[1])) end
    local lines = {}
    for position = 1, #list do
        checkIn()
        lines[position] = values.shownValue(list[position])
    end
    return table.concat(lines, "\n")
end

return values
