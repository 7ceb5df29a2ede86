/*
 * Moves single values between C++ and a Lua thread's stack for the get and push templates. Readers
 * check a slot and throw through refuse when its type does not fit. A list is read by listLength
 * and then pushElement, get and pop for each position; it is built by pushTable and then a push
 * and setElement for each.
 */
#include "brimlake/gameAndBlocks/lua/luaStack.h"

#include <fmt/format.h>

#include <cmath>
#include <lua.hpp>

#include "brimlake/gameAndBlocks/lua/displayProxies.h"
#include "brimlake/gameAndBlocks/lua/luaState.h"

namespace brimlake {
namespace {

// Beyond this a double holds no exact whole numbers, and the limits of a 64-bit type do not survive the conversion.
constexpr double largestExactWhole = 9007199254740992.0;

}  // namespace

int LuaStack::size() const {
    return lua_gettop(thread_);
}

void LuaStack::pop() const {
    lua_pop(thread_, 1);
}

bool LuaStack::isNil(int index) const {
    return lua_isnoneornil(thread_, index);
}

bool LuaStack::truth(int index) const {
    return lua_toboolean(thread_, index);
}

double LuaStack::number(int index) const {
    int isNumber = 0;
    const double value = lua_tonumberx(thread_, index, &isNumber);
    if (!isNumber) refuse(index, "number");
    return value;
}

// Fractions go toward zero, so 2.9 becomes 2 and -2.9 becomes -2. For an int 3e9 is held to
// 2147483647, and for a std::size_t -1 is held to 0.
double LuaStack::whole(int index, double least, double most) const {
    const double value = std::trunc(number(index));
    // clamp would let NaN through, and casting that to an integer is undefined.
    if (std::isnan(value)) return 0;
    return std::clamp(value, std::max(least, -largestExactWhole), std::min(most, largestExactWhole));
}

std::string_view LuaStack::text(int index) const {
    std::size_t length = 0;
    // A number in the slot is itself turned into a string here, so the bytes live in Lua and last
    // while that string does.
    const char* bytes = lua_tolstring(thread_, index, &length);
    if (!bytes) refuse(index, "text");
    return {bytes, length};
}

Color LuaStack::color(int index) const {
    if (listLength(index) < 3) refuse(index, "colour");
    const auto component = [&](std::size_t position) {
        pushElement(index, position);
        const double value = get<std::optional<double>>(-1).value_or(1);
        pop();
        // NaN fails the comparison and becomes 0; nil has already become 1. So {2, 0.5, -1} gives
        // 1, 0.5, 0 and an alpha of 1.
        return value > 0 ? static_cast<float>(std::min(value, 1.0)) : 0.f;
    };
    return {component(1), component(2), component(3), component(4)};
}

std::size_t LuaStack::listLength(int index) const {
    if (!lua_istable(thread_, index)) refuse(index, "list");
    return lua_objlen(thread_, index);
}

DisplayObject* LuaStack::findObject(int index) const {
    return LuaState::of(*this).proxies().find(*this, index);
}

void LuaStack::pushElement(int index, std::size_t position) const {
    // A list may name one large value a million times, and each is copied.
    LuaState::of(*this).checkpoint();
    lua_rawgeti(thread_, index, static_cast<int>(position));
}

void LuaStack::pushField(int index, const char* name) const {
    if (!lua_istable(thread_, index)) refuse(index, "table");
    lua_pushstring(thread_, name);
    // The name just pushed moves the table one further from the top, so -1 has become -2.
    lua_rawget(thread_, index < 0 ? index - 1 : index);
}

void LuaStack::pushNil() const {
    lua_pushnil(thread_);
}

void LuaStack::pushTruth(bool value) const {
    lua_pushboolean(thread_, value);
}

void LuaStack::pushNumber(double value) const {
    lua_pushnumber(thread_, value);
}

void LuaStack::pushText(std::string_view value) const {
    // An empty view may hold a null pointer.
    lua_pushlstring(thread_, value.empty() ? "" : value.data(), value.size());
}

void LuaStack::pushObject(const Ref<DisplayObject>& object) const {
    LuaState::of(*this).proxies().push(*this, object);
}

void LuaStack::pushTable() const {
    lua_newtable(thread_);
}

void LuaStack::setElement(std::size_t position) const {
    lua_rawseti(thread_, -2, static_cast<int>(position));
}

void LuaStack::refuse(int index, const char* expected) const {
    throw std::runtime_error(
        fmt::format("a {} was expected, and {} was given", expected, luaL_typename(thread_, index)));
}

}  // namespace brimlake
