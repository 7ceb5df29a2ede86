#include "brimlake/gameAndBlocks/lua/luaText.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "platform/core/strings.h"
#include "words/game.h"

namespace brimlake {
namespace {

constexpr std::string_view escapeLetters = "abfnrtv";
constexpr std::string_view escapedControls = "\a\b\f\n\r\t\v";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// LuaJIT takes every byte beyond ASCII for a letter of a name.
bool isNameByte(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool beginsKnownEscape(char c) {
    return isDigit(c) || escapeLetters.find(c) != std::string_view::npos ||
           std::string_view("\\\"'\n\r").find(c) != std::string_view::npos;
}

// The length of the [[...]] or [==[...]==] with which `rest` begins; 0 when it begins with neither.
std::size_t longBracketLength(std::string_view rest) {
    if (!rest.starts_with('[')) return 0;
    const std::size_t second = rest.find_first_not_of('=', 1);
    if (second == std::string_view::npos || rest[second] != '[') return 0;
    const std::string closer = "]" + std::string(second - 1, '=') + "]";
    const std::size_t end = rest.find(closer, second);
    return end == std::string_view::npos ? rest.size() : end + closer.size();
}

// The length of the comment or long text with which `rest` begins, or else 1.
std::size_t lengthWithoutEscapes(std::string_view rest) {
    if (!rest.starts_with("--")) return std::max<std::size_t>(longBracketLength(rest), 1);
    const std::size_t longComment = longBracketLength(rest.substr(2));
    return longComment > 0 ? 2 + longComment : std::min(rest.find_first_of("\r\n"), rest.size());
}

// The length of the quoted text with which `rest` begins; all of `rest` if it is unfinished, which the compiler
// refuses.
std::size_t quotedLength(std::string_view rest) {
    for (std::size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == rest[0]) return at + 1;
        if (rest[at] == '\n' || rest[at] == '\r') break;
        if (rest[at] != '\\' || ++at == rest.size()) continue;
        // A line break escaped is one line break, whichever pair of characters makes it; `\z` skips all space.
        const bool isEscapedBreak = rest[at] == '\n' || rest[at] == '\r';
        if (isEscapedBreak && at + 1 < rest.size() && (rest[at + 1] == '\n' || rest[at + 1] == '\r') &&
            rest[at + 1] != rest[at]) {
            ++at;
        }
        if (rest[at] == 'z') at = std::min(rest.find_first_not_of(" \f\n\r\t\v", at + 1), rest.size()) - 1;
    }
    return rest.size();
}

// The length of the numeral with which `rest` begins, as LuaJIT's reader takes it: the letters, digits and points
// that follow, and a sign right after the letter of an exponent.
std::size_t numeralLength(std::string_view rest) {
    const char exponent = rest.starts_with("0x") || rest.starts_with("0X") ? 'p' : 'e';
    std::size_t at = 1;
    const auto isSignOfExponent = [&] {
        return (rest[at] == '+' || rest[at] == '-') && (rest[at - 1] | 0x20) == exponent;
    };
    while (at < rest.size() && (isNameByte(rest[at]) || rest[at] == '.' || isSignOfExponent())) ++at;
    return at;
}

// With the foreign-function library loaded, LuaJIT reads 1LL, 1ULL and 1LLU as 64-bit integers and 1i as a complex
// number, in any case of letters.
bool isForeignNumeral(std::string_view numeral) {
    std::string lower(numeral);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.ends_with('i') || lower.ends_with("ll") || lower.ends_with("llu");
}

// The length of the token with which `rest` begins, or of the run of characters that holds no numeral.
std::size_t tokenLength(std::string_view rest) {
    const char first = rest[0];
    if (first == '"' || first == '\'') return quotedLength(rest);
    if (first == '-' || first == '[') return lengthWithoutEscapes(rest);
    if (first == '.') return rest.starts_with("...") ? 3 : rest.starts_with("..") ? 2 : 1;
    if (!isNameByte(first)) return 1;
    std::size_t at = 1;
    while (at < rest.size() && isNameByte(rest[at])) ++at;
    return at;
}

bool beginsNumeral(std::string_view rest) {
    return isDigit(rest[0]) || (rest[0] == '.' && rest.size() > 1 && isDigit(rest[1]));
}

}  // namespace

std::string luaText(std::string_view text) {
    std::string literal = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') {
            literal += {'\\', c};
        } else if (static_cast<unsigned char>(c) < ' ') {
            literal += fmt::format("\\{:03}", static_cast<int>(c));
        } else {
            literal += c;
        }
    }
    return literal + "'";
}

std::string luaNumber(double value) {
    if (std::isnan(value)) return "(0/0)";
    if (std::isinf(value)) return value > 0 ? "(1/0)" : "(-1/0)";
    return fmt::format("({})", value);
}

std::string withEscapesApplied(std::string_view text) {
    const std::string source = replaceAll(replaceAll(text, "\r\n", "\n"), "\n", "\\n");
    const auto refuse = [&] { throw Error(app.words.filled(Word::brokenEscape, "text", std::string(text))); };
    std::string result;
    for (std::size_t at = 0; at < source.size(); ++at) {
        if (source[at] != '\\') {
            result += source[at];
        } else if (++at == source.size()) {
            refuse();
        } else if (isDigit(source[at])) {
            int code = source[at] - '0';
            for (int digits = 1; digits < 3 && isDigit(source[at + 1]); ++digits) code = code * 10 + source[++at] - '0';
            if (code > 255) refuse();
            result += static_cast<char>(code);
        } else {
            const std::size_t letter = escapeLetters.find(source[at]);
            result += letter == std::string_view::npos ? source[at] : escapedControls[letter];
        }
    }
    return result;
}

std::string withoutUnknownEscapes(std::string_view source) {
    if (source.find('\\') == std::string_view::npos) return std::string(source);
    std::string result;
    char openQuote = 0;
    while (!source.empty()) {
        const char first = source[0];
        std::size_t length = 1;
        if (openQuote && first == '\\' && source.size() > 1) {
            if (beginsKnownEscape(source[1])) result += first;
            source.remove_prefix(1);
        } else if (openQuote) {
            if (first == openQuote) openQuote = 0;
        } else if (first == '"' || first == '\'') {
            openQuote = first;
        } else {
            length = lengthWithoutEscapes(source);
        }
        result += source.substr(0, length);
        source.remove_prefix(length);
    }
    return result;
}

std::optional<std::string> foreignNumeralIn(std::string_view source) {
    // The compiler skips these, as it skips a first line that begins with '#'.
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
    if (source.starts_with('#')) source.remove_prefix(std::min(source.find_first_of("\r\n"), source.size()));
    while (!source.empty()) {
        if (beginsNumeral(source)) {
            const std::string_view numeral = source.substr(0, numeralLength(source));
            if (isForeignNumeral(numeral)) return std::string(numeral);
            source.remove_prefix(numeral.size());
        } else {
            source.remove_prefix(tokenLength(source));
        }
    }
    return std::nullopt;
}

}  // namespace brimlake
