-- A joystick is a group with a base, `joystick1`, and a knob, `joystick2`, which follows a finger to the base's edge.
local events = require("script.events")
local placed = require("script.placement").number

local joysticks = {}

local function knobOffset(base, x, y)
    local distance = math.sqrt(x * x + y * y)
    local function within(offset, reach)
        return distance > reach and offset / distance * reach or offset
    end
    return within(x, math.abs(base.width * base.xScale) / 2), within(y, math.abs(base.height * base.yScale) / 2)
end

-- Every touch on it moves the knob, also one that began beside it and slid on. Such a finger's lift is the game's as
-- well, so that the game does not count it as down for ever.
local function listen(joystick, target, choices)
    local fingers = {}
    joystick:onTouch(function(_, phase, id, fingerX, fingerY)
        local x, y, isOwn = 0, 0, fingers[id] or phase ~= "ended" and phase ~= "cancelled"
        if phase == "began" then
            joystick:takeFocus(id)
            fingers[id] = true
        end
        if phase == "began" or phase == "moved" then
            x, y = knobOffset(joystick.joystick1, joystick:stageToLocal(fingerX, fingerY))
        else
            fingers[id] = nil
        end
        joystick.joystick2.x, joystick.joystick2.y = x, y
        choices.storeX(x)
        choices.storeY(0 - y) -- plain negation would show "-0"
        events.fire(target, choices.message)
        return isOwn
    end)
end

-- Builds as much of the joystick as its choices allow.
function joysticks.create(target, name, choices)
    local scene = target.scene
    display.discard(scene.joysticks[name])
    local joystick = display.group(scene.cameraGroup)
    scene.joysticks[name] = joystick
    joystick.joystick1 = choices.base and display.image(joystick, choices.base)
    joystick.joystick2 = choices.base and choices.knob and display.image(joystick, choices.knob)
    if joystick.joystick2 and choices.storeX and choices.storeY and choices.message then
        listen(joystick, target, choices)
    end
end

function joysticks.resize(part, percent)
    local scale = placed(percent / 100)
    part.xScale, part.yScale = scale, scale
end

return joysticks
