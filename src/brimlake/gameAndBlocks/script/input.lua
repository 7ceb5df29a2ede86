-- Turns touches, keys and the mouse into events of the scene on show, and keeps the touch state that formulas read.
local checkIn = ...
local events = require("script.events")
local scenes = require("script.scenes")

local Scenes = scenes.Scenes

-- Touches are numbered from 1 as they begin; `keysTouch` leads from 'touch_<number>' to the platform's id.
local state = {
    isTouch = false, touchX = 0, touchY = 0, touchId = 0, mouseX = 0, mouseY = 0,
    keysTouch = {}, touchsXId = {}, touchsYId = {}, isTouchsId = {},
}

function state.getTouchXId(number)
    return state.touchsXId[state.keysTouch["touch_" .. number]] or 0
end

function state.getTouchYId(number)
    return state.touchsYId[state.keysTouch["touch_" .. number]] or 0
end

local screenEvents = {began = "touchScreen", moved = "movedScreen"}
local objectEvents = {began = "touchObject", moved = "movedObject"}

-- Platform touch id -> the object or clone on which that touch began.
local touched = {}

local function gamePoint(x, y)
    if not Scenes.select then return 0, 0 end
    local group = Scenes.select.mainGroup
    return (x - group.x) / group.xScale, (group.y - y) / group.yScale
end

local function fanOut(name, subject)
    if Scenes.select then events.fanOut(Scenes.select, name, subject) end
end

local function touchScreenGame(phase, id, x, y)
    if phase == "began" then
        state.touchId = state.touchId + 1
        state.keysTouch["touch_" .. state.touchId] = id
        state.isTouchsId[id], state.isTouch = true, true
    end
    if screenEvents[phase] then
        state.touchX, state.touchY = gamePoint(x, y)
        state.touchsXId[id], state.touchsYId[id] = state.touchX, state.touchY
    else
        state.touchsXId[id], state.touchsYId[id], state.isTouchsId[id], touched[id] = nil, nil, nil, nil
        if next(state.isTouchsId) == nil then state.keysTouch, state.isTouch = {}, false end
    end
    fanOut(screenEvents[phase] or "onTouchScreen")
end

local function isHeld(target)
    for _, other in pairs(touched) do
        checkIn()
        if other == target then return true end
    end
end

local function touchObject(target, phase, id, x, y)
    if phase == "began" then
        touched[id] = target
        target:takeFocus(id)
    elseif touched[id] ~= target then
        return false
    end
    touchScreenGame(phase, id, x, y)
    target.isTouch = isHeld(target)
    if target.scene:isShown() then events.fire(target, objectEvents[phase] or "onTouchObject") end
    return true
end

input.onTouch(touchScreenGame)

input.onMouse(function(x, y)
    state.mouseX, state.mouseY = gamePoint(x, y)
end)

input.onKey(function(name, isDown)
    fanOut(isDown and "keypressed" or "endKeypressed", name)
    if not isDown and (name == "back" or name == "deleteBack") then fanOut("touchBack") end
end)

scenes.on("leave", function(scene)
    scene.globalConstants = {touchX = state.touchX, touchY = state.touchY}
end)

scenes.on("continue", function(scene)
    state.touchX, state.touchY, state.isTouch = scene.globalConstants.touchX, scene.globalConstants.touchY, false
end)

return {globalConstants = state, touchObject = touchObject}
