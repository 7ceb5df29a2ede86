// Where an object is, as plain numbers, and what may keep a copy of it.
#pragma once

#include <cstdint>

namespace brimlake {

class DisplayObject;

// Where an object is, as plain numbers. An object keeps its own, unless a watch has given it a record to keep it in:
// the watch may then write that record itself (a game's compiled Lua does) and the object reads what it finds there.
// Such a write tells no one, so the writer sets `displayChanged` and keeps `alpha` within 0..1 itself.
struct PlacementRecord {
    double x = 0, y = 0, rotation = 0, xScale = 1, yScale = 1, alpha = 1, anchorX = 0.5, anchorY = 0.5;
    double width = 0, height = 0;
    std::int32_t isVisible = 1;
};

// Something that keeps a copy of some objects' placement (a game keeps one in its Lua tables) and must hear of every
// change to it: place, rotation, scale, anchor, opacity, visibility and, for an object of its own size, the size.
class PlacementWatch {
public:
    virtual void placementChanged(DisplayObject& object) = 0;

protected:
    ~PlacementWatch() = default;
};

}  // namespace brimlake
