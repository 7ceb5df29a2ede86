-- What a block writes into a place, turn, scale, size, anchor or opacity is a number at once, the one that the engine
-- will hold, so that it reads back as that number in the same frame. A text that reads as a number is that number.
-- Anything else, NaN included (it would hide the object), ends the block, and the field keeps its last number.
local type, tonumber, tostring, error = type, tonumber, tostring, error

local placement = {}

local function refuse(value)
    error("a place, turn, size or opacity must be a number, not " .. tostring(value), 3)
end

-- A number is answered as it is after one check, which the compiler keeps in line.
function placement.number(value)
    if type(value) == "number" and value == value then return value end
    local number = tonumber(value)
    if number == nil or number ~= number then refuse(value) end
    return number
end

-- The engine would keep it within 0 and 1 too, but only when the frame is over.
function placement.opacity(value)
    value = placement.number(value)
    return value > 0 and (value < 1 and value or 1) or 0
end

return placement
