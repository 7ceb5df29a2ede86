#include "brimlake/gameAndBlocks/lua/placementMirror.h"

#include <lua.hpp>
#include <utility>

namespace brimlake {

PlacementSlots::~PlacementSlots() {
    for (DisplayObject* object : slotObjects) {
        if (object) object->watchPlacement(nullptr);
    }
}

std::uint32_t PlacementSlots::take(DisplayObject& object) {
    std::uint32_t number = 0;
    if (freeSlots.empty()) {
        number = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
        slotObjects.push_back(nullptr);
    } else {
        number = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[number] = placementOf(object);
    slotObjects[number] = &object;
    object.watchPlacement(this, number);
    return number;
}

void PlacementSlots::retire(DisplayObject& object) {
    const std::uint32_t number = object.placementTag();
    object.watchPlacement(nullptr);
    slotObjects[number] = nullptr;
    queue(number);
}

void PlacementSlots::queue(std::uint32_t number) {
    if (std::exchange(slots[number].isQueued, 1)) return;
    news.push_back(number);
}

void PlacementSlots::placementChanged(DisplayObject& object) {
    if (&object != applying) queue(object.placementTag());
}

template <typename Push>
void PlacementMirror::setField(const char* name, const Push& pushValue) {
    lua_pushstring(thread_, name);
    pushValue();
    lua_rawset(thread_, -3);
}

void PlacementMirror::fill(std::uint32_t number) {
    const PlacementSlot& slot = slots_.slots[number];
    for (const PlacementField& field : placementNumbers) {
        if (!appliesTo(field, slot)) continue;
        setField(field.name, [&] { lua_pushnumber(thread_, slot.*field.value); });
    }
    setField("isVisible", [&] { lua_pushboolean(thread_, slot.isVisible); });
}

void PlacementMirror::publish(std::uint32_t number) {
    PlacementSlot& slot = slots_.slots[number];
    slot.isQueued = 0;
    const DisplayObject* object = slots_.slotObjects[number];
    if (!object) return clear(number);
    const PlacementSlot now = placementOf(*object);
    for (const PlacementField& field : placementNumbers) {
        if (!appliesTo(field, slot)) continue;
        if (samePlacement(slot.*field.value, now.*field.value)) continue;
        slot.*field.value = now.*field.value;
        setField(field.name, [&] { lua_pushnumber(thread_, now.*field.value); });
    }
    if (slot.isVisible != now.isVisible) {
        slot.isVisible = now.isVisible;
        setField("isVisible", [&] { lua_pushboolean(thread_, now.isVisible); });
    }
}

void PlacementMirror::take(std::uint32_t number) {
    PlacementSlot& slot = slots_.slots[number];
    for (const PlacementField& field : placementNumbers) {
        if (!appliesTo(field, slot)) continue;
        lua_pushstring(thread_, field.name);
        lua_rawget(thread_, -2);
        int isNumber = 0;
        const double value = lua_type(thread_, -1) == LUA_TNIL ? 0 : lua_tonumberx(thread_, -1, &isNumber);
        const bool isNumeric = isNumber && lua_type(thread_, -1) == LUA_TNUMBER;
        lua_pop(thread_, 1);
        if (isNumber) {
            if (!samePlacement(slot.*field.value, value)) slot.changes |= field.change;
            slot.*field.value = value;
        }
        if (!isNumeric) setField(field.name, [&] { lua_pushnumber(thread_, slot.*field.value); });
    }
    lua_pushliteral(thread_, "isVisible");
    lua_rawget(thread_, -2);
    const bool isBoolean = lua_type(thread_, -1) == LUA_TBOOLEAN;
    const bool isVisible = lua_toboolean(thread_, -1);
    lua_pop(thread_, 1);
    if (isVisible != (slot.isVisible != 0)) slot.changes |= shownOrHidden;
    slot.isVisible = isVisible;
    if (!isBoolean) setField("isVisible", [&] { lua_pushboolean(thread_, isVisible); });
}

void PlacementMirror::apply(std::uint32_t number) {
    PlacementSlot& slot = slots_.slots[number];
    const std::int32_t changes = std::exchange(slot.changes, 0);
    DisplayObject* object = slots_.slotObjects[number];
    if (!object || !changes) return;
    slots_.applying = object;
    if (changes & placedAt) object->setPosition(slot.x, slot.y);
    if (changes & turned) object->setRotation(slot.rotation);
    if (changes & scaled) object->setScale(slot.xScale, slot.yScale);
    if (changes & faded) object->setAlpha(slot.alpha);
    if (changes & anchored) object->setAnchor(slot.anchorX, slot.anchorY);
    if ((changes & resized) && slot.hasOwnSize) object->setSize(slot.width, slot.height);
    if (changes & shownOrHidden) object->setVisible(slot.isVisible != 0);
    slots_.applying = nullptr;
    // Opacity is the one that the engine keeps within bounds.
    if (!samePlacement(object->alpha(), slot.alpha)) slots_.queue(number);
}

void PlacementMirror::clear(std::uint32_t number) {
    for (const PlacementField& field : placementNumbers) setField(field.name, [&] { lua_pushnil(thread_); });
    setField("isVisible", [&] { lua_pushnil(thread_); });
    slots_.slots[number] = {};
    slots_.freeSlots.push_back(number);
}

}  // namespace brimlake
