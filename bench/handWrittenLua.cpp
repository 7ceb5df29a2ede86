/*
 * Loads a Lua chunk once, keeps the function that it returns on top of the state's stack, and
 * times protected calls of it, turning Lua errors into C++ exceptions.
 */
#include "handWrittenLua.h"

#include <lua.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench.h"

namespace brimlake {
namespace {

void check(lua_State* lua, int status) {
    if (status == 0) return;
    // Null when the error value is neither a string nor a number, as after error({}).
    const char* message = lua_tostring(lua, -1);
    throw std::runtime_error(std::string("hand-written Lua: ") + (message ? message : "failed"));
}

}  // namespace

HandWrittenLua::HandWrittenLua(std::string_view source) : lua_(luaL_newstate(), lua_close) {
    if (!lua_) throw std::bad_alloc();
    luaL_openlibs(lua_.get());
    check(lua_.get(), luaL_loadbuffer(lua_.get(), source.data(), source.size(), "=floor"));
    check(lua_.get(), lua_pcall(lua_.get(), 0, 1, 0));
    if (!lua_isfunction(lua_.get(), -1)) throw std::runtime_error("hand-written Lua: the chunk returns no function");
}

HandWrittenLua::~HandWrittenLua() = default;

double HandWrittenLua::callMs() {
    // lua_pcall takes the function off the stack, so a copy is called and the original stays for
    // the next call.
    lua_pushvalue(lua_.get(), -1);
    return elapsedMs([&] { check(lua_.get(), lua_pcall(lua_.get(), 0, 0, 0)); });
}

double handWrittenLuaMs(std::string_view source, int runs) {
    HandWrittenLua floor(source);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) times.push_back(floor.callMs());
    return median(std::move(times));
}

}  // namespace brimlake
