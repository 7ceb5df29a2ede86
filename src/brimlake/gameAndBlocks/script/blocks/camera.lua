-- The camera that follows an object.
local thread = require("plugins.thread")
local placed = require("script.placement").number

local camera = {}

-- The camera moves only as far as it must to keep the object within `reach` of the centre.
local function following(offset, position, reach)
    return math.max(-reach, math.min(position + offset, reach)) - position
end

-- `freeZone` answers two percentages of half the screen. While the camera is following, it keeps its first zone. A tick
-- on which the zone is no number leaves the camera where it is.
function camera.follow(target, freeZone)
    local scene = target.scene
    scene.focusCameraObject = target
    scene.timerCamera = scene.timerCamera or scene:every(0, function()
        local object, group = scene.focusCameraObject, scene.cameraGroup
        if not object.x then return end
        local across, along = freeZone()
        local x = placed(following(group.x, object.x, game.width / 2 / 100 * across))
        local y = placed(following(group.y, object.y, game.height / 2 / 100 * along))
        group.x, group.y = x, y
    end)
end

function camera.stopFollowing(scene)
    thread.cancel(scene.timerCamera)
    scene.focusCameraObject, scene.timerCamera = nil, nil
end

return camera
