// The rules of a list's order, apart from its pixels: what a group holds, where rows rest and where a dragged row goes.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace brimlake {

enum class RowKind {
    entry,
    background,  // the first row of an object list, which never moves and has a caption under it
    header,      // heads the entries after it, up to the next header
};

struct RowState {
    RowKind kind = RowKind::entry;
    bool isClosed = false;  // headers only
    // Not derived from the header: a row added to a closed group stays in sight until the list is opened again.
    bool isHidden = false;
};

using RowStates = std::vector<RowState>;

enum class Direction { up, down };

// Heights and places are in units of an entry row's height.
double rowHeightOf(RowKind kind);
// The top edge of every row, and then the bottom edge of the list. Hidden rows take no space.
std::vector<double> rowTops(const RowStates& rows);

void setGroupHidden(RowStates& rows, std::size_t header, bool hidden);

// Where a dragged row is after it has passed its nearest shown neighbour. Nothing when it has none to pass.
std::optional<std::size_t> reorderTarget(const RowStates& rows, std::size_t from, Direction direction);

// A row dropped here vanishes into the group.
bool liesInClosedGroup(const RowStates& rows, std::size_t index);

template <typename Element>
void moveElement(std::vector<Element>& elements, std::size_t from, std::size_t to) {
    const auto first = elements.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

}  // namespace brimlake
