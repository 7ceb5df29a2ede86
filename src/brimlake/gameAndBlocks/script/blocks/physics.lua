-- An object's body. It is described by `physicsType` and `physicsTable`, and `physicsReload` builds it from them.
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
        shape[index] = number * target.property_size / 100
    end
    physics.setHitbox(target, {shape = shape})
end

physics.showHitboxes = world.showHitboxes

scenes.on("leave", function(scene)
    world.showHitboxes(false)
    scene:each(function(target)
        if target.physicsReload then
            takeOutOfWorld(target)
        end
    end)
end)

scenes.on("continue", function(scene)
    scene:each(function(target)
        if target.physicsReload then
            pcall(target.physicsReload, target)
        end
    end)
end)

return physics
