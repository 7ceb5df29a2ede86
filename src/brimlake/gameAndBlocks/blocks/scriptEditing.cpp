/*
 * Edits scripts, which are flat lists of blocks where nesting exists only through opener, inner
 * and closer types. Spans are worked out by counting depth: an event's span runs to the next
 * event, an opener's to its closer. The free functions return a changed copy and leave the
 * caller's script alone. BlockMove splits a script into the carried span and the rows among which
 * it can be dropped.
 */
#include "brimlake/gameAndBlocks/blocks/scriptEditing.h"

#include <algorithm>

#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"

namespace brimlake {
namespace {

int depthChange(const BlockRecord& record) {
    const NestFlag flag = nestFlag(record.type);
    return flag == NestFlag::opener ? 1 : flag == NestFlag::closer ? -1 : 0;
}

// A nest never reaches across an event.
std::optional<std::size_t> closerOf(const Script& script, std::size_t opener) {
    // Starts at 1 for the opener itself. For opener, opener, closer, closer the depth goes 2, 1,
    // 0, so the last row is found. Reaching an event or the end first means that the nest is never
    // closed.
    int depth = 1;
    for (std::size_t i = opener + 1; i < script.size() && !isEvent(script[i].type); ++i) {
        depth += depthChange(script[i]);
        if (depth == 0) return i;
    }
    return std::nullopt;
}

// The nearest block above that opens, or with `else` divides, the nest in which this one stands.
const BlockRecord* branchAbove(const Script& script, std::size_t index, bool countsElse) {
    int depth = 0;
    // The test comes before the decrement, so row 0 is visited and the unsigned index is never
    // used after wrapping.
    for (std::size_t i = index; i-- > 0 && !isEvent(script[i].type);) {
        depth += depthChange(script[i]);
        const bool divides = countsElse && depth == 0 && nestFlag(script[i].type) == NestFlag::inner;
        // Going upwards, closers count down and openers up, so finished nests cancel out and 1
        // marks the first opener still open. An inner block at depth 0 belongs to this same nest.
        if (depth == 1 || divides) return &script[i];
    }
    return nullptr;
}

bool isElseOfAnIf(const Script& script, std::size_t index) {
    const BlockRecord* branch = branchAbove(script, index, true);
    // A second `else` finds the first one as its branch, which is not an `if`, so it is not
    // accepted.
    return branch && (branch->type == "if" || branch->type == "ifElse (2)");
}

// Like `spanEnd`, but an event stands alone.
std::size_t nestEnd(const Script& script, std::size_t index) {
    if (nestFlag(script[index].type) != NestFlag::opener) return index + 1;
    // An opener without a closer counts as a single row.
    return closerOf(script, index).value_or(index) + 1;
}

// The first row belongs to an event.
std::size_t highestPlace(const BlockRecord& block) {
    return isEvent(block.type) ? 0 : 1;
}

// Gives the right alternative with nothing chosen. Variables and arrays need the stored name of a
// list, here the global one, in place of the kind's name.
Parameter emptyParameter(PartKind kind) {
    switch (kind) {
        case PartKind::cell: return Formula{};
        case PartKind::variables: return Selector{.kind = "globalVariable"};
        case PartKind::arrays: return Selector{.kind = "globalArray"};
        default: return Selector{.kind = kindName(kind)};
    }
}

}  // namespace

std::size_t spanEnd(const Script& script, std::size_t index) {
    if (!isEvent(script[index].type)) return nestEnd(script, index);
    std::size_t end = index + 1;
    while (end < script.size() && !isEvent(script[end].type)) ++end;
    return end;
}

Script spanAt(const Script& script, std::size_t index) {
    return Script(script.begin() + index, script.begin() + spanEnd(script, index));
}

// Decides from a block's surroundings how it may be handled. Unknown types and parts of broken
// nests can only be deleted, while an intact `else` or closer goes with its opener.
Handling handlingOf(const Script& script, std::size_t index) {
    const BlockLayout* layout = findLayout(script[index].type);
    if (!layout) return Handling::deleteOnly;
    switch (layout->nest) {
        case NestFlag::plain: break;
        case NestFlag::opener: return closerOf(script, index) ? Handling::free : Handling::deleteOnly;
        case NestFlag::inner: return isElseOfAnIf(script, index) ? Handling::withOpener : Handling::deleteOnly;
        case NestFlag::closer: return branchAbove(script, index, false) ? Handling::withOpener : Handling::deleteOnly;
    }
    return Handling::free;
}

Script withoutSpan(Script script, std::size_t index) {
    script.erase(script.begin() + index, script.begin() + spanEnd(script, index));
    return script;
}

Script withSpanSwitched(Script script, std::size_t index) {
    // The first block decides for the whole span, so on, off, on becomes off throughout.
    const bool isOn = !script[index].isOn;
    for (std::size_t i = index, end = spanEnd(script, index); i < end; ++i) script[i].isOn = isOn;
    return script;
}

Script withInserted(Script script, std::size_t index, const Script& blocks) {
    script.insert(script.begin() + index, blocks.begin(), blocks.end());
    return script;
}

// Marks go by row, so there must be at least as many as blocks. Nests are not completed here: an
// opener marked alone leaves its closer behind.
Script withoutMarked(const Script& script, const Marks& marks) {
    Script kept;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (!marks[i]) kept.push_back(script[i]);
    }
    return kept;
}

