// Colours as "#RRGGBB" text, the form that formulas carry.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace brimlake {

// Seven bytes: one "#", anywhere, and six upper-case hexadecimal digits.
bool isCorrectHex(std::string_view text);

// Opaque black for a text that `isCorrectHex` refuses.
Color hexToRgb(std::string_view text);
// The same as red, green, blue and opacity, each exactly a step over 255: a game compares them with its own sums.
std::array<double, 4> hexComponents(std::string_view text);
// The first three two-digit groups of what is left without "#", each read as hexadecimal, or nothing where a group
// reads as no number. Nothing else is checked.
std::array<std::optional<double>, 3> hexGroups(std::string_view text);

// From components of 0 to 255. Fractions are dropped and nothing is clamped above: 300 gives three digits.
std::string rgbToHex(std::span<const double> components);
// From components of 0 to 1, each taken to the nearest step.
std::string rgbToHex(Color color);

}  // namespace brimlake
