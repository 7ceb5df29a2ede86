-- Making, naming and deleting clones.
local checkIn = ...
local events = require("script.events")
local objects = require("script.objects")
local looks = require("script.blocks.looks")

local clones = {}

local inherited = {
    "x", "y", "xScale", "yScale", "alpha", "rotation", "width", "height", "isVisible",
    "image_path", "imageDirectory", "numberImage", "origWidth", "origHeight",
    "property_size", "property_brightness", "property_color",
}

local function deepCopy(value)
    if type(value) ~= "table" then return value end
    local copy = {}
    for key, element in pairs(value) do
        checkIn()
        copy[key] = deepCopy(element)
    end
    return copy
end

local function copyBodyState(clone, source)
    clone.gravityScale, clone.isSensor = source.gravityScale, source.isSensor
end

local function copyBody(clone, source)
    clone.physicsReload, clone.physicsType = source.physicsReload, source.physicsType
    clone.physicsTable = deepCopy(source.physicsTable)
    clone:physicsReload()
    copyBodyState(clone, source)
    -- It is born on top of its source, which is no collision for its scripts.
    clone.isNewborn = true
end

-- A frame after it is made, a clone's contacts count, and a frame later its start scripts run.
local function settle(clone, source)
    if not clone.x then return end
    clone.scene:after(0, events.fire, clone, "startClone")
    clone.isNewborn = nil
    copyBodyState(clone, source)
end

-- Deleted clones are swept out whenever the list has doubled, in case no event ever goes through it.
local function addToList(object, clone)
    if #object.clones >= (object.sweepClonesAt or 0) then object.sweepClonesAt = 2 * #events.clonesOf(object) + 16 end
    object.clones[#object.clones + 1] = clone
end

function clones.make(source)
    local object, scene = source.parent_obj, source.scene
    local clone = display.copyImage(source.group, source)
    for _, name in ipairs(inherited) do clone[name] = source[name] end
    objects.enlist(clone, object, source.group)
    addToList(object, clone)
    looks.applyColorTint(clone)
    events.fire(clone, "whenTheTruth")

    scene:after(0, settle, clone, source)
    if source.physicsReload then copyBody(clone, source) end
end

function clones.setName(target, name)
    target.scene.tableNamesClones[name] = target
    target.myName = name
end

function clones.delete(target)
    local names = target.scene.tableNamesClones
    if names[target.myName] == target then names[target.myName] = nil end
    display.discard(target)
end

function clones.deleteAll(source)
    local object = source.parent_obj
    for _, clone in ipairs(object.clones) do
        checkIn()
        clones.delete(clone)
    end
    object.clones = {}
end

return clones
