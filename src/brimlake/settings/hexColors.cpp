#include "brimlake/settings/hexColors.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "platform/core/strings.h"

namespace brimlake {

bool isCorrectHex(std::string_view text) {
    return text.size() == 7 && std::ranges::count(text, '#') == 1 &&
           text.find_first_not_of("#0123456789ABCDEF") == text.npos;
}

Color hexToRgb(std::string_view text) {
    return isCorrectHex(text) ? Color::hex(std::stoul(replaceAll(text, "#", ""), nullptr, 16)) : Color::black();
}

std::string rgbToHex(std::span<const double> components) {
    constexpr double largest = 1e15;
    std::string text = "#";
    for (const double value : components) {
        text += fmt::format("{:02X}", value >= 1 ? static_cast<std::uint64_t>(std::min(value, largest)) : 0);
    }
    return text;
}

std::string rgbToHex(Color color) {
    const auto step = [](double component) { return std::round(std::min(component, 1.0) * 255); };
    return rgbToHex(std::array{step(color.red), step(color.green), step(color.blue)});
}

}  // namespace brimlake
