// Small text operations that the standard library lacks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimlake {

// Keeps empty pieces; a text without the separator is one piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Without leading and trailing ASCII white space.
std::string trimmed(std::string_view text);

// At most 14 significant digits and no trailing zeros: 200, 0.5, 1e-05.
std::string numberText(double value);

// The finite decimal number that the whole text spells, white space around it aside.
std::optional<double> numberIn(std::string_view text);

}  // namespace brimlake
