-- The scenes of a running game. One is on show; those that were left stay as they were, hidden and paused, until they
-- are continued or deleted.
local checkIn = ...
local thread = require("plugins.thread")
local events = require("script.events")

local scenes = {}

-- Scene id -> scene, and `select` for the one on show.
local Scenes = {}
scenes.Scenes = Scenes

local black = {0, 0, 0}
local listeners = {leave = {}, continue = {}, delete = {}}

function scenes.on(moment, action)
    table.insert(listeners[moment], action)
end

local function announce(moment, scene)
    for _, action in ipairs(listeners[moment]) do
        checkIn()
        thread.guard(action, scene)
    end
end

local Scene = {}
Scene.__index = Scene

function Scene:after(ms, action, first, second, third)
    return thread.every(self.threads, ms, action, 1, first, second, third)
end

function Scene:every(ms, action, times)
    return thread.every(self.threads, ms, action, times)
end

function Scene:each(action)
    for _, object in ipairs(self.objectList) do
        checkIn()
        if object.x then action(object) end
        for _, clone in ipairs(events.clonesOf(object)) do
            checkIn()
            action(clone)
        end
    end
end

function Scene:isShown()
    return Scenes.select == self
end

-- `side` is -1 for the bar before the game area and 1 for the one after it.
local function placeBar(bar, side, isHorizontal)
    local along, edge = math.max(game.contentHeight, game.contentHeight / game.xScale), side * game.height / 2
    local anchor = side < 0 and 1 or 0
    if isHorizontal then
        bar.width, bar.height, bar.x, bar.y, bar.anchorX, bar.anchorY = along, game.width, edge, 0, anchor, 0.5
    else
        bar.width, bar.height, bar.x, bar.y, bar.anchorX, bar.anchorY = game.width, along, 0, edge, 0.5, anchor
    end
end

function scenes.layOut(scene, isHorizontal)
    local group, across, along = scene.mainGroup, game.xScale, game.aspectRatio and game.xScale or game.yScale
    if isHorizontal then
        group.xScale, group.yScale, group.x, group.y = along, across, CENTER_Y, CENTER_X
    else
        group.xScale, group.yScale, group.x, group.y = across, along, CENTER_X, CENTER_Y
    end
    if game.aspectRatio then
        placeBar(scene.blackRectTop, -1, isHorizontal)
        placeBar(scene.blackRectBottom, 1, isHorizontal)
    end
    scene.isHorizontal = isHorizontal
end

local function show(scene)
    Scenes.select = scene
    scene.mainGroup.isVisible = true
    plugins.orientation.lock(scene.isHorizontal and "landscape" or "portrait")
    thread.switchTo(scene.threads)
    game.setShownScene(scene.myScene)
end

local function addGroups(scene)
    scene.mainGroup = display.group()
    scene.cameraGroup = display.group(scene.mainGroup)
    scene.stampsGroup = display.group(scene.cameraGroup)
    -- Stored layer numbers count two children below the background.
    display.group(scene.cameraGroup)
    scene.notCameraGroup = display.group(scene.mainGroup)
    if game.aspectRatio then
        scene.blackRectTop = display.rect(scene.mainGroup, 0, 0, black)
        scene.blackRectBottom = display.rect(scene.mainGroup, 0, 0, black)
    end
end

local function saveLastRunStates(scene)
    local states = {}
    for _, object in ipairs(scene.objectList) do
        checkIn()
        if object.x then
            states[#states + 1] = {
                id = object.idObject, size = object.property_size / 100, rotation = object.rotation,
                path = object.image_path,
            }
        end
    end
    game.setLastRunStates(scene.myScene, states)
end

local function moveScene()
    local scene = Scenes.select
    if not scene then return end
    scene.hasBeenLeft = true
    scene.mainGroup.isVisible = false
    tweens.pause(scene.mainGroup)
    thread.guard(saveLastRunStates, scene)
    announce("leave", scene)
    Scenes.select = nil
    thread.switchTo(thread.newList())
    game.setShownScene(nil)
end

-- A scene that has never been left cannot be deleted.
function scenes.deleteScene(id)
    local scene = Scenes[id]
    if not scene or not scene.hasBeenLeft then return end
    if scene:isShown() then moveScene() end
    announce("delete", scene)
    display.discard(scene.mainGroup)
    Scenes[id] = nil
end

-- An empty scene on show, to which its function in the game script then adds the objects.
function scenes.build(id, path)
    moveScene()
    scenes.deleteScene(id)
    local scene = setmetatable({
        id = id, myScene = path, threads = thread.newList(), objects = {}, objectList = {}, tableNamesClones = {},
        miniScenes = {}, WebViews = {}, textFields = {}, joysticks = {}, playSounds = {}, playingSounds = {},
    }, Scene)
    addGroups(scene)
    scenes.layOut(scene, game.isHorizontal)
    Scenes[id] = scene
    show(scene)
    thread.guard(game.setLastRunStates, path, {})
    return scene
end

-- A block may name a scene that the project no longer has. The game then stays where it is.
function scenes.runScene(id)
    assert(_G["scene_" .. id], "no such scene")()
end

function scenes.continueScene(id)
    local scene = Scenes[id]
    if not scene then return scenes.runScene(id) end
    moveScene()
    scenes.layOut(scene, game.isHorizontal)
    show(scene)
    tweens.resume(scene.mainGroup)
    announce("continue", scene)
end

function scenes.startGame(id)
    timers.everyFrame(thread.tick)
    scenes.runScene(id)
end

-- For the texts of `runLua` blocks, which see the globals only.
_G.moveScene, _G.deleteScene, _G.exitGame = moveScene, scenes.deleteScene, game.leave

return scenes
