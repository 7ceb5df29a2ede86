-- Speech and thought bubbles. An object has at most one, in its field `think`.
local shownValue = require("script.values").shownValue
local thread = require("plugins.thread")

local bubbles = {}

local SIDE, CORNER_RADIUS = 200, 15
local TEXT_STYLE = {size = 25, width = 170, height = 170, color = {0, 0, 0}}
local TAIL_SCALE, TAIL_INSET = 0.17, 23
local TAILS = {
    say = {picture = "sprites/says.png", drop = 15},
    think = {picture = "sprites/thinks.png", drop = 20},
}

local function place(bubble, target, tail)
    if not (target.x and bubble.x) then
        return
    end
    -- The width serves for both directions: projects are laid out around this.
    local distance = (target.width + SIDE) / 2
    local x, y = target.x + distance, target.y - distance
    bubble.x, bubble.y = x, y
    bubble.text.x, bubble.text.y = x, y
    bubble.carbon.x, bubble.carbon.y = x - SIDE / 2 + TAIL_INSET, y + SIDE / 2 + tail.drop
end

local function dismiss(target)
    local bubble = target.think
    if bubble then
        thread.cancel(bubble.mover)
        display.discard(bubble.carbon)
        display.discard(bubble.text)
        display.discard(bubble)
    end
end

function bubbles.show(target, kind, value, seconds)
    local tail, text, ms = TAILS[kind], shownValue(value), seconds * 1000
    dismiss(target)

    local bubble = display.rect(target.group, SIDE, SIDE, {1, 1, 1}, CORNER_RADIUS)
    bubble.carbon = display.image(target.group, tail.picture, "resources")
    bubble.carbon.xScale, bubble.carbon.yScale = TAIL_SCALE, TAIL_SCALE
    bubble.text = display.text(target.group, text, TEXT_STYLE)
    bubble.mover = target.scene:every(0, function()
        place(bubble, target, tail)
    end)
    target.think = bubble
    place(bubble, target, tail)

    -- This ends whichever bubble the object has by then, not only this one.
    target.scene:after(ms, function()
        dismiss(target)
    end)
end

return bubbles
