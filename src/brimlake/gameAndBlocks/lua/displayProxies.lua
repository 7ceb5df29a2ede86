-- The second half of displayProxies.cpp. Nothing here is reachable from a game: the C++ side holds what this returns.
-- The slots are raw memory, so `flushAll` checks that it was given the pointer and not a number.
local ffi, slotDeclaration, readProperty, writeProperty = ...

local pairs, rawget, rawset, type = pairs, rawget, rawset, type

ffi.cdef(slotDeclaration)
local slotsType = ffi.typeof("placementSlot*")

-- Slot numbers to tables. Holes are free slots.
local tables = {}

-- Methods that are cheaper in Lua than a call out of it.
local ownMethods = {}

function ownMethods.translate(object, dx, dy)
    object.x, object.y = object.x + dx, object.y + dy
end

local function makeMetatable(methods, properties)
    for name, method in pairs(ownMethods) do methods[name] = method end
    return {
        __index = function(object, key)
            local method = methods[key]
            if method ~= nil then return method end
            local property = properties[key]
            if property then return readProperty(object, property) end
            return nil
        end,
        __newindex = function(object, key, value)
            local property = properties[key]
            if property then return writeProperty(object, property, value) end
            rawset(object, key, value)
        end,
        -- Properties trust the class of their object, so a script must neither see nor swap this table.
        __metatable = false,
    }
end

-- What Lua has written since the two sides last agreed, as bits of `changes`; the C++ side applies them. A value that
-- is not a number is left to it as well.
local position, rotation, scale, alpha, anchor, size, visibility, other = 1, 2, 4, 8, 16, 32, 64, 128

-- Written out field by field, and inside the loop: with each name a constant, the compiled loop finds each field at
-- once; and with no call in the loop, a trace that an object of another kind leaves comes back to it.
local function flushAll(base, count)
    if type(base) ~= "userdata" then return end
    local slots = ffi.cast(slotsType, base)
    for number = 1, count - 1 do
        local object = tables[number]
        if object then
            local slot = slots[number]
            local changes = 0
            local x, y = rawget(object, "x"), rawget(object, "y")
            if x ~= slot.x or y ~= slot.y then
                if type(x) == "number" and type(y) == "number" then
                    slot.x, slot.y, changes = x, y, position
                else
                    changes = other
                end
            end
            local degrees = rawget(object, "rotation")
            if degrees ~= slot.rotation then
                if type(degrees) == "number" then
                    slot.rotation, changes = degrees, changes + rotation
                else
                    changes = other
                end
            end
            local xScale, yScale = rawget(object, "xScale"), rawget(object, "yScale")
            if xScale ~= slot.xScale or yScale ~= slot.yScale then
                if type(xScale) == "number" and type(yScale) == "number" then
                    slot.xScale, slot.yScale, changes = xScale, yScale, changes + scale
                else
                    changes = other
                end
            end
            local opacity = rawget(object, "alpha")
            if opacity ~= slot.alpha then
                if type(opacity) == "number" then
                    slot.alpha, changes = opacity, changes + alpha
                else
                    changes = other
                end
            end
            local anchorX, anchorY = rawget(object, "anchorX"), rawget(object, "anchorY")
            if anchorX ~= slot.anchorX or anchorY ~= slot.anchorY then
                if type(anchorX) == "number" and type(anchorY) == "number" then
                    slot.anchorX, slot.anchorY, changes = anchorX, anchorY, changes + anchor
                else
                    changes = other
                end
            end
            if slot.hasOwnSize ~= 0 then
                local width, height = rawget(object, "width"), rawget(object, "height")
                if width ~= slot.width or height ~= slot.height then
                    if type(width) == "number" and type(height) == "number" then
                        slot.width, slot.height, changes = width, height, changes + size
                    else
                        changes = other
                    end
                end
            end
            local isVisible = rawget(object, "isVisible")
            if isVisible ~= (slot.isVisible ~= 0) then
                if isVisible == true or isVisible == false then
                    slot.isVisible, changes = isVisible and 1 or 0, changes + visibility
                else
                    changes = other
                end
            end
            -- A value that is not a number stops the comparison, so the C++ side looks at every field.
            if changes >= other then changes = other end
            slot.changes = changes
        end
    end
end

return makeMetatable, flushAll, tables
