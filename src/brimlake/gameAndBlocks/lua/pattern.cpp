/*
 * Matches text against a parsed pattern by backtracking, and counts its work so that the caller's
 * checkpoint gets a regular chance to stop it by throwing. find tries one start after another with
 * a single Search. Its matches walks the items in order and hands a repeated one to
 * matchesRepeated, which calls matches again for the items that follow. Positions are byte offsets
 * that move by whole units, as unitAt cuts them.
 */
#include "brimlake/gameAndBlocks/lua/pattern.h"

#include <algorithm>

#include "platform/core/utf8.h"

namespace brimlake {
namespace {

constexpr std::size_t workBetweenCheckpoints = 100'000;

}  // namespace

bool Pattern::UnitSet::contains(std::string_view unit) const {
    // The empty unit found at either end of the text counts as byte 0, so %f[%z] holds at the end
    // of "ab".
    if (unit.size() <= 1) return bytes[unit.empty() ? 0 : static_cast<unsigned char>(unit[0])] != isComplement;
    // Comparing the bytes of UTF-8 gives the order of the code points: é (C3 A9) lies between à
    // (C3 A0) and ü (C3 BC).
    const auto covers = [&](const auto& range) { return range.first <= unit && unit <= range.second; };
    return (hasAllWide || std::ranges::any_of(wideRanges, covers)) != isComplement;
}

std::string_view Pattern::unitAt(std::string_view text, std::size_t at) const {
    return unit_ == Unit::byte ? text.substr(at, 1) : utf8::substring(text.substr(at), 0, 1);
}

// A pattern has no alternatives, so a successful match passes every item and nothing needs undoing on the way back.
class Pattern::Search {
public:
    Search(const Pattern& pattern, std::string_view text, const std::function<void()>& checkpoint)
        : captures(pattern.captures_),
          pattern_(pattern),
          items_(pattern.items_),
          text_(text),
          checkpoint_(checkpoint) {}

    bool matches(std::size_t index, std::size_t at) {
        for (; index < items_.size(); ++index) {
            spend(1);
            // The repeated item also matches all that follows it, so its answer is final for this
            // path.
            if (items_[index].repetition) return matchesRepeated(index, at);
            if (!pass(items_[index], at)) return false;
        }
        captures[0].end = at;
        return true;
    }

    std::vector<Capture> captures;

private:
    // Moves past the unit at `at`, if the item accepts it.
    bool passUnit(const Item& item, std::size_t& at) {
        // The charge grows with the ranges, because contains may have to look at each of them.
        spend(1 + item.set.wideRanges.size());
        const std::string_view unit = pattern_.unitAt(text_, at);
        // An empty unit must fail here: contains would take it for byte 0, and a repetition would
        // loop without moving.
        if (unit.empty() || !item.set.contains(unit)) return false;
        at += unit.size();
        return true;
    }

    // The unit that ends at `at`; empty at the start of the text.
    std::string_view unitBefore(std::size_t at) const {
        constexpr std::size_t longestUnit = 4;
        // Steps back until the unit that starts there ends exactly at `at`. Single bytes, and
        // every unit in byte mode, fall through to the last line.
        for (std::size_t size = std::min(at, longestUnit); size > 1; --size) {
            if (pattern_.unitAt(text_, at - size).size() == size) return text_.substr(at - size, size);
        }
        return at == 0 ? "" : text_.substr(at - 1, 1);
    }

    bool matchesRepeated(std::size_t index, std::size_t at) {
        const Item& item = items_[index];
        if (item.repetition == '-') {
            // The shortest run wins: the rest of the pattern is tried before each further unit is
            // taken.
            while (!matches(index + 1, at)) {
                if (!passUnit(item, at)) return false;
            }
            return true;
        }
        if (item.repetition == '+' && !passUnit(item, at)) return false;
        // Backing up stops here. For '+' this lies after the first unit, which has to stay
        // matched.
        const std::size_t least = at;
        while (passUnit(item, at) && item.repetition != '?') continue;
        // Gives back one unit at a time until the rest fits: for a*ab on "aab" the run first takes
        // both a's, "ab" fails at 2, and backing up to 1 succeeds.
        for (; !matches(index + 1, at); at -= unitBefore(at).size()) {
            if (at <= least) return false;
        }
        return true;
    }

    bool pass(const Item& item, std::size_t& at) {
        switch (item.kind) {
            case Kind::units: return passUnit(item, at);
            case Kind::beginCapture: captures[item.capture].begin = at; return true;
            case Kind::endCapture: captures[item.capture].end = at; return true;
            case Kind::endOfText: return at == text_.size();
            case Kind::frontier:
                // Looks at both sides of `at` without moving it: %f[%w] holds at 0 in "a b", since
                // byte 0 is no letter or digit and 'a' is.
                return !item.set.contains(unitBefore(at)) && item.set.contains(pattern_.unitAt(text_, at));
            case Kind::balanced: return passBalanced(item, at);
            case Kind::sameAsCapture: return passCopy(captures[item.capture], at);
        }
        return false;
    }

    bool passBalanced(const Item& item, std::size_t& at) {
        if (takeUnit(at) != item.opener) return false;
        for (std::size_t depth = 1; at < text_.size(); spend(1)) {
            const std::string_view unit = takeUnit(at);
            // The closer is tested before the opener, so that a pair of equal units, as in %b"",
            // ends at the second one. For %b() on "(a(b)c)" the depth runs 1, 2, 1, 0.
            if (unit != item.closer) {
                depth += unit == item.opener;
            } else if (--depth == 0) {
                return true;
            }
        }
        return false;
    }

    // Both bounds are set by now, because the parser refuses a reference to a capture that is
    // still open.
    bool passCopy(const Capture& capture, std::size_t& at) {
        const std::string_view copy = text_.substr(capture.begin, capture.end - capture.begin);
        spend(copy.size());
        if (capture.isPosition || !text_.substr(at).starts_with(copy)) return false;
        at += copy.size();
        return true;
    }

    std::string_view takeUnit(std::size_t& at) const {
        const std::string_view unit = pattern_.unitAt(text_, at);
        at += unit.size();
        return unit;
    }

    // Work adds up over all starts of one find, so many short failures reach the checkpoint as
    // surely as one long one.
    void spend(std::size_t work) {
        work_ += work;
        if (work_ < workBetweenCheckpoints) return;
        work_ = 0;
        checkpoint_();
    }

    const Pattern& pattern_;
    const std::vector<Item>& items_;
    std::string_view text_;
    const std::function<void()>& checkpoint_;
    std::size_t work_ = 0;
};

std::optional<std::vector<Capture>> Pattern::find(std::string_view text, std::size_t from,
                                                  const std::function<void()>& checkpoint) const {
    Search search(*this, text, checkpoint);
    for (std::size_t at = from;; at += unitAt(text, at).size()) {
        search.captures[0].begin = at;
        if (search.matches(0, at)) return std::move(search.captures);
        // The end of the text is itself tried as a start, so x* on "" gives an empty match at 0.
        // `from` must not lie beyond the end, since the loop stops only on reaching it exactly.
        if (isAnchored_ || at == text.size()) return std::nullopt;
    }
}

}  // namespace brimlake
