/*
 * Splits, replaces and trims text, and converts between numbers and text; the views passed in are
 * only read, and each result owns its characters.
 */
#include "platform/core/strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace brimlake {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it leaves the text whole. "a,,b" split
    // at "," gives "a", "" and "b".
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and never enters the replacement, so `to` may contain
    // `from`.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

std::string numberText(double value) {
    return fmt::format("{:.14g}", value);
}

std::optional<double> numberIn(std::string_view text) {
    const std::string digits = trimmed(text);
    const char* end = digits.data() + digits.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(digits.data() + digits.starts_with('+'), end, number);
    // from_chars stops at the first character that does not fit, so "12px" fails on stop, and it
    // accepts "inf", which isfinite turns away.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace brimlake
