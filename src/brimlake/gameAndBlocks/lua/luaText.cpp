#include "brimlake/gameAndBlocks/lua/luaText.h"

#include <fmt/format.h>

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
    return longComment > 0 ? 2 + longComment : std::min(rest.find('\n'), rest.size());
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

}  // namespace brimlake