Script withMarkedSwitched(Script script, const Marks& marks) {
    for (std::size_t i = 0; i < script.size(); ++i) {
        // Flips each marked block by itself, unlike withSpanSwitched(), so mixed states stay
        // mixed.
        if (marks[i]) script[i].isOn = !script[i].isOn;
    }
    return script;
}

std::size_t insertionPoint(const Script& script, std::size_t from, const BlockRecord& block) {
    // Keeps ordinary blocks below row 0, but the script's size has the last word: in an empty
    // script the result is 0.
    const std::size_t wanted = std::min(std::max(from, highestPlace(block)), script.size());
    std::size_t index = 0;
    while (index < wanted) index = nestEnd(script, index);
    // The walk steps over whole nests, so this is the first place at or after the wanted one that
    // splits no nest. For event, opener, plain, closer and a wanted row of 2, it goes 0, 1, 4.
    return index;
}

// Adds the blocks only where a single place is possible, and otherwise returns nullopt. The list
// of blocks must not be empty, as its front is read.
std::optional<Script> withAddedAtOnce(const Script& script, const Script& blocks) {
    if (isEvent(blocks.front().type)) return script.empty() ? std::optional(blocks) : std::nullopt;
    if (script.size() > 1) return std::nullopt;
    // An empty script first gets a "start" event, so that the blocks have an event above them.
    return withInserted(script.empty() ? Script{{.type = "start"}} : script, 1, blocks);
}

BlockRecord withEveryParameter(BlockRecord record) {
    const BlockLayout* layout = findLayout(record.type);
    if (!layout) return record;
    for (std::size_t i = 0; i < layout->parameters.size(); ++i) {
        const Parameter empty = emptyParameter(layout->parameters[i].kind);
        // Missing parameters are appended one by one, so the index never passes the size and the
        // next line can read it. Parameters beyond the layout are kept.
        if (i == record.params.size()) record.params.push_back(empty);
        // Compares only which alternative is held. A selector where a formula belongs is replaced,
        // but one of the right sort keeps its value.
        if (record.params[i].index() != empty.index()) record.params[i] = empty;
    }
    return record;
}

// The index stays valid for the shortened script: it now marks the gap from which the span was
// taken.
BlockMove BlockMove::ofSpan(const Script& script, std::size_t index) {
    return {withoutSpan(script, index), index, spanAt(script, index)};
}

BlockMove::BlockMove(Script others, std::size_t index, Script carried)
    : others_(std::move(others)), carried_(std::move(carried)) {
    // A carried event must not land inside a nest, so nests fold into one row each. For other
    // blocks each remaining block is a row.
    const bool foldsNests = isEvent(head().type);
    for (std::size_t i = 0; i < others_.size(); i = foldsNests ? nestEnd(others_, i) : i + 1) {
        rowStarts_.push_back(i);
        // Counts the rows that start before the gap. With event, opener, plain, closer, event and
        // index 4, folded rows start at 0, 1 and 4, and the place is 2.
        if (i < index) ++place_;
    }
}

// Gives one block per row, so a folded nest is represented by its opener alone.
Script BlockMove::rows() const {
    Script rows;
    for (const std::size_t start : rowStarts_) rows.push_back(others_[start]);
    return rows;
}

// An event can rise to row 0, other blocks only to row 1, below the first event.
bool BlockMove::canRise() const {
    return place_ > highestPlace(head());
}

}  // namespace brimlake
