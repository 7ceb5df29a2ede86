// The slots of every object that has a table in Lua, and the two directions in which a table and its slot are brought
// to agree. displayProxies.cpp decides when.
#pragma once

#include <unordered_map>
#include <vector>

#include "brimlake/gameAndBlocks/lua/luaStack.h"
#include "brimlake/gameAndBlocks/lua/placementSlot.h"

namespace brimlake {

// Also what the engine has changed since Lua last heard.
struct PlacementSlots final : PlacementWatch {
    PlacementSlots() = default;
    PlacementSlots(const PlacementSlots&) = delete;
    PlacementSlots& operator=(const PlacementSlots&) = delete;
    ~PlacementSlots();

    // Answers the object's slot number, its tag in the engine.
    std::uint32_t take(DisplayObject& object);
    // The slot is freed once Lua has heard of the removal.
    void retire(DisplayObject& object);
    void queue(std::uint32_t number);
    void placementChanged(DisplayObject& object) override;

    // Tables to their objects.
    std::unordered_map<const void*, Ref<DisplayObject>> objects;
    // Slot 0 is never used, so that a tag of 0 is none.
    std::vector<PlacementSlot> slots{1};
    std::vector<DisplayObject*> slotObjects{nullptr};
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> news;
};

// Reads and writes one table's fields. The table is on top of the stack.
class PlacementMirror {
public:
    PlacementMirror(PlacementSlots& slots, LuaStack stack) : slots_(slots), thread_(stack.raw()) {}

    // Writes every field of a new table.
    void fill(std::uint32_t number);
    // Brings the table up to the engine's values, or clears it for a removed object.
    void publish(std::uint32_t number);
    // Takes every field as it stands in the table, for the engine too. A text that reads as a number is one; anything
    // else is put back. What the engine makes of them (an opacity above 1) is published back.
    void take(std::uint32_t number);

private:
    template <typename Push>
    void setField(const char* name, const Push& pushValue);
    void clear(std::uint32_t number);

    PlacementSlots& slots_;
    lua_State* thread_;
};

}  // namespace brimlake
