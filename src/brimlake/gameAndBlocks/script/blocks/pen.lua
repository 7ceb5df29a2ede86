-- Pen lines and stamps. Each scene has its own drawing, width and colour, which all its objects share.
local checkIn = ...
local thread = require("plugins.thread")
local looks = require("script.blocks.looks")

local pen = {}

local tickMs = 50
local shortestStep = 3
local stampedProperties = {"x", "y", "width", "height", "alpha", "rotation", "xScale", "yScale", "anchorX", "anchorY"}

-- The width, then red, green and blue from 0 to 255.
local function optionsOf(scene)
    scene.tableFeathersOptions = scene.tableFeathersOptions or {3.5, 0, 0, 255}
    return scene.tableFeathersOptions
end

local function keep(scene, mark)
    scene.tableFeathers = scene.tableFeathers or {}
    table.insert(scene.tableFeathers, mark)
    return mark
end

function pen.setWidth(scene, width)
    optionsOf(scene)[1] = width
end

function pen.setColor(scene, red, green, blue)
    scene.tableFeathersOptions = {optionsOf(scene)[1], red, green, blue}
end

-- A line begins as a dot.
local function beginLine(stroke, target)
    local scene, x, y = target.scene, target.x, target.y
    local width, red, green, blue = unpack(optionsOf(scene))
    local color = {red / 255, green / 255, blue / 255, 1}
    stroke.line = keep(scene, display.line(scene.stampsGroup, x, y, x, y + 1, width, color))
    stroke.x, stroke.y = x, y
end

local function follow(stroke, target)
    local x, y = target.x, target.y
    -- A pen that was raised and lowered again between two ticks has begun another stroke.
    if not x or not target.isPen or target.penStroke ~= stroke then
        thread.cancel(stroke.timer)
    elseif not stroke.line.x then
        beginLine(stroke, target)
    elseif (x - stroke.x) ^ 2 + (y - stroke.y) ^ 2 > shortestStep ^ 2 then
        stroke.line:append(x, y)
        stroke.x, stroke.y = x, y
    end
end

function pen.lower(target)
    if target.isPen then
        return
    end
    local stroke = {}
    beginLine(stroke, target)
    target.isPen, target.penStroke = true, stroke
    stroke.timer = target.scene:every(tickMs, function()
        follow(stroke, target)
    end)
end

function pen.stamp(target)
    if not target.image_path or target.imageDirectory then
        return
    end
    local stamp = keep(target.scene, display.copyImage(target.scene.stampsGroup, target))
    for _, property in ipairs(stampedProperties) do
        stamp[property] = target[property]
    end
    looks.applyColorTint(target, stamp)
end

function pen.clear(scene)
    for _, mark in ipairs(scene.tableFeathers or {}) do
        checkIn()
        display.discard(mark)
    end
    scene.tableFeathers = {}
end

return pen
