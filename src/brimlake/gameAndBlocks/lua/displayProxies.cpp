#include "brimlake/gameAndBlocks/lua/displayProxies.h"

#include <lua.hpp>

#include "brimlake/gameAndBlocks/lua/luaState.h"

namespace brimlake {
namespace {

// A game object has about this many fields of its own.
constexpr int expectedFields = 16;

// The metamethods' upvalue maps a name to a method, or to the address of a property. Leaves what it found on top.
const DisplayMember* findProperty(lua_State* thread) {
    lua_pushvalue(thread, 2);
    lua_rawget(thread, lua_upvalueindex(1));
    return static_cast<const DisplayMember*>(lua_touserdata(thread, -1));
}

int readMember(lua_State* thread) {
    const DisplayMember* property = findProperty(thread);
    if (!property) return 1;
    LuaState& state = LuaState::of(LuaStack(thread));
    DisplayObject* object = state.proxies().find(lua_topointer(thread, 1));
    if (!object) return 0;
    return state.serve(thread, [&](LuaStack stack) {
        property->get(*object, stack);
        return 1;
    });
}

int writeMember(lua_State* thread) {
    const DisplayMember* property = findProperty(thread);
    lua_pop(thread, 1);
    if (!property) {
        lua_rawset(thread, 1);
        return 0;
    }
    LuaState& state = LuaState::of(LuaStack(thread));
    DisplayObject* object = state.proxies().find(lua_topointer(thread, 1));
    if (!object || !property->set) return 0;
    return state.serve(thread, [&](LuaStack stack) {
        property->set(*object, stack);
        return 0;
    });
}

}  // namespace

DisplayObject* DisplayProxies::find(const void* table) const {
    const auto pair = pairs_->objects.find(table);
    return pair == pairs_->objects.end() ? nullptr : pair->second.get();
}

void DisplayProxies::push(LuaStack stack, const Ref<DisplayObject>& object) {
    if (const auto known = pairs_->tables.find(object.get()); known != pairs_->tables.end()) {
        known->second.pushOnto(stack);
        return;
    }
    if (!object || object->isRemoved()) return stack.pushNil();

    lua_createtable(stack.raw(), 0, expectedFields);
    pushMetatable(stack, *object);
    lua_setmetatable(stack.raw(), -2);
    const void* table = lua_topointer(stack.raw(), -1);
    pairs_->tables.emplace(object.get(), LuaValue(stack, -1));
    pairs_->objects.emplace(table, object);
    object->onRemoved([weakPairs = std::weak_ptr(pairs_), table, address = object.get()] {
        const auto pairs = weakPairs.lock();
        if (!pairs) return;
        pairs->tables.erase(address);
        pairs->objects.erase(table);
    });
}

void DisplayProxies::pushMetatable(LuaStack stack, const DisplayObject& object) {
    LuaValue& metatable = metatables_[typeid(object)];
    if (metatable) return metatable.pushOnto(stack);

    lua_State* thread = stack.raw();
    lua_newtable(thread);
    pushMembers(stack, object);
    lua_pushvalue(thread, -1);
    lua_pushcclosure(thread, readMember, 1);
    lua_setfield(thread, -3, "__index");
    lua_pushcclosure(thread, writeMember, 1);
    lua_setfield(thread, -2, "__newindex");
    // Properties trust the class of their object, so a script must neither see nor swap this table.
    lua_pushboolean(thread, false);
    lua_setfield(thread, -2, "__metatable");
    metatable = LuaValue(stack, -1);
}

void DisplayProxies::pushMembers(LuaStack stack, const DisplayObject& object) {
    lua_newtable(stack.raw());
    for (DisplayMember& member : members_) {
        if (!member.appliesTo(&object)) continue;
        if (member.method) {
            LuaState::of(stack).pushFunction(stack, member.method);
        } else {
            lua_pushlightuserdata(stack.raw(), &member);
        }
        lua_setfield(stack.raw(), -2, member.name.c_str());
    }
}

}  // namespace brimlake
