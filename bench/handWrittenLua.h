// The floor against which a game's speed is judged: plain Lua, as a person would write it for the same work, run by
// LuaJIT with its standard libraries and the compiler on, and nothing of ours in between.
#pragma once

#include <memory>
#include <string_view>

struct lua_State;

namespace brimlake {

// A fresh state in which `source`, a chunk that returns a function, has run. Throws if the chunk or a call fails.
class HandWrittenLua {
public:
    explicit HandWrittenLua(std::string_view source);
    ~HandWrittenLua();

    // Milliseconds of one call of the function.
    double callMs();

private:
    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

// The median milliseconds of `runs` calls, each in the same fresh state.
double handWrittenLuaMs(std::string_view source, int runs);

}  // namespace brimlake
