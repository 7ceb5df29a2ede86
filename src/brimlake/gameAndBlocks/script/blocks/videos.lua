-- An object's videos, which its clones share.
local checkIn = ...
local placed = require("script.placement").number

local videos = {}

function videos.create(object, id, path, width, height, x, y)
    display.discard(object.listVideos[id])
    local video = views.video(object.scene.cameraGroup, path, width, height)
    object.listVideos[id] = video
    video:onPhase(function(phase)
        for _, listener in ipairs(object.listEventsVideos[id] or {}) do
            checkIn()
            listener(phase)
        end
    end)
    video:play()
    video.x, video.y = placed(x), placed(y)
end

-- The listener also hears every later view of this video.
function videos.listen(object, id, listener)
    object.listEventsVideos[id] = object.listEventsVideos[id] or {}
    table.insert(object.listEventsVideos[id], listener)
end

return videos
