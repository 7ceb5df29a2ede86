-- Sets up the objects of a scene.
local checkIn = ...
local events = require("script.events")
local touchObject = require("script.input").touchObject

local objects = {}

function objects.resetData(owner, variableNames, arrayNames)
    for _, name in ipairs(variableNames) do
        checkIn()
        owner[name] = 0
    end
    for _, name in ipairs(arrayNames) do
        checkIn()
        owner[name] = {}
    end
end

-- What a scene object and a clone have in common.
function objects.enlist(target, object, group)
    target.scene, target.parent_obj, target.group, target.touchesObjects = object.scene, object, group, {}
    objects.resetData(target, object.namesVars, object.namesLists)
    target:onTouch(touchObject)
end

function objects.imagePath(folder, imageId)
    return folder .. "/image_" .. imageId .. ".png"
end

function objects.add(scene, entry, addHandlers)
    local path = entry.images[1] and objects.imagePath(entry.path, entry.images[1])
    local object = display.image(scene.cameraGroup, path or "images/notVisible.png", not path and "resources" or nil)
    object.scene, object.idObject, object.nameObject = scene, entry.id, "object_" .. entry.id
    object.objectPath, object.listImages, object.listNamesImages = entry.path, entry.images, entry.imageNames
    object.namesVars, object.namesLists = entry.variables, entry.arrays
    object.image_path, object.numberImage, object.origWidth, object.origHeight = path, 1, object.width, object.height
    object.property_size, object.property_brightness, object.property_color = 100, 100, 0
    object.handlers, object.clones = {}, {}
    object.objectsParticles, object.listVideos, object.listEventsVideos = {}, {}, {}
    objects.enlist(object, object, scene.cameraGroup)

    scene.objects[object.nameObject] = object
    table.insert(scene.objectList, object)
    if entry.row == 1 then scene.background = object end

    addHandlers(object)
    events.fire(object, "start")
    events.fire(object, "whenTheTruth")
end

return objects
