// Counting and cutting UTF-8 text by characters. A stray byte counts as one character.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brimlake::utf8 {

// Called after each megabyte of a long text, so that the caller may give up on it by throwing.
using Pause = std::function<void()>;

std::size_t length(std::string_view text, const Pause& pause = {});

// Up to `count` characters from the zero-based character position `first`.
std::string_view substring(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos,
                           const Pause& pause = {});

// The longest start of the text that has at most `bytes` bytes and does not end inside a character.
std::string_view prefixWithin(std::string_view text, std::size_t bytes);

}  // namespace brimlake::utf8
