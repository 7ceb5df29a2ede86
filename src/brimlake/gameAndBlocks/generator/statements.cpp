/*
 * Builds Lua text as a stack of nests, with an outermost one that never closes. Added lines
 * collect in the innermost body; a divider or closer folds that body into the finished part, and
 * closing hands the whole nest to its parent as one piece. Weights travel with the text, so long
 * runs and deep nests can be moved into local functions on the way.
 */
#include "brimlake/gameAndBlocks/generator/statements.h"

#include <utility>

namespace brimlake {
namespace {

// A jump reaches 32,767 instructions.
constexpr std::size_t heaviestBody = 8000;
// A loop takes up to five of a function's 200 locals.
constexpr std::size_t deepestNestInOneFunction = 30;
// The interpreter gives up at 200 levels. Going on would only copy the text once more for each level.
constexpr std::size_t deepestNest = 250;

}  // namespace

void Statements::Piece::append(const Piece& other) {
    lua += other.lua;
    weight += other.weight;
}

Statements::Piece Statements::line(std::string lua) {
    const std::size_t weight = lua.size() + 1;
    return {std::move(lua) + "\n", weight};
}

// The body's weight no longer counts outside, so the piece costs its parent just the 25 characters
// of the head.
Statements::Piece Statements::asFunction(const Piece& piece) {
    const std::string head = "do local function part()\n";
    return {head + piece.lua + "end part() end\n", head.size()};
}

// Three pieces of 3000 make runs of 6000 and 3000; both are wrapped and weigh 50 together. The
// recursion repeats this until one run fits.
Statements::Piece Statements::joined(std::vector<Piece> pieces) {
    std::vector<Piece> runs(1);
    for (const Piece& piece : pieces) {
        if (runs.back().weight > 0 && runs.back().weight + piece.weight > heaviestBody) runs.emplace_back();
        runs.back().append(piece);
    }
    if (runs.size() == 1 && runs[0].weight <= heaviestBody) return std::move(runs[0]);
    for (Piece& run : runs) run = asFunction(run);
    return joined(std::move(runs));
}

void Statements::add(std::string statement) {
    nests_.back().body.push_back(line(std::move(statement)));
}

void Statements::open(const std::string& head) {
    if (nests_.size() > deepestNest) return add(head);
    nests_.push_back({head, line(head)});
}

void Statements::divide(const std::string& divider) {
    Nest& nest = nests_.back();
    nest.done.append(joined(std::exchange(nest.body, {})));
    nest.done.append(line(divider));
}

void Statements::close(const std::string& tail) {
    close(tail, nests_.back().head);
}

void Statements::close(const std::string& tail, const std::string& head) {
    divide(tail);
    if (nests_.size() == 1) return;
    Piece whole = std::move(nests_.back().done);
    // The finished part still begins with the opening head, so its length marks what to replace.
    whole.lua.replace(0, nests_.back().head.size(), head);
    nests_.pop_back();
    nests_.back().body.push_back(nests_.size() % deepestNestInOneFunction == 0 ? asFunction(whole) : whole);
}

std::string_view Statements::innermostHead() const {
    return nests_.back().head;
}

std::string Statements::finish() {
    std::string lua;
    // Nests left open are written outermost first, without an end.
    for (Nest& nest : std::exchange(nests_, std::vector<Nest>(1)))
        lua += nest.done.lua + joined(std::move(nest.body)).lua;
    return lua;
}

}  // namespace brimlake
