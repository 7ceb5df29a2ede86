-- The dialog in which a game asks the player for a text. The game runs on beneath it.
local events = require("script.events")
local shownValue = require("script.values").shownValue
local touches = require("script.touches")

local question = {}

local DIMMER = {width = 4000, height = 2000, color = {0, 0, 0, 0.6}}
local BOX = {y = -50, width = 400, height = 80, fontSize = 30}
local BUTTON = {x = 120, y = 50, width = 200, height = 70, color = {0, 0, 0, 0.8}}
local QUESTION_Y = -200
local QUESTION_SHARE_OF_WIDTH = 0.9

local function addButton(dialog, x, label, action)
    local button = display.rect(dialog, BUTTON.width, BUTTON.height, BUTTON.color)
    local text = display.text(dialog, label, {size = app.fontSize1})
    button.x, button.y, text.x, text.y = x, BUTTON.y, x, BUTTON.y
    touches.take(button, function(phase, localX, localY)
        if phase == "ended" and math.abs(localX) <= BUTTON.width / 2 and math.abs(localY) <= BUTTON.height / 2 then
            action()
        end
    end)
end

function question.ask(target, value, store, functionName)
    local wording = shownValue(value)
    local dialog = display.group(target.scene.mainGroup)

    -- It has no listener: touches reach the game beneath, whose scripts go on while it asks.
    display.rect(dialog, DIMMER.width, DIMMER.height, DIMMER.color):coverNativeViews()

    local box = views.textBox(dialog, BOX.width, BOX.height)
    box:setFontSize(BOX.fontSize)
    box.y = BOX.y

    addButton(dialog, BUTTON.x, "Принять", function()
        local answer = box.text
        display.discard(dialog)
        store(answer)
        events.fire(target, functionName)
    end)
    addButton(dialog, -BUTTON.x, "Отмена", function()
        display.discard(dialog)
    end)

    local style = {size = app.fontSize1, width = game.width * QUESTION_SHARE_OF_WIDTH, align = "center"}
    display.text(dialog, wording, style).y = QUESTION_Y
end

return question
