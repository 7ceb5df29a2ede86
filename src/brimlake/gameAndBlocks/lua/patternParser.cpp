// From the text of a pattern to its items.
#include "brimlake/gameAndBlocks/lua/pattern.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brimlake {
namespace {

constexpr std::size_t mostCaptures = 32;
constexpr std::size_t longestPattern = 100'000;
// Each repetition costs a level of recursion.
constexpr int mostRepetitions = 1000;

// char may be signed, and a byte from 0x80 up would then turn negative as an index or a bound.
unsigned char byteOf(char c) {
    return static_cast<unsigned char>(c);
}

// Pairs of first and last bytes, whatever the locale.
std::optional<std::string_view> classRanges(char letter) {
    using namespace std::string_view_literals;
    // Read two by two: 'w' is a to z, A to Z and 0 to 9, and 's' is tab to carriage return, then
    // the space paired with itself. Strings that hold a zero byte need the sv suffix, or they
    // would end at it.
    switch (letter) {
        case 'a': return "azAZ";
        case 'c': return "\0\x1f\x7f\x7f"sv;
        case 'd': return "09";
        case 'l': return "az";
        case 'p': return "!/:@[`{~";
        case 's': return "\t\r  ";
        case 'u': return "AZ";
        case 'w': return "azAZ09";
        case 'x': return "afAF09";
        case 'z': return "\0\0"sv;
        default: return std::nullopt;
    }
}

[[noreturn]] void refuse(const std::string& reason) {
    throw std::runtime_error("malformed pattern (" + reason + ")");
}

}  // namespace

// Splits a range by width: a to é sets the bits 0x61 to 0x7f and keeps the pair for wide units. A
// range whose first byte comes after its last, such as z to a, sets nothing. The counter is
// unsigned rather than a byte, so that it can pass 255 and end the loop.
void Pattern::UnitSet::addRange(std::string_view first, std::string_view last) {
    constexpr unsigned lastAscii = 0x7f;
    const unsigned end = last.size() == 1 ? byteOf(last[0]) : lastAscii;
    for (unsigned byte = byteOf(first[0]); byte <= end; ++byte) bytes.set(byte);
    if (last.size() > 1) wideRanges.emplace_back(first, last);
}

class Pattern::Parser {
public:
    Parser(Pattern& pattern, std::string_view source) : pattern_(pattern), rest_(source) {}

    void parse() {
        if (rest_.size() > longestPattern) refuse("too long");
        // A '^' anchors only here; later it is an ordinary character, or the complement sign just
        // after a '['.
        pattern_.isAnchored_ = skip("^");
        while (!rest_.empty()) pattern_.items_.push_back(item());
        if (!open_.empty()) refuse("unfinished capture");
    }

private:
    Item item() {
        if (skip("(")) return beginCapture();
        if (skip(")")) return endCapture();
        // '$' means the end of the text only as the last character: in "a$b" it falls through and
        // matches itself.
        if (rest_ == "$" && skip("$")) return {Kind::endOfText};
        // Braced initializers run from left to right, so the first take is the opener.
        if (skip("%b")) return {.kind = Kind::balanced, .opener = std::string(take()), .closer = std::string(take())};
        if (skip("%f")) {
            if (!skip("[")) refuse("missing '[' after '%f'");
            return {Kind::frontier, bracketSet()};
        }
        // %0 comes this way as well, to be refused as an invalid index.
        if (rest_.size() > 1 && rest_[0] == '%' && rest_[1] >= '0' && rest_[1] <= '9') return sameAsCapture();

        // Only single units can repeat. After a capture, %b, %f or %1, a '*' is read as the next
        // item and matches itself.
        Item units{Kind::units, singleUnit()};
        if (!rest_.empty() && std::string_view("*+-?").find(rest_[0]) != std::string_view::npos) {
            units.repetition = take()[0];
            if (++repetitions_ > mostRepetitions) refuse("too complex");
        }
        return units;
    }

