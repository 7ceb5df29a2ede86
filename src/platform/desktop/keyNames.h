// The names under which games know the keys.
#pragma once

#include <string>

class QKeyEvent;

namespace brimlake {

// A key keeps its name with Shift and in the Russian layout, so that a game steered with "w" works for everyone.
// "unknown" for a key without a name.
std::string keyName(const QKeyEvent& event);

}  // namespace brimlake
