-- The second half of displayProxies.cpp. Nothing here is reachable from a game: the C++ side holds what this returns.
-- The loop that compares the tables with their slots is written by placementSlot.cpp.
local ffi, slotDeclaration, readProperty, writeProperty = ...

local pairs, rawset = pairs, rawset

ffi.cdef(slotDeclaration)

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

return makeMetatable, tables
