/*
 * Stores a named function or value in a library's table: table, name and value go on the current
 * stack, a raw set takes the last two, and the table is popped.
 */
#include "brimlake/gameAndBlocks/lua/luaLibrary.h"

#include <lua.hpp>

#include "brimlake/gameAndBlocks/lua/luaState.h"

namespace brimlake {

LuaLibrary& LuaLibrary::native(const char* name, NativeFunction function) {
    return set(name, [&](LuaStack stack) { state_.pushFunction(stack, std::move(function)); });
}

LuaLibrary& LuaLibrary::set(const char* name, const std::function<void(LuaStack)>& pushValue) {
    const LuaStack stack = state_.current();
    stack.push(std::tie(table_, name));
    pushValue(stack);
    lua_rawset(stack.raw(), -3);
    stack.pop();
    return *this;
}

}  // namespace brimlake
