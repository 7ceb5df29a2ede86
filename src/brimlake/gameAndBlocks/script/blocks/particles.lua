-- The emitters of a scene object, by name.
local checkIn = ...
local particles = {}

local function colorsOf(hexTexts)
    return {utils.hexToRgb(hexTexts[1]), utils.hexToRgb(hexTexts[2])}
end

function particles.delete(object, name)
    display.discard(object.objectsParticles[name])
    object.objectsParticles[name] = nil
end

function particles.deleteAll(object)
    for name in pairs(object.objectsParticles) do
        checkIn()
        particles.delete(object, name)
    end
end

function particles.create(object, name, texturePath, settings)
    settings.startColor = colorsOf(settings.startColor)
    settings.finishColor = colorsOf(settings.finishColor)
    particles.delete(object, name)
    object.objectsParticles[name] = display.emitter(object.scene.cameraGroup, texturePath, settings)
end

return particles
