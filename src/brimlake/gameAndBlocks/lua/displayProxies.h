// The Lua tables that stand for display objects. A table is known by its address, so no script can forge one or point
// it at another object; it is held for as long as its object is on the stage, and is an ordinary table afterwards.
//
// Games read and write an object's placement every frame, so those properties (`placementNames`) are plain fields of
// its table, and cost what any field costs. The engine's copy is brought up to date in two directions:
// - `flush` hands over what Lua has written. It runs once a frame before transitions, physics and drawing, for one
//   object whenever a binding is given it, and for all before anything that looks at the whole stage.
// - `publish` writes what the engine has changed (a transition, a body, a binding) into the fields. It runs whenever
//   control passes into Lua, so Lua never sees an old value.
// Both compare with the values that the two sides last agreed on, kept for each object in a slot of plain numbers that
// the compiled flush loop reaches directly. Nothing that a game can reach holds a pointer to them.
#pragma once

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "brimlake/gameAndBlocks/lua/luaLibrary.h"

namespace brimlake {

struct PlacementSlots;

class DisplayProxies {
public:
    DisplayProxies();
    DisplayProxies(const DisplayProxies&) = delete;
    DisplayProxies& operator=(const DisplayProxies&) = delete;
    ~DisplayProxies();

    void addMember(DisplayMember member) { members_.push_back(std::move(member)); }
    // Once, inside a protected call, before the first object goes to Lua.
    void open(LuaStack stack);

    // Always the same table for one object; nil for none and for a removed one.
    void push(LuaStack stack, const Ref<DisplayObject>& object);
    // The object of the table at `index`, with what Lua has written to it handed over; null for anything else.
    DisplayObject* find(LuaStack stack, int index);

    // Inside Lua only.
    void flush(LuaStack stack);
    void publish(LuaStack stack);
    bool hasNews() const;

private:
    void pushMetatable(LuaStack stack, const DisplayObject& object);

    std::deque<DisplayMember> members_;
    std::unordered_map<std::type_index, LuaValue> metatables_;
    LuaValue makeMetatable_;
    LuaValue flushAll_;
    LuaValue tables_;
    // Objects may be removed after the interpreter has gone.
    std::shared_ptr<PlacementSlots> shared_;
};

}  // namespace brimlake
