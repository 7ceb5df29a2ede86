-- An object's body. It is described by `physicsType` and `physicsTable`, and `physicsReload` builds it from them.
local checkIn = ...
local events = require("script.events")
local scenes = require("script.scenes")

local world = plugins.physics
local physics = {}

local usualCoarseness = 10

local function physicsReload(target)
    -- A scene that has been left gets its bodies when it is continued.
    if target.scene:isShown() then
        world.addBody(target, target.physicsType, target.physicsTable, events.collide)
        target.keepsAngle = target.isAngleKept
    end
end

function physics.addBody(target, bodyType)
    target.physicsTable = {
        outline = world.traceOutline(target, usualCoarseness),
        density = 3,
        friction = 0.3,
        bounce = 0.3,
    }
    target.physicsType = bodyType
    target.physicsReload = physicsReload
    target:physicsReload()
end

local function takeOutOfWorld(target)
    world.removeBody(target)
    target.touchesObjects = {}
end

function physics.removeBody(target)
    takeOutOfWorld(target)
    target.physicsReload = nil
end

-- The choice belongs to the object, so it holds for a body that is rebuilt or added later.
function physics.setKeepsAngle(target, isKept)
    target.isAngleKept = isKept
    target.keepsAngle = isKept
end

function physics.setMaterial(target, property, value)
    target.physicsTable[property] = value
    target:physicsReload()
end

function physics.retrace(target, coarseness)
    target.physicsTable.outline = world.traceOutline(target, coarseness)
    target:physicsReload()
end

-- `hitbox` has a `shape`, a `radius`, or neither for the object's rectangle.
function physics.setHitbox(target, hitbox)
    local body = target.physicsTable
    body.outline, body.shape, body.radius = nil, hitbox.shape, hitbox.radius
    target:physicsReload()
end

function physics.setRectangle(target, width, height)
    local w, h = width / 2, height / 2
    physics.setHitbox(target, {shape = {-w, -h, -w, h, w, h, w, -h}})
end

function physics.setPolygon(target, shapeText)
    local shape = {}
    for index, number in ipairs(plugins.json.decode(shapeText)) do
        checkIn()
        shape[index] = number * target.property_size / 100
    end
    physics.setHitbox(target, {shape = shape})
end

physics.showHitboxes = world.showHitboxes

-- A scene object starts again from rest when its scene is continued, while a clone goes on as it was.
local function park(target)
    if not target.physicsReload then return end
    if target ~= target.parent_obj then
        target.parkedBody = {target.gravityScale, target.isSensor, target.angularVelocity, target:linearVelocity()}
    end
    takeOutOfWorld(target)
end

local function unpark(target)
    if not target.physicsReload then return end
    target:physicsReload()
    local parked = target.parkedBody
    if parked then
        target.gravityScale, target.isSensor, target.angularVelocity = unpack(parked, 1, 3)
        target:setVelocity(unpack(parked, 4, 5))
    end
end

scenes.on("leave", function(scene)
    world.showHitboxes(false)
    scene:each(park)
end)

scenes.on("continue", function(scene)
    scene:each(function(target) pcall(unpark, target) end)
end)

return physics
