-- The formula functions that need no game, and the way a value is shown. Angles are degrees.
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
    for position = 1, #list do lines[position] = values.shownValue(list[position]) end
    return table.concat(lines, "\n")
end

return values
