-- Edits of arrays. Positions count from 1, and one past the end appends.
local checkIn = ...
local arrays = {}

local function isWithin(list, position)
    return position >= 1 and position <= #list + 1
end

function arrays.paste(list, position, value)
    if isWithin(list, position) then table.insert(list, position, value) end
end

function arrays.replace(list, position, value)
    if isWithin(list, position) then list[position] = value end
end

-- There is no quoting: every comma splits.
function arrays.column(text, number)
    assert(type(text) == "string", "a text was expected")
    local cells = {}
    for index, line in ipairs(text:gsub("\r\n", "\n"):split("\n")) do
        checkIn()
        cells[index] = line:split(",")[number] or ""
    end
    return cells
end

return arrays
