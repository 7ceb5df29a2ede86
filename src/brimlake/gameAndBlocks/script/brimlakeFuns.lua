-- The functions that translated formulas call: those of values.lua, and those that look at the running game.
local checkIn = ...
local globalConstants = require("script.input").globalConstants

local brimlakeFuns = {}
for name, action in pairs(require("script.values")) do brimlakeFuns[name] = action end

-- For the counts and bounds of loops, where even a text that reads as a number counts as 0.
function brimlakeFuns.asNumber(value)
    return type(value) == "number" and value or 0
end

brimlakeFuns.opacity = require("script.placement").opacity

function brimlakeFuns.getEllementArray(position, array)
    local element = array[position]
    if element == nil then return "" end
    return element
end

function brimlakeFuns.getIndexElementArray(array, value)
    for position = 1, #array do
        checkIn()
        if array[position] == value then return position end
    end
    return 0
end

function brimlakeFuns.containsElementArray(array, value)
    return brimlakeFuns.getIndexElementArray(array, value) > 0
end

function brimlakeFuns.levelingArray(array)
    return array
end

-- Stored games rely on this: the values are joined by a backslash and an n, not by a line break.
function brimlakeFuns.jsonEncode(text)
    local succeeded, decoded = pcall(plugins.json.decode, text)
    local pieces = {}
    for _, value in pairs(succeeded and decoded or {}) do
        checkIn()
        if #pieces > 0 or value ~= "" then pieces[#pieces + 1] = value end
    end
    return table.concat(pieces, "\\n")
end

function brimlakeFuns.getLinearVelocity(object, xOrY)
    if not object.physicsReload then return 0 end
    local x, y = object:linearVelocity()
    return xOrY == "x" and x or y
end

function brimlakeFuns.isTouchObject2(target, id)
    return target.touchesObjects["obj_" .. id] ~= nil
end

function brimlakeFuns.countTouchesObjects(target)
    return next(target.touchesObjects) ~= nil
end

function brimlakeFuns.displayPositionColor(x, y)
    local width, height = display.contentSize()
    return display.colorAt(width / 2 + x, height / 2 - y)
end

function brimlakeFuns.getIsTouchId(number)
    return globalConstants.isTouchsId[globalConstants.keysTouch["touch_" .. number]] == true
end

function brimlakeFuns.getCountTouch()
    local count = 0
    for _ in pairs(globalConstants.isTouchsId) do
        checkIn()
        count = count + 1
    end
    return count
end

return brimlakeFuns
