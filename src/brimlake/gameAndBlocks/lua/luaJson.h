// JSON to and from Lua values. Both throw for what is too deep or too large.
#pragma once

#include "brimlake/gameAndBlocks/lua/luaStack.h"

namespace brimlake {

// Always valid JSON: NaN, the infinities and functions become null, and bytes that are not UTF-8 become U+FFFD. A table
// whose keys are positions, or that is empty, is an array.
std::string encodeJson(LuaStack stack, int index);

// Pushes the value; nil for null and for a text that is not JSON.
void pushDecodedJson(LuaStack stack, std::string_view text);

}  // namespace brimlake
