// Lua's text patterns. The interpreter's own matcher cannot be interrupted, and one short pattern can keep it busy for
// years; this one reports back as it works.
#pragma once

#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimlake {

// Zero-based, with the end excluded.
struct Capture {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool isPosition = false;  // "()"
};

class Pattern {
public:
    // What one item of a pattern matches. Positions are in bytes either way, and classes such as %a are ASCII.
    enum class Unit { byte, character };

    // Throws for a malformed pattern.
    Pattern(std::string_view source, Unit unit);

    // The whole of the first match at or after `from`, then its captures. `checkpoint` may throw to give up.
    std::optional<std::vector<Capture>> find(std::string_view text, std::size_t from,
                                             const std::function<void()>& checkpoint) const;

private:
    class Parser;
    class Search;

    struct UnitSet {
        std::bitset<256> bytes;
        // For characters of several bytes, which sort as their bytes do.
        std::vector<std::pair<std::string, std::string>> wideRanges;
        bool hasAllWide = false;
        bool isComplement = false;

        void addRange(std::string_view first, std::string_view last);
        bool contains(std::string_view unit) const;
    };

    enum class Kind { units, beginCapture, endCapture, balanced, frontier, sameAsCapture, endOfText };

    struct Item {
        Kind kind;
        UnitSet set;
        char repetition = 0;  // * + - ? or none
        std::size_t capture = 0;
        std::string opener;
        std::string closer;
    };

    // Empty at the end of the text.
    std::string_view unitAt(std::string_view text, std::size_t at) const;

    Unit unit_;
    std::vector<Item> items_;
    std::vector<Capture> captures_{1};
    bool isAnchored_ = false;
};

}  // namespace brimlake
