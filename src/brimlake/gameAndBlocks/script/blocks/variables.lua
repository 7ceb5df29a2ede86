-- Shown texts and saved values of variables.
local shownValue = require("script.values").shownValue
local placed = require("script.placement").number

local variables = {}

local plainStyle = {size = 30, font = "fonts/font_1", color = {0, 0, 0}}

function variables.refresh(shownText, value)
    if shownText then shownText.text = shownValue(value) end
end

function variables.style(percent, hex, align)
    return {size = plainStyle.size * percent / 100, color = utils.hexToRgb(hex), align = align}
end

-- Answers the text that takes the place of `oldText`.
function variables.show(scene, oldText, value, x, y, style)
    x, y = placed(x), -placed(y)
    local text = display.text(scene.cameraGroup, shownValue(value), style or plainStyle)
    text.x, text.y = x, y
    display.discard(oldText)
    return text
end

-- A variable or an array that has been deleted in the editor keeps its current value.
function variables.savedVariable(owner, id, current)
    local isListed, value = game.savedValue(owner, "variables", id)
    if not isListed then return current end
    if value == nil then return 0 end
    return value
end

function variables.savedArray(owner, id, current)
    local isListed, list = game.savedValue(owner, "arrays", id)
    if not isListed then return current end
    return type(list) == "table" and list or {}
end

return variables
