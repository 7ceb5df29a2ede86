// The Lua tables that stand for display objects. A table is known by its address, so no script can forge one or point
// it at another object; it is held for as long as its object is on the stage, and is an ordinary table afterwards.
#pragma once

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "brimlake/gameAndBlocks/lua/luaLibrary.h"

namespace brimlake {

class DisplayProxies {
public:
    void addMember(DisplayMember member) { members_.push_back(std::move(member)); }

    // Always the same table for one object; nil for none and for a removed one.
    void push(LuaStack stack, const Ref<DisplayObject>& object);
    DisplayObject* find(const void* table) const;

private:
    struct Pairs {
        std::unordered_map<const void*, Ref<DisplayObject>> objects;
        std::unordered_map<const DisplayObject*, LuaValue> tables;
    };

    void pushMetatable(LuaStack stack, const DisplayObject& object);
    void pushMembers(LuaStack stack, const DisplayObject& object);

    std::deque<DisplayMember> members_;
    std::unordered_map<std::type_index, LuaValue> metatables_;
    // Objects may be removed after the interpreter has gone.
    std::shared_ptr<Pairs> pairs_ = std::make_shared<Pairs>();
};

}  // namespace brimlake
