/*
 * Walks UTF-8 text one character at a time, without checking that it is valid. endOfCharacter()
 * defines what a character is, and counting, cutting and skipping all step by it, so they agree on
 * broken text too. Long walks report to a Pauses object, and an exception from the pause ends the
 * walk.
 */
#include "platform/core/utf8.h"

namespace brimlake::utf8 {

namespace {

constexpr std::size_t bytesBetweenPauses = 1 << 20;

// Calls the pause each time that the position has gone `bytesBetweenPauses` further.
class Pauses {
public:
    explicit Pauses(const Pause& pause, std::size_t from) : pause_(pause), next_(from + bytesBetweenPauses) {}

    void at(std::size_t position) {
        if (position < next_ || !pause_) return;
        pause_();
        next_ = position + bytesBetweenPauses;
    }

private:
    const Pause& pause_;
    std::size_t next_;
};

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where the character that begins at `start` ends.
std::size_t endOfCharacter(std::string_view text, std::size_t start) {
    const auto lead = static_cast<unsigned char>(text[start]);
    // The lead byte sets the most that a character may take, and the loop stops early at a byte
    // that is no continuation. E2 82 41 is thus two characters: the cut-off E2 82, then 41.
    const std::size_t limit = start + (lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1);
    std::size_t end = start + 1;
    while (end < limit && end < text.size() && isContinuation(text[end])) ++end;
    return end;
}

std::size_t skip(std::string_view text, std::size_t from, std::size_t characters, const Pause& pause) {
    Pauses pauses(pause, from);
    for (; characters > 0 && from < text.size(); --characters) {
        from = endOfCharacter(text, from);
        pauses.at(from);
    }
    return from;
}

}  // namespace

std::size_t length(std::string_view text, const Pause& pause) {
    std::size_t count = 0;
    Pauses pauses(pause, 0);
    for (std::size_t at = 0; at < text.size(); at = endOfCharacter(text, at)) {
        ++count;
        pauses.at(at);
    }
    return count;
}

std::string_view substring(std::string_view text, std::size_t first, std::size_t count, const Pause& pause) {
    const std::size_t start = skip(text, 0, first, pause);
    // The second walk starts where the first ended, and a count of npos simply runs to the end of
    // the text.
    return text.substr(start, skip(text, start, count, pause) - start);
}

std::string_view prefixWithin(std::string_view text, std::size_t bytes) {
    // With 3 bytes allowed, "a€" gives "a", as the euro sign would end at byte 4.
    std::size_t end = 0;
    while (end < text.size() && endOfCharacter(text, end) <= bytes) end = endOfCharacter(text, end);
    return text.substr(0, end);
}

}  // namespace brimlake::utf8
