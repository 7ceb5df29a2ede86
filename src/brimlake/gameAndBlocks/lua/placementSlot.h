// An object's placement as Lua and the engine last agreed it and as the engine holds it, in plain numbers that compiled
// Lua reaches directly.
// The list of fields is here alone: the Lua declaration of the slot and the loop that compares a table with its slot
// are written from it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/display/displayObject.h"

namespace brimlake {

struct PlacementSlot {
    // What Lua and the engine last agreed on.
    PlacementRecord agreed;
    // What the engine holds now: the object keeps its placement here, and the flush loop writes what Lua has changed.
    PlacementRecord engine;
    std::int32_t hasOwnSize;
    // What the flush loop left for the C++ side, in `PlacementChange` bits.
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
    // The engine holds an opacity other than the one written, which Lua must hear.
    clamped = 256,
};

struct PlacementField {
    const char* name;
    double PlacementRecord::*value;
    PlacementChange change;
};

// In the order of the slot. `isVisible` is apart, being no number.
inline constexpr PlacementField placementNumbers[] = {
    {"x", &PlacementRecord::x, placedAt},
    {"y", &PlacementRecord::y, placedAt},
    {"rotation", &PlacementRecord::rotation, turned},
    {"xScale", &PlacementRecord::xScale, scaled},
    {"yScale", &PlacementRecord::yScale, scaled},
    {"alpha", &PlacementRecord::alpha, faded},
    {"anchorX", &PlacementRecord::anchorX, anchored},
    {"anchorY", &PlacementRecord::anchorY, anchored},
    {"width", &PlacementRecord::width, resized},
    {"height", &PlacementRecord::height, resized},
};

// Width and height are fields only of an object whose size is its own.
inline bool appliesTo(const PlacementField& field, const PlacementSlot& slot) {
    return field.change != resized || slot.hasOwnSize;
}

// NaN is the same as NaN here, or an object placed at NaN would be handed over for ever.
bool samePlacement(double a, double b);
PlacementSlot placementOf(const DisplayObject& object);
// As the engine keeps it.
double withinOpacityBounds(double alpha);

// The slot as LuaJIT's C declarations, under the name `placementSlot`.
std::string placementSlotDeclaration();
// A chunk that takes `ffi` and the list of tables by slot number, and answers `flushAll(slots, count)`: it copies into
// each slot, agreed and engine alike, the numbers that its table has changed, and marks in `changes` what it leaves to
// the C++ side. It answers whether any table had changed, and whether any slot has marks.
std::string placementFlushSource();

}  // namespace brimlake
