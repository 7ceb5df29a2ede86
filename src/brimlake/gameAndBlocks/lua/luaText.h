// Writing values into Lua source. Whatever comes from a project reaches a script only through these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimlake {

// A literal on one line that reads back as exactly these bytes.
std::string luaText(std::string_view text);

// An expression that reads back as exactly this number, NaN and the infinities included.
std::string luaNumber(double value);

// What a text token means: its backslashes begin escapes, as in a Lua 5.1 literal. Throws for an unfinished escape.
std::string withEscapesApplied(std::string_view text);

// Lua 5.1 reads an unknown escape such as '\g' as the letter itself, and LuaJIT refuses it: this drops those
// backslashes.
std::string withoutUnknownEscapes(std::string_view source);

// The first numeral in Lua source that LuaJIT would read as a 64-bit integer or a complex number, such as 1LL or 2i.
// Games make no such values: they are foreign-function data, which a game must have no way to make.
std::optional<std::string> foreignNumeralIn(std::string_view source);

}  // namespace brimlake
