// Input events. Positions are in stage coordinates.
#pragma once

#include <cmath>
#include <string>

#include "platform/core/geometry.h"

namespace brimlake {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    int id = 0;  // tells fingers apart while they are down
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;

    Point position() const { return {x, y}; }
    bool isRelease() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
    // Strictly further from its start than `distance`, in x or in y.
    bool driftedBeyond(double distance) const {
        return std::abs(x - xStart) > distance || std::abs(y - yStart) > distance;
    }
};

enum class KeyPhase { down, up };

// Names: "a" to "z", "0" to "9", "space", "enter", "tab", "left", "right", "up", "down", "f1" and so on.
struct KeyEvent {
    KeyPhase phase = KeyPhase::down;
    std::string name;
};

namespace keys {
inline constexpr const char* back = "back";
inline constexpr const char* deleteBack = "deleteBack";  // Backspace
inline constexpr const char* escape = "escape";
inline constexpr const char* enter = "enter";
}  // namespace keys

}  // namespace brimlake