    Item beginCapture() {
        // Index 0 is the whole match, so the size is 33 once 32 captures have been opened, and the
        // next one is refused.
        if (pattern_.captures_.size() > mostCaptures) refuse("too many captures");
        // Captures are numbered as they open and closed from the innermost outwards: in "((a)b)"
        // the first ')' ends capture 2.
        open_.push_back(pattern_.captures_.size());
        // Only looks ahead; the ')' stays in place for endCapture.
        pattern_.captures_.push_back({.isPosition = rest_.starts_with(')')});
        return {.kind = Kind::beginCapture, .capture = open_.back()};
    }

    Item endCapture() {
        if (open_.empty()) refuse("')' without '('");
        const Item end{.kind = Kind::endCapture, .capture = open_.back()};
        open_.pop_back();
        return end;
    }

    Item sameAsCapture() {
        take();
        const auto number = static_cast<std::size_t>(take()[0] - '0');
        // A capture can be repeated only once it is closed, so "(a%1)" is refused.
        if (number == 0 || number >= pattern_.captures_.size() || std::ranges::count(open_, number) > 0) {
            refuse("invalid capture index");
        }
        return {.kind = Kind::sameAsCapture, .capture = number};
    }

    UnitSet singleUnit() {
        // The complement of an empty set accepts every unit.
        if (skip(".")) return {.isComplement = true};
        if (skip("[")) return bracketSet();
        UnitSet set;
        if (skip("%")) {
            addEscaped(set, take());
        } else {
            const std::string_view unit = take();
            set.addRange(unit, unit);
        }
        return set;
    }

    // The first member may be a "]".
    UnitSet bracketSet() {
        UnitSet set{.isComplement = skip("^")};
        do {
            const std::string_view first = take();
            if (first == "%") {
                addEscaped(set, take());
            } else {
                // A '-' makes a range only when something other than ']' follows it, so "[a-]"
                // holds 'a' and '-'. skip comes last in the test, because it consumes the '-'.
                set.addRange(first, rest_.size() > 1 && rest_[1] != ']' && skip("-") ? take() : first);
            }
        } while (!skip("]"));
        return set;
    }

    static void addEscaped(UnitSet& set, std::string_view unit) {
        const bool isCapital = unit[0] >= 'A' && unit[0] <= 'Z';
        const auto ranges = classRanges(isCapital ? static_cast<char>(unit[0] - 'A' + 'a') : unit[0]);
        // A character that names no class stands for itself, as in "%.", and this includes
        // characters of several bytes.
        if (!ranges) return set.addRange(unit, unit);
        UnitSet named;
        for (std::size_t at = 0; at < ranges->size(); at += 2) {
            named.addRange(ranges->substr(at, 1), ranges->substr(at + 1, 1));
        }
        // The class is built and inverted apart from `set`, so earlier members survive: "[5%D]"
        // holds 5 and everything that is no digit.
        set.bytes |= isCapital ? ~named.bytes : named.bytes;
        // Named classes are ASCII, so each wide character belongs to the opposite of every one of
        // them.
        set.hasAllWide |= isCapital;
    }

    bool skip(std::string_view start) {
        if (!rest_.starts_with(start)) return false;
        rest_.remove_prefix(start.size());
        return true;
    }

    // Takes a whole unit, so in character mode é is not split, and refuses at the end of the
    // source, so callers may read the first byte of the answer.
    std::string_view take() {
        if (rest_.empty()) refuse("ends too early");
        const std::string_view first = pattern_.unitAt(rest_, 0);
        rest_.remove_prefix(first.size());
        return first;
    }

    Pattern& pattern_;
    std::string_view rest_;
    std::vector<std::size_t> open_;
    int repetitions_ = 0;
};

Pattern::Pattern(std::string_view source, Unit unit) : unit_(unit) {
    // The parser cuts its source with unitAt, so unit_ has to be set before this runs.
    Parser(*this, source).parse();
}

}  // namespace brimlake
