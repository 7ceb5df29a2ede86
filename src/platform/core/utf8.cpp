#include "platform/core/utf8.h"

namespace brimlake::utf8 {

namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where the character that begins at `start` ends.
std::size_t endOfCharacter(std::string_view text, std::size_t start) {
    const auto lead = static_cast<unsigned char>(text[start]);
    const std::size_t limit = start + (lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1);
    std::size_t end = start + 1;
    while (end < limit && end < text.size() && isContinuation(text[end])) ++end;
    return end;
}

std::size_t skip(std::string_view text, std::size_t from, std::size_t characters) {
    for (; characters > 0 && from < text.size(); --characters) from = endOfCharacter(text, from);
    return from;
}

}  // namespace

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = endOfCharacter(text, at)) ++count;
    return count;
}

std::string_view substring(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t start = skip(text, 0, first);
    return text.substr(start, skip(text, start, count) - start);
}

std::string_view prefixWithin(std::string_view text, std::size_t bytes) {
    std::size_t end = 0;
    while (end < text.size() && endOfCharacter(text, end) <= bytes) end = endOfCharacter(text, end);
    return text.substr(0, end);
}

}  // namespace brimlake::utf8
