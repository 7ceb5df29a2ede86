-- A scene's sounds, by path: `playSounds` holds each one that it has played, `playingSounds` its last channel.
local checkIn = ...
local scenes = require("script.scenes")

local yield = coroutine.yield

local sounds = {}

function sounds.play(scene, path)
    audio.stop(scene.playingSounds[path])
    scene.playingSounds[path] = audio.play(path)
    scene.playSounds[path] = true
end

-- In milliseconds; 0 for a sound that could not be loaded. A sound's first play may still be decoding it, and its
-- length counts from when it starts.
function sounds.duration(scene, path)
    if not scene.playSounds[path] then return 0 end
    local ms = audio.duration(path)
    while not ms do
        checkIn()
        yield()
        ms = audio.duration(path)
    end
    return ms
end

function sounds.stop(scene, path)
    audio.stop(scene.playingSounds[path])
    audio.unload(path)
    scene.playingSounds[path], scene.playSounds[path] = nil, nil
end

local function stopScene(scene)
    for path in pairs(scene.playSounds) do
        checkIn()
        sounds.stop(scene, path)
    end
end

-- Also the sounds that wait, paused, in scenes that were left.
function sounds.stopAll(scene)
    audio.stopAll()
    stopScene(scene)
end

local function withEachChannel(action)
    return function(scene)
        for _, channel in pairs(scene.playingSounds) do
            checkIn()
            action(channel)
        end
    end
end

scenes.on("leave", withEachChannel(audio.pause))
scenes.on("continue", withEachChannel(audio.resume))
scenes.on("delete", stopScene)

return sounds
