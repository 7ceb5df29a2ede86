/*
 * Works out where rows lie and where a dragged one goes from a list of row states alone, in entry
 * heights instead of pixels. Hidden rows take no space and are skipped as neighbours, and a group
 * runs from its header to the next header or the end.
 */
#include "brimlake/uiModules/listScreen/rowOrder.h"

namespace brimlake {
namespace {

constexpr double captionHeight = 0.5;

std::optional<std::size_t> targetAbove(const RowStates& rows, std::size_t from) {
    // The background row stops the search, so a dragged row cannot pass above it.
    for (std::size_t index = from; index-- > 0;) {
        if (rows[index].kind == RowKind::background) break;
        if (!rows[index].isHidden) return index;
    }
    return std::nullopt;
}

// For a dragged row 0, a closed header 1, hidden rows 2 and 3 and an entry 4, the target grows
// from 1 to 3, just past the group.
std::optional<std::size_t> targetBelow(const RowStates& rows, std::size_t from) {
    std::size_t target = from + 1;
    while (target < rows.size() && rows[target].isHidden) ++target;
    if (target == rows.size()) return std::nullopt;
    // A closed header is passed together with its hidden rows, except for the very last row of the list.
    while (target + 2 < rows.size() && rows[target + 1].isHidden) ++target;
    return target;
}

}  // namespace

double rowHeightOf(RowKind kind) {
    return kind == RowKind::header ? 0.5 : 1;
}

std::vector<double> rowTops(const RowStates& rows) {
    std::vector<double> tops{0};
    for (const RowState& row : rows) {
        const double height = rowHeightOf(row.kind) + (row.kind == RowKind::background ? captionHeight : 0);
        tops.push_back(tops.back() + (row.isHidden ? 0 : height));
    }
    return tops;
}

void setGroupHidden(RowStates& rows, std::size_t header, bool hidden) {
    for (std::size_t index = header + 1; index < rows.size() && rows[index].kind != RowKind::header; ++index) {
        rows[index].isHidden = hidden;
    }
}

std::optional<std::size_t> reorderTarget(const RowStates& rows, std::size_t from, Direction direction) {
    return direction == Direction::up ? targetAbove(rows, from) : targetBelow(rows, from);
}

// The row directly above decides: it is hidden, or is itself a closed header.
bool liesInClosedGroup(const RowStates& rows, std::size_t index) {
    return index > 0 && (rows[index - 1].isHidden || rows[index - 1].isClosed);
}

}  // namespace brimlake
