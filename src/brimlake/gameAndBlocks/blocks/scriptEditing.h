// The rules by which a script is edited, apart from how it looks. Indices count from zero.
//
// A file written elsewhere may hold half a nest or a type that the catalogue lacks. Such a block stands for itself
// alone: it cannot be moved, and deleting it takes nothing with it.
#pragma once

#include "brimlake/modules/records.h"

namespace brimlake {

// One past the last block that goes wherever this one goes: an event's script, an opener's nest, or the block itself.
std::size_t spanEnd(const Script& script, std::size_t index);
// The block and those that go with it.
Script spanAt(const Script& script, std::size_t index);

enum class Handling {
    free,        // dragged, copied, switched and deleted, with its span
    withOpener,  // a closer, or the `else` of an `if`
    deleteOnly,  // half a nest, or an unknown type
};

Handling handlingOf(const Script& script, std::size_t index);

Script withoutSpan(Script script, std::size_t index);
// The whole span takes the opposite of its first block's state.
Script withSpanSwitched(Script script, std::size_t index);
Script withInserted(Script script, std::size_t index, const Script& blocks);

// One for each block.
using Marks = std::vector<bool>;

Script withoutMarked(const Script& script, const Marks& marks);
// Each marked block takes the opposite of its own state.
Script withMarkedSwitched(Script script, const Marks& marks);

// The first place from `from` on that is in no nest, and where this block may stand.
std::size_t insertionPoint(const Script& script, std::size_t from, const BlockRecord& block);

// The script with the new blocks in it, when it is so short that there is no place to choose.
std::optional<Script> withAddedAtOnce(const Script& script, const Script& blocks);

// Gives each cell of the block's layout a parameter of its form, keeping those that already have it.
BlockRecord withEveryParameter(BlockRecord record);

// Blocks on their way to a place in a script. The script itself is not touched until the caller stores `result`.
class BlockMove {
public:
    // Of a block that stands in the script, with its span.
    static BlockMove ofSpan(const Script& script, std::size_t index);
    // Of new blocks, starting before `index`.
    BlockMove(Script others, std::size_t index, Script carried);

    const BlockRecord& head() const { return carried_.front(); }
    // The blocks that the head can pass. For an event each nest is folded into its opener, so it never lands in one.
    Script rows() const;
    // How many of those rows lie above the head.
    std::size_t place() const { return place_; }

    bool canRise() const;
    bool canSink() const { return place_ < rowStarts_.size(); }
    void rise() { --place_; }
    void sink() { ++place_; }

    Script result() const { return withInserted(others_, resultIndex(), carried_); }
    // The head's index in `result`.
    std::size_t resultIndex() const { return canSink() ? rowStarts_[place_] : others_.size(); }

private:
    Script others_;
    Script carried_;
    std::vector<std::size_t> rowStarts_;
    std::size_t place_ = 0;
};

}  // namespace brimlake
