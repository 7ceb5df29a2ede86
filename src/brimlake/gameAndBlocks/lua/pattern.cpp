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
constexpr std::size_t workBetweenCheckpoints = 100'000;

unsigned char byteOf(char c) {
    return static_cast<unsigned char>(c);
}

// Pairs of first and last bytes, whatever the locale.
std::optional<std::string_view> classRanges(char letter) {
    using namespace std::string_view_literals;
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

class Pattern::Parser {
public:
    Parser(Pattern& pattern, std::string_view source) : pattern_(pattern), rest_(source) {}

    void parse() {
        if (rest_.size() > longestPattern) refuse("too long");
        pattern_.isAnchored_ = skip("^");
        while (!rest_.empty()) pattern_.items_.push_back(item());
        if (!open_.empty()) refuse("unfinished capture");
    }

private:
    Item item() {
        if (skip("(")) return beginCapture();
        if (skip(")")) return endCapture();
        if (rest_ == "$" && skip("$")) return {Kind::endOfText};
        if (skip("%b")) return {.kind = Kind::balanced, .opener = take(), .closer = take()};
        if (skip("%f")) {
            if (!skip("[")) refuse("missing '[' after '%f'");
            return {Kind::frontier, bracketSet()};
        }
        if (rest_.size() > 1 && rest_[0] == '%' && rest_[1] >= '0' && rest_[1] <= '9') return sameAsCapture();

        Item bytes{Kind::bytes, singleByte()};
        if (!rest_.empty() && std::string_view("*+-?").find(rest_[0]) != std::string_view::npos) {
            bytes.repetition = take();
            if (++repetitions_ > mostRepetitions) refuse("too complex");
        }
        return bytes;
    }

    Item beginCapture() {
        if (pattern_.captures_.size() > mostCaptures) refuse("too many captures");
        open_.push_back(pattern_.captures_.size());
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
        const auto number = static_cast<std::size_t>(take() - '0');
        if (number == 0 || number >= pattern_.captures_.size() || std::ranges::count(open_, number) > 0) {
            refuse("invalid capture index");
        }
        return {.kind = Kind::sameAsCapture, .capture = number};
    }

    ByteSet singleByte() {
        if (skip(".")) return ByteSet().set();
        if (skip("[")) return bracketSet();
        if (skip("%")) return escaped(take());
        return ByteSet().set(byteOf(take()));
    }

    // The first member may be a "]".
    ByteSet bracketSet() {
        const bool isComplement = skip("^");
        ByteSet set;
        do {
            const char first = take();
            if (first == '%') {
                set |= escaped(take());
            } else if (rest_.size() > 1 && rest_[1] != ']' && skip("-")) {
                set |= range(first, take());
            } else {
                set.set(byteOf(first));
            }
        } while (!skip("]"));
        return isComplement ? ~set : set;
    }

    static ByteSet escaped(char c) {
        const bool isCapital = c >= 'A' && c <= 'Z';
        const auto ranges = classRanges(isCapital ? static_cast<char>(c - 'A' + 'a') : c);
        if (!ranges) return ByteSet().set(byteOf(c));
        ByteSet set;
        for (std::size_t at = 0; at < ranges->size(); at += 2) set |= range((*ranges)[at], (*ranges)[at + 1]);
        return isCapital ? ~set : set;
    }

    static ByteSet range(char first, char last) {
        ByteSet set;
        for (unsigned byte = byteOf(first); byte <= byteOf(last); ++byte) set.set(byte);
        return set;
    }

    bool skip(std::string_view start) {
        if (!rest_.starts_with(start)) return false;
        rest_.remove_prefix(start.size());
        return true;
    }

    char take() {
        if (rest_.empty()) refuse("ends too early");
        const char first = rest_[0];
        rest_.remove_prefix(1);
        return first;
    }

    Pattern& pattern_;
    std::string_view rest_;
    std::vector<std::size_t> open_;
    int repetitions_ = 0;
};

// A pattern has no alternatives, so a successful match passes every item and nothing needs undoing on the way back.
class Pattern::Search {
public:
    Search(const Pattern& pattern, std::string_view text, const std::function<void()>& checkpoint)
        : captures(pattern.captures_), items_(pattern.items_), text_(text), checkpoint_(checkpoint) {}

    bool matches(std::size_t index, std::size_t at) {
        for (; index < items_.size(); ++index) {
            spend(1);
            if (items_[index].repetition) return matchesRepeated(index, at);
            if (!pass(items_[index], at)) return false;
        }
        captures[0].end = at;
        return true;
    }

    std::vector<Capture> captures;

private:
    bool accepts(const Item& item, std::size_t at) const { return at < text_.size() && item.set[byteOf(text_[at])]; }

    bool matchesRepeated(std::size_t index, std::size_t at) {
        const Item& item = items_[index];
        if (item.repetition == '-') {
            while (!matches(index + 1, at)) {
                if (!accepts(item, at++)) return false;
            }
            return true;
        }
        const std::size_t least = item.repetition == '+' ? 1 : 0;
        const std::size_t most = item.repetition == '?' ? 1 : text_.size();
        std::size_t count = 0;
        for (; count < most && accepts(item, at + count); ++count) spend(1);
        for (++count; count-- > least;) {
            if (matches(index + 1, at + count)) return true;
        }
        return false;
    }

    bool pass(const Item& item, std::size_t& at) {
        switch (item.kind) {
            case Kind::bytes: return accepts(item, at++);
            case Kind::beginCapture: captures[item.capture].begin = at; return true;
            case Kind::endCapture: captures[item.capture].end = at; return true;
            case Kind::endOfText: return at == text_.size();
            case Kind::frontier: return !item.set[at > 0 ? byteAt(at - 1) : 0] && item.set[byteAt(at)];
            case Kind::balanced: return passBalanced(item, at);
            case Kind::sameAsCapture: return passCopy(captures[item.capture], at);
        }
        return false;
    }

    bool passBalanced(const Item& item, std::size_t& at) {
        if (at >= text_.size() || text_[at++] != item.opener) return false;
        for (std::size_t depth = 1; at < text_.size(); spend(1)) {
            const char c = text_[at++];
            if (c != item.closer) {
                depth += c == item.opener;
            } else if (--depth == 0) {
                return true;
            }
        }
        return false;
    }

    bool passCopy(const Capture& capture, std::size_t& at) {
        const std::string_view copy = text_.substr(capture.begin, capture.end - capture.begin);
        spend(copy.size());
        if (capture.isPosition || !text_.substr(at).starts_with(copy)) return false;
        at += copy.size();
        return true;
    }

    unsigned char byteAt(std::size_t at) const { return at < text_.size() ? byteOf(text_[at]) : 0; }

    void spend(std::size_t work) {
        work_ += work;
        if (work_ < workBetweenCheckpoints) return;
        work_ = 0;
        checkpoint_();
    }

    const std::vector<Item>& items_;
    std::string_view text_;
    const std::function<void()>& checkpoint_;
    std::size_t work_ = 0;
};

Pattern::Pattern(std::string_view source) {
    Parser(*this, source).parse();
}

std::optional<std::vector<Capture>> Pattern::find(std::string_view text, std::size_t from,
                                                  const std::function<void()>& checkpoint) const {
    Search search(*this, text, checkpoint);
    for (std::size_t at = from; at <= (isAnchored_ ? from : text.size()); ++at) {
        search.captures[0].begin = at;
        if (search.matches(0, at)) return std::move(search.captures);
    }
    return std::nullopt;
}

}  // namespace brimlake
