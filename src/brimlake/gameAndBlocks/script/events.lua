-- Event handlers and the ways an event reaches them. A scene object holds the handlers, and its clones share them.
local checkIn = ...
local thread = require("plugins.thread")

local events = {}

local none = {}

-- `settings.only` is the one subject for which the script runs: an image id or an object id. `settings.store` answers
-- a function that keeps the subject in a variable, or nil.
function events.on(object, name, settings, body)
    local handlers = object.handlers[name] or {}
    settings.body = body
    handlers[#handlers + 1] = settings
    object.handlers[name] = handlers
end

local function start(handler, target, subject)
    if handler.only and handler.only ~= subject then return end
    local store = handler.store and handler.store(target)
    if store then store(subject) end
    thread.start(handler.body, target)
end

-- Those that exist, oldest first. A deleted clone stays in the list until now, so that deleting thousands is quick.
function events.clonesOf(object)
    local clones, kept = object.clones, 0
    for index = 1, #clones do
        checkIn()
        local clone = clones[index]
        clones[index] = nil
        if clone.x then
            kept = kept + 1
            clones[kept] = clone
        end
    end
    return clones
end

function events.fire(target, name, subject)
    for _, handler in ipairs(target.parent_obj.handlers[name] or none) do
        checkIn()
        start(handler, target, subject)
    end
end

local function fireFamily(object, name, subject, includesObject)
    for _, handler in ipairs(object.handlers[name] or none) do
        checkIn()
        if includesObject then start(handler, object, subject) end
        for _, clone in ipairs(events.clonesOf(object)) do
            checkIn()
            start(handler, clone, subject)
        end
    end
end

function events.fireClones(object, name)
    fireFamily(object, name, nil, false)
end

function events.fireWithClones(object, name)
    fireFamily(object, name, nil, true)
end

function events.fanOut(scene, name, subject)
    for _, object in ipairs(scene.objectList) do
        checkIn()
        fireFamily(object, name, subject, true)
    end
end

-- Several clones of one object may touch the target at once, so the mark counts them.
function events.collide(target, other, hasBegun)
    local id = other.parent_obj.idObject
    local key, name = "obj_" .. id, hasBegun and "collision" or "endedCollision"
    local contacts = (target.touchesObjects[key] or 0) + (hasBegun and 1 or -1)
    target.touchesObjects[key] = contacts > 0 and contacts or nil
    if target.isNewborn then return end
    if target.parent_obj.handlers[name] then target.scene:after(0, events.fire, target, name, id) end
end

return events
