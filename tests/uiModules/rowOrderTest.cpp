/*
 * Checks how rows of a list are reordered and laid out, with each list written as a short string.
 * statesOf turns a sketch into row states, which go to reorderTarget for a drag and to rowTops for
 * the positions.
 */
#include "brimlake/uiModules/listScreen/rowOrder.h"

#include <gmock/gmock.h>

#include <string>

namespace brimlake {
namespace {

// B is the background, O an open header, C a closed one, "." a hidden row and any other letter a shown one.
RowStates statesOf(const std::string& sketch) {
    RowStates rows;
    for (const char row : sketch) {
        const bool isHeader = row == 'O' || row == 'C';
        // A hidden row is still an entry; only its last flag sets it apart.
        rows.push_back({row == 'B' ? RowKind::background
                        : isHeader ? RowKind::header
                                   : RowKind::entry,
                        row == 'C', row == '.'});
    }
    return rows;
}

TEST(RowOrder, ADraggedRowPassesOneShownNeighbour) {
    const struct {
        std::string before;
        Direction direction;
        std::string after;
    } cases[] = {
        {"ax", Direction::up, "xa"},           {"xa", Direction::up, "xa"},
        {"Bxa", Direction::up, "Bxa"},         {"Bax", Direction::down, "Bax"},
        {"BxOa", Direction::down, "BOxa"},     {"BxC..Oa", Direction::down, "BC..xOa"},
        {"BxC..a", Direction::down, "BC..xa"}, {"BxC...", Direction::down, "BC..x."},
        {"BC.x.", Direction::down, "BC.x."},   {"BC..Ox", Direction::up, "BC..xO"},
        {"BC..xO", Direction::up, "BxC..O"},
    };
    for (const auto& [before, direction, after] : cases) {
        std::vector<char> rows(before.begin(), before.end());
        const std::size_t from = before.find('x');
        // No target means the row stays put. The target is the index after the move: in "BxC..Oa"
        // the x goes from 1 to 4, giving "BC..xOa".
        moveElement(rows, from, reorderTarget(statesOf(before), from, direction).value_or(from));
        EXPECT_EQ(std::string(rows.begin(), rows.end()), after) << before;
    }
}

TEST(RowOrder, HeadersTakeHalfARowAndHiddenRowsNothing) {
    // The extra last value is the total height: 1.5 for the background, 1 for each shown entry and
    // 0.5 for each header make 4.5.
    EXPECT_THAT(rowTops(statesOf("BaC..Ob")), testing::ElementsAre(0, 1.5, 2.5, 3, 3, 3, 3.5, 4.5));
}

}  // namespace
}  // namespace brimlake
