-- The motion blocks that take more than a line.
local motion = {}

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

-- However short a time is asked for, it is felt.
function motion.vibrate(scene, seconds)
    local ms = seconds * 1000
    if ms > 0 then
        scene:every(pulseMs, device.vibrate, math.max(1, math.round(ms / pulseMs)))
    end
end

return motion
