// The floor against which a game's speed is judged: plain Lua, as a person would write it for the same work, run by
// LuaJIT with its standard libraries and the compiler on, and nothing of ours in between.
#pragma once

#include <string_view>

namespace brimlake {

// `source` is a chunk that returns a function. Answers the median milliseconds of `runs` calls of it, each in the
// same fresh state. Throws if the chunk or a call fails.
double handWrittenLuaMs(std::string_view source, int runs);

}  // namespace brimlake
