// Lua's text patterns. The interpreter's own matcher cannot be interrupted, and one short pattern can keep it busy for
// years; this one reports back as it works.
#pragma once

#include <bitset>
#include <functional>
#include <optional>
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
    // Throws for a malformed pattern.
    explicit Pattern(std::string_view source);

    // The whole of the first match at or after `from`, then its captures. `checkpoint` may throw to give up.
    std::optional<std::vector<Capture>> find(std::string_view text, std::size_t from,
                                             const std::function<void()>& checkpoint) const;

private:
    class Parser;
    class Search;

    using ByteSet = std::bitset<256>;
    enum class Kind { bytes, beginCapture, endCapture, balanced, frontier, sameAsCapture, endOfText };

    struct Item {
        Kind kind;
        ByteSet set;
        char repetition = 0;  // * + - ? or none
        std::size_t capture = 0;
        char opener = 0;
        char closer = 0;
    };

    std::vector<Item> items_;
    std::vector<Capture> captures_{1};
    bool isAnchored_ = false;
};

}  // namespace brimlake
