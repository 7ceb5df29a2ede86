// The rows of a list in a scroll view, with their taps, ticks and dragging. It knows nothing of files: its owner
// changes those and then shows the new items.
#pragma once

#include "brimlake/uiModules/listScreen/listRow.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/time/transitions.h"

namespace brimlake {

// Rows are named by their zero-based position.
using RowIndices = std::vector<std::size_t>;

struct Reordering {
    // Runs before the rows change places, and keeps them from it by throwing. Without it no row can be lifted.
    std::function<void(std::size_t from, std::size_t to)> step;
    Action dropped;
    bool jumpsToFinger = true;  // when lifted, before the finger has moved
    bool passesManyRowsAtOnce = false;
    Easing easing = Easing::inOutQuad;
};

struct RowListOptions {
    bool withHandles = false;
    double rowSlop = listSlop;
    double menuIconSlop = anyMoveSlop;
    // Runs once for each framed row, when it first comes into view.
    std::function<void(std::size_t, ListRow&)> fillFrame;
    std::function<void(std::size_t)> tapped;
    std::function<void(std::size_t)> menuTapped;
    Reordering reordering;
};

// For work on a list's files: `reload` shows what they hold afterwards, also when the work has failed half way.
void thenEvenOnFailure(const Action& work, const Action& reload);

// Keep it with `content`, which lies at the top of `scroll`.
class RowList {
public:
    RowList(Ref<ScrollView> scroll, Ref<Group> content, RowListOptions options);

    // An item whose key is on show already keeps its row.
    void show(const std::vector<ListItem>& items);

    std::size_t size() const { return rows_.size(); }
    const ListRow& row(std::size_t index) const { return *rows_[index].view; }
    // Where a row's menu begins, on the stage.
    double menuTop(std::size_t index) const;
    bool isDragging() const { return isDragging_; }

    void setMode(RowMode mode);
    RowIndices ticked() const;
    bool areAllTicked() const { return ticked() == tickable(); }
    void tickAll(bool ticked);

private:
    struct Row {
        ListRow* view;  // lives with its own display group
        double restingY = 0;
        bool isFilled = false;
    };

    Row makeRow(const ListItem& item);
    void listenToGround(ListRow& view);
    std::size_t indexOf(const ListRow& view) const;
    RowIndices tickable() const;
    void revealOrphans(const std::vector<ListItem>& items);

    void findRestingPlaces();
    void layOut();
    void fillFramesInView();

    void lift(ListRow& view, Point finger);
    void drag(ListRow& view, Point finger);
    bool step(ListRow& view);
    void drop(ListRow& view);

    Ref<ScrollView> scroll_;
    Ref<Group> content_;
    RowListOptions options_;
    std::vector<Row> rows_;
    RowStates states_;  // parallel to `rows_`
    RowMode mode_ = RowMode::normal;
    bool isDragging_ = false;
};

}  // namespace brimlake
