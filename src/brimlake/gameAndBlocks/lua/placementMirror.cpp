/*
 * Brings the placement fields of Lua tables and of engine objects into agreement by way of
 * numbered slots. A slot holds the engine's values beside those last agreed on, so whichever side
 * differs from the agreed copy has changed. PlacementSlots hands out the numbers and queues in
 * `news` the slots that the engine has touched. PlacementMirror::publish carries a slot's news to
 * its table, and take carries the table's fields to the slot.
 */
#include "brimlake/gameAndBlocks/lua/placementMirror.h"

#include <lua.hpp>
#include <utility>

namespace brimlake {

PlacementSlots::~PlacementSlots() {
    // Objects that still have a slot point into `slots`, so they are detached before that memory
    // goes. Slot 0 and retired slots have no object.
    for (DisplayObject* object : slotObjects) {
        if (!object) continue;
        object->watchPlacement(nullptr);
        object->keepPlacementIn(nullptr);
    }
}

std::uint32_t PlacementSlots::take(DisplayObject& object) {
    std::uint32_t number = 0;
    if (freeSlots.empty()) {
        number = static_cast<std::uint32_t>(slots.size());
        // A different address after emplace_back shows that the vector has reallocated.
        const PlacementSlot* const before = slots.data();
        slots.emplace_back();
        slotObjects.push_back(nullptr);
        // The objects keep their placement in the slots, which have moved.
        if (slots.data() != before) {
            // Every older slot moved, while the new one gets its object only further down.
            for (std::uint32_t moved = 1; moved < number; ++moved) {
                if (slotObjects[moved]) slotObjects[moved]->keepPlacementIn(&slots[moved].engine);
            }
        }
    } else {
        number = freeSlots.back();
        freeSlots.pop_back();
    }
    // Overwrites the whole slot, flags included, before the object starts to keep its placement
    // there.
    slots[number] = placementOf(object);
    slotObjects[number] = &object;
    object.watchPlacement(this, number);
    object.keepPlacementIn(&slots[number].engine);
    return number;
}

void PlacementSlots::retire(DisplayObject& object) {
    // The tag is read while the object is still watched, since the number is needed after it is
    // detached.
    const std::uint32_t number = object.placementTag();
    object.watchPlacement(nullptr);
    object.keepPlacementIn(nullptr);
    // The missing object is what tells publish to clear the table. Until then the number stays out
    // of freeSlots, so no new object can take it over.
    slotObjects[number] = nullptr;
    queue(number);
}

void PlacementSlots::queue(std::uint32_t number) {
    // The flag keeps a number from entering `news` twice; publish resets it.
    if (std::exchange(slots[number].isQueued, 1)) return;
    news.push_back(number);
}

void PlacementSlots::placementChanged(DisplayObject& object) {
    queue(object.placementTag());
}

template <typename Push>
void PlacementMirror::setField(const char* name, const Push& pushValue) {
    lua_pushstring(thread_, name);
    pushValue();
    // With the key and the value pushed, the table is third from the top. The raw write passes by
    // any metamethods.
    lua_rawset(thread_, -3);
}

void PlacementMirror::fill(std::uint32_t number) {
    const PlacementSlot& slot = slots_.slots[number];
    for (const PlacementField& field : placementNumbers) {
        if (!appliesTo(field, slot)) continue;
        setField(field.name, [&] { lua_pushnumber(thread_, slot.agreed.*field.value); });
    }
    setField("isVisible", [&] { lua_pushboolean(thread_, slot.agreed.isVisible); });
}

void PlacementMirror::publish(std::uint32_t number) {
    PlacementSlot& slot = slots_.slots[number];
    slot.isQueued = 0;
    if (!slots_.slotObjects[number]) return clear(number);
    for (const PlacementField& field : placementNumbers) {
        if (!appliesTo(field, slot)) continue;
        const double now = slot.engine.*field.value;
        // Compares with the agreed value, so only fields that the engine really changed are
        // written to the table.
        if (samePlacement(slot.agreed.*field.value, now)) continue;
        slot.agreed.*field.value = now;
        setField(field.name, [&] { lua_pushnumber(thread_, now); });
    }
    if (slot.agreed.isVisible != slot.engine.isVisible) {
        slot.agreed.isVisible = slot.engine.isVisible;
        setField("isVisible", [&] { lua_pushboolean(thread_, slot.engine.isVisible); });
    }
}

void PlacementMirror::take(std::uint32_t number) {
    PlacementSlot& slot = slots_.slots[number];
    slot.changes = 0;
    if (!slots_.slotObjects[number]) return;
    bool isChanged = false;
    for (const PlacementField& field : placementNumbers) {
        if (!appliesTo(field, slot)) continue;
        lua_pushstring(thread_, field.name);
        lua_rawget(thread_, -2);
        int isNumber = 0;
        // nil leaves isNumber at 0, so the field is later restored from the agreed value.
        const double value = lua_type(thread_, -1) == LUA_TNIL ? 0 : lua_tonumberx(thread_, -1, &isNumber);
        // Tells a number from a text that merely reads as one: "12" is taken as 12, then written
        // back as a number.
        const bool isNumeric = isNumber && lua_type(thread_, -1) == LUA_TNUMBER;
        lua_pop(thread_, 1);
        double& agreed = slot.agreed.*field.value;
        if (isNumber && !samePlacement(agreed, value)) {
            isChanged = true;
            agreed = value;
            // Agreed keeps what the table says and engine what is allowed: an alpha of 1.5 leaves
            // 1.5 and 1.
            slot.engine.*field.value = field.change == faded ? withinOpacityBounds(value) : value;
        }
        if (!isNumeric) setField(field.name, [&] { lua_pushnumber(thread_, agreed); });
    }
    lua_pushliteral(thread_, "isVisible");
    lua_rawget(thread_, -2);
    const bool isBoolean = lua_type(thread_, -1) == LUA_TBOOLEAN;
    // Lua's own truth decides for other types: nil gives 0 and the number 0 gives 1. A real
    // boolean then replaces the value in the table.
    const std::int32_t isVisible = lua_toboolean(thread_, -1);
    lua_pop(thread_, 1);
    if (isVisible != slot.agreed.isVisible) {
        isChanged = true;
        slot.agreed.isVisible = slot.engine.isVisible = isVisible;
    }
    if (!isBoolean) setField("isVisible", [&] { lua_pushboolean(thread_, isVisible); });
    if (isChanged) displayChanged = true;
    // If the opacity was limited, the two copies differ, and the queued slot lets publish write
    // the engine's value to the table.
    if (!samePlacement(slot.engine.alpha, slot.agreed.alpha)) slots_.queue(number);
}

void PlacementMirror::clear(std::uint32_t number) {
    // No appliesTo here: setting an absent field to nil does nothing, so all of them can go.
    for (const PlacementField& field : placementNumbers) setField(field.name, [&] { lua_pushnil(thread_); });
    setField("isVisible", [&] { lua_pushnil(thread_); });
    slots_.slots[number] = {};
    // The number becomes available only after its table has been emptied and its slot reset.
    slots_.freeSlots.push_back(number);
}

}  // namespace brimlake
