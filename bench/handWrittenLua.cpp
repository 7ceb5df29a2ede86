#include "handWrittenLua.h"

#include <lua.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench.h"

namespace brimlake {
namespace {

void check(lua_State* lua, int status) {
    if (status == 0) return;
    const char* message = lua_tostring(lua, -1);
    throw std::runtime_error(std::string("hand-written Lua: ") + (message ? message : "failed"));
}

}  // namespace

double handWrittenLuaMs(std::string_view source, int runs) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
    if (!lua) throw std::bad_alloc();
    luaL_openlibs(lua.get());
    check(lua.get(), luaL_loadbuffer(lua.get(), source.data(), source.size(), "=floor"));
    check(lua.get(), lua_pcall(lua.get(), 0, 1, 0));
    if (!lua_isfunction(lua.get(), -1)) throw std::runtime_error("hand-written Lua: the chunk returns no function");

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        lua_pushvalue(lua.get(), -1);
        times.push_back(elapsedMs([&] { check(lua.get(), lua_pcall(lua.get(), 0, 0, 0)); }));
    }
    return median(std::move(times));
}

}  // namespace brimlake
