// Colours as "#RRGGBB" text, the form that formulas carry.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace brimlake {

// Seven bytes: one "#", anywhere, and six upper-case hexadecimal digits.
bool isCorrectHex(std::string_view text);

// Opaque black for a text that `isCorrectHex` refuses.
Color hexToRgb(std::string_view text);

// From components of 0 to 255. Fractions are dropped and nothing is clamped above: 300 gives three digits.
std::string rgbToHex(std::span<const double> components);
// From components of 0 to 1, each taken to the nearest step.
std::string rgbToHex(Color color);

}  // namespace brimlake
