// Counting and cutting UTF-8 text by characters. A stray byte counts as one character.
#pragma once

#include <string>
#include <string_view>

namespace brimlake::utf8 {

std::size_t length(std::string_view text);

// Up to `count` characters from the zero-based character position `first`.
std::string_view substring(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

// The longest start of the text that has at most `bytes` bytes and does not end inside a character.
std::string_view prefixWithin(std::string_view text, std::size_t bytes);

}  // namespace brimlake::utf8
