// What Lua and the engine last agreed an object's placement to be, as plain numbers that compiled Lua reaches directly.
// The list of fields is here alone: the Lua declaration of the slot and the loop that compares a table with its slot
// are written from it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/display/displayObject.h"

namespace brimlake {

struct PlacementSlot {
    double x, y, rotation, xScale, yScale, alpha, anchorX, anchorY, width, height;
    std::int32_t isVisible, hasOwnSize;
    // What the flush loop found written since, in `PlacementChange` bits.
    std::int32_t changes;
    std::int32_t isQueued;
};

// Fields that change together are set together.
enum PlacementChange : std::int32_t {
    placedAt = 1,
    turned = 2,
    scaled = 4,
    faded = 8,
    anchored = 16,
    resized = 32,
    shownOrHidden = 64,
    // Something that is no number: every field is looked at again.
    notANumber = 128,
};

struct PlacementField {
    const char* name;
    double PlacementSlot::*value;
    PlacementChange change;
};

// In the order of the slot. `isVisible` is apart, being no number.
inline constexpr PlacementField placementNumbers[] = {
    {"x", &PlacementSlot::x, placedAt},
    {"y", &PlacementSlot::y, placedAt},
    {"rotation", &PlacementSlot::rotation, turned},
    {"xScale", &PlacementSlot::xScale, scaled},
    {"yScale", &PlacementSlot::yScale, scaled},
    {"alpha", &PlacementSlot::alpha, faded},
    {"anchorX", &PlacementSlot::anchorX, anchored},
    {"anchorY", &PlacementSlot::anchorY, anchored},
    {"width", &PlacementSlot::width, resized},
    {"height", &PlacementSlot::height, resized},
};

// Width and height are fields only of an object whose size is its own.
inline bool appliesTo(const PlacementField& field, const PlacementSlot& slot) {
    return field.change != resized || slot.hasOwnSize;
}

// NaN is the same as NaN here, or an object placed at NaN would be handed over for ever.
bool samePlacement(double a, double b);
PlacementSlot placementOf(const DisplayObject& object);

// The slot as LuaJIT's C declarations, under the name `placementSlot`.
std::string placementSlotDeclaration();
// A chunk that takes `ffi` and the list of tables by slot number, and answers `flushAll(slots, count)`: it sets the
// `changes` of each slot whose table differs, and copies what are numbers.
std::string placementFlushSource();

}  // namespace brimlake
