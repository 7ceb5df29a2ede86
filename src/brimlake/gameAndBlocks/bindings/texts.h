// What shown texts and text fields have in common.
#pragma once

#include "platform/core/utf8.h"
#include "platform/render/textLayout.h"

namespace brimlake {

// Laying a text out cannot be interrupted, and far less than this fills a screen.
inline std::string shownPart(std::string_view text) {
    constexpr std::size_t longestShownText = 20'000;
    return std::string(utf8::prefixWithin(text, longestShownText));
}

inline Align alignNamed(std::string_view name) {
    return name == "center" ? Align::center : name == "right" ? Align::right : Align::left;
}

}  // namespace brimlake
