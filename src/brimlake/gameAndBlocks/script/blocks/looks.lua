-- Costumes, size and colour.
local checkIn = ...
local events = require("script.events")
local imagePath = require("script.objects").imagePath
local values = require("script.values")
local placed = require("script.placement").number

local looks = {}

function looks.applyColorTint(target, image)
    local angle = target.property_color
    image = image or target
    image.tint = {
        values.sin(angle + 34) / 2 + 0.724,
        values.cos(angle + 56) / 2 + 0.724,
        values.sin(angle + 78) / 2 + 0.724,
    }
    image.brightness = target.property_brightness / 100 - 1
end

function looks.setColor(target, angle)
    target.property_color = angle + 0
    looks.applyColorTint(target)
end

function looks.setBrightness(target, percent)
    target.property_brightness = math.max(0, math.min(percent, 200))
    looks.applyColorTint(target)
end

function looks.resize(target)
    local width = placed(target.origWidth * target.property_size / 100)
    local height = placed(target.origHeight * target.property_size / 100)
    target.width, target.height = width, height
end

function looks.setSize(target, percent)
    target.property_size = placed(percent)
    looks.resize(target)
    if target.physicsReload then target:physicsReload() end
end

-- The number wraps both ways. Answers the id of the image, or nil when there is none at that number.
local function refreshCostume(target, number)
    local object = target.parent_obj
    local position = (number - 1) % #object.listImages + 1
    local imageId = object.listImages[position]
    if not imageId then return nil end

    local path = imagePath(object.objectPath, imageId)
    target.origWidth, target.origHeight = target:setFile(path)
    target.numberImage, target.image_path, target.imageDirectory = position, path, nil
    looks.resize(target)
    return imageId
end

function looks.showImageNumber(target, number)
    local imageId = refreshCostume(target, number)
    local scene = target.scene
    if imageId and target.parent_obj == scene.background then events.fanOut(scene, "changeBackground", imageId) end
end

function looks.showImageWithId(target, imageId)
    for position, id in ipairs(target.parent_obj.listImages) do
        checkIn()
        if id == imageId then return looks.showImageNumber(target, position) end
    end
end

-- This raises no background change.
function looks.stepImage(target, step)
    if #target.parent_obj.listImages > 1 then refreshCostume(target, target.numberImage + step) end
end

function looks.setDrawMode(isWireframe)
    display.setWireframe(isWireframe)
    display.setBackground(isWireframe and {0, 0, 0} or {1, 1, 1})
end

return looks
