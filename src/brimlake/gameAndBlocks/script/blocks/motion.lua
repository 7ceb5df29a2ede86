-- The motion blocks that take more than a line.
local checkIn = ...
local guard = require("plugins.thread").guard
local threadFun = require("plugins.threadFun")

local motion = {}

local yield = coroutine.yield

local pulseMs = 100

local function randomWithin(length)
    local half = math.floor(length / 2)
    return math.random(-half, half)
end

function motion.goToRandomPlace(target)
    local width, height = game.width, game.height
    if game.isHorizontal then
        width, height = height, width
    end
    target.x, target.y = randomWithin(width), randomWithin(height)
end

-- Glides to the place that `goal` answers and waits until the object is there. Threads run before tweens in a frame,
-- so the clock alone would wake the thread on the frame whose tween step brings the object home, before that step.
function motion.glide(target, ms, goal)
    local isGliding = false
    guard(function()
        local x, y = goal()
        tweens.start(target, {ms = ms, x = x, y = y, onComplete = function() isGliding = false end})
        isGliding = ms > 0
    end)
    if not isGliding then return threadFun.wait(ms) end
    repeat
        checkIn()
        yield()
    until not isGliding
end

-- However short a time is asked for, it is felt.
function motion.vibrate(scene, seconds)
    local ms = seconds * 1000
    if ms > 0 then
        scene:every(pulseMs, device.vibrate, math.max(1, math.round(ms / pulseMs)))
    end
end

return motion
