/*
 * Converts colours between text and numbers. hexToRgb and hexComponents share hexValue, which
 * judges the whole text and gives 0 for a refused one, while hexGroups takes whatever pairs it can
 * read.
 */
#include "brimlake/settings/hexColors.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

#include "platform/core/strings.h"

namespace brimlake {

bool isCorrectHex(std::string_view text) {
    return text.size() == 7 && std::ranges::count(text, '#') == 1 &&
           text.find_first_not_of("#0123456789ABCDEF") == text.npos;
}

namespace {

std::uint32_t hexValue(std::string_view text) {
    // The "#" may stand anywhere, so it is removed and not skipped: "12#3456" reads as 123456. The
    // check before it also keeps std::stoul from throwing.
    return isCorrectHex(text) ? std::stoul(replaceAll(text, "#", ""), nullptr, 16) : 0;
}

}  // namespace

Color hexToRgb(std::string_view text) {
    return Color::hex(hexValue(text));
}

std::array<double, 4> hexComponents(std::string_view text) {
    const std::uint32_t value = hexValue(text);
    const auto step = [value](int shift) { return (value >> shift & 255) / 255.0; };
    return {step(16), step(8), step(0), 1};
}

std::array<std::optional<double>, 3> hexGroups(std::string_view text) {
    const std::string digits = replaceAll(text, "#", "");
    std::array<std::optional<double>, 3> groups;
    for (std::size_t group = 0; group < groups.size() && 2 * group < digits.size(); ++group) {
        // The last group may be a single digit: "12F" gives 18, 15 and nothing.
        const std::string_view part = std::string_view(digits).substr(2 * group, 2);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
        // The whole pair must be used up; "1G" would otherwise pass as 1.
        if (error == std::errc() && end == part.data() + part.size()) groups[group] = value;
    }
    return groups;
}

std::string rgbToHex(std::span<const double> components) {
    constexpr double largest = 1e15;
    std::string text = "#";
    for (const double value : components) {
        // Values below 1, negative ones and NaN give 00, and the upper bound keeps the cast within
        // range.
        text += fmt::format("{:02X}", value >= 1 ? static_cast<std::uint64_t>(std::min(value, largest)) : 0);
    }
    return text;
}

std::string rgbToHex(Color color) {
    // Rounding happens here because the other form drops fractions: 0.5 becomes 127.5, then 128,
    // then "80".
    const auto step = [](double component) { return std::round(std::min(component, 1.0) * 255); };
    return rgbToHex(std::array{step(color.red), step(color.green), step(color.blue)});
}

}  // namespace brimlake
