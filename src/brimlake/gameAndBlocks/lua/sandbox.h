// The standard library as a game gets it: Lua 5.1's, less everything that reaches outside the interpreter, and with
// nothing left in it that cannot be stopped. sandbox.lua and longCalls.lua are what is easier to say in Lua.
#pragma once

#include "brimlake/gameAndBlocks/lua/luaStack.h"

namespace brimlake {

void openSandbox(LuaStack stack);

// Pushes the function, or else the error message and answers false. Bytecode is refused.
bool compileText(LuaStack stack, std::string_view source, const std::string& chunkName);

// Silent outside the simulator.
void printForDebugging(std::string_view line);

}  // namespace brimlake
