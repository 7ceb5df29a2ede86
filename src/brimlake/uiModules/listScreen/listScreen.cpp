/*
 * Drives a screen that lists items: it reads them through the subclass, shows them as rows, and
 * turns taps, menus and top bar icons into opening, copying, removing and renaming. `items_` and
 * the row list share positions, so an index from a row event is used directly on `items_` and
 * handed to the subclass. `mode_` decides what a tap, the back icon and the check icon mean.
 * Copies, removals and renames run through `change`, which reads the items again, so indices must
 * not be kept across it.
 */
#include "brimlake/uiModules/listScreen/listScreen.h"

#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/modules/notices.h"
#include "brimlake/uiModules/names.h"
#include "brimlake/uiModules/roundButtons.h"
#include "platform/engine.h"
#include "words/common.h"

namespace brimlake {
namespace {

constexpr double rowBuildingPeriodMs = 5;

void showToast(const CountedToast& toast, std::size_t count) {
    funsP::toast(app.words.filled(count == 1 ? toast.one : toast.several, "count", std::to_string(count)));
}

}  // namespace

// The bar and the row list are built from `options_`, since `options` has been moved from by then;
// `options_` must therefore stay declared before `bar_` and `rows_`.
ListScreen::ListScreen(Screen screen, ListScreenOptions options)
    : screen_(std::move(screen)),
      options_(std::move(options)),
      bar_(topBar(screen_.chrome, {.title = options_.title,
                                   .menu = [this] { showTopMenu(); },
                                   .check = [this] { confirmTicks(); },
                                   .back = [this](BackSource source) { back(source); }})),
      rows_(scrollViewBelow(bar_, screen_), screen_.content, rowOptions()) {
    if (options_.deadEdge > 0) {
        const auto edge = screen_.chrome->add<Rect>(options_.deadEdge, contentHeight, Color::clear());
        edge->setAnchor(1, 0);
        edge->setPosition(contentWidth, bar_.height());
        swallowTouches(edge);
    }
    addButton(screen_.chrome, [this] {
        if (mode_ == ListMode::back) add();
    });
    if (!options_.reopen) return;
    runButton(screen_.chrome, [this] {
        if (mode_ == ListMode::back) screen_.leaveTo([this] { scene_run_game(options_.reopen); });
    });
}

RowListOptions ListScreen::rowOptions() {
    return {.withHandles = options_.reordering.step != nullptr,
            .menuIconSlop = options_.menuIconSlop,
            .fillFrame = [this](std::size_t index, ListRow& row) { showThumbnail(*row.frame, thumbnail(index)); },
            .tapped = [this](std::size_t index) { tap(index); },
            .menuTapped = [this](std::size_t index) { showRowMenu(index); },
            .reordering = reordering()};
}

// Wraps the subclass's step so that `items_` follows each move. The subclass goes first: if it
// throws, `items_` keeps its order and still matches the rows. An empty step is passed on empty,
// because a wrapper would look like a list that can be reordered.
Reordering ListScreen::reordering() {
    Reordering result = options_.reordering;
    if (!result.step) return result;
    result.step = [this](std::size_t from, std::size_t to) {
        options_.reordering.step(from, to);
        moveElement(items_, from, to);
    };
    return result;
}

void ListScreen::reload() {
    items_ = readItems();
    showRows(items_.size());
}

// Reads the items at once but adds their rows one per timer tick. With three items the ticks show
// 1, 2 and 3 rows, and the third cancels the timer in `showRows`. With none, the first tick asks
// for one row, cancels the timer and shows nothing.
void ListScreen::loadGradually() {
    items_ = readItems();
    showRows(0);
    rowBuilder_ = timers().every(screen_.chrome, rowBuildingPeriodMs, [this] { showRows(rows_.size() + 1); });
}

void ListScreen::showRows(std::size_t count) {
    if (count >= items_.size()) rowBuilder_.cancel();
    rows_.show({items_.begin(), items_.begin() + std::min(count, items_.size())});
}

// Setting a mode reaches just the rows that exist, so the menus call this first to have them all
// built before a mode or a select-all can start.
void ListScreen::finishRows() {
    if (rowBuilder_.isActive()) showRows(items_.size());
}

void ListScreen::change(const Action& work) {
    thenEvenOnFailure(work, [this] { reload(); });
}

std::vector<std::string> ListScreen::names() const {
    return namesOf(items_);
}

// One flag, not a count: the first returned action to run lifts the block for every holder. `back`
// tests it before anything else, so the top bar's back icon is blocked as well.
Action ListScreen::blockBackKey() {
    isBackKeyBlocked_ = true;
    return [this] { isBackKeyBlocked_ = false; };
}

Action ListScreen::leavingTo(Action open) const {
    return [this, open = std::move(open)] { screen_.leaveTo(open); };
}

void ListScreen::setMode(ListMode mode) {
    mode_ = mode;
    const bool isSelecting = mode == ListMode::copy || mode == ListMode::remove;
    switch (mode) {
        case ListMode::back: bar_.title->setText(options_.title); break;
        case ListMode::copy: bar_.title->setText(app.words[Word::copy]); break;
        case ListMode::remove: bar_.title->setText(app.words[Word::remove]); break;
        case ListMode::rename: bar_.title->setText(app.words[Word::rename]); break;
    }
    bar_.checkIcon->setVisible(isSelecting);
    bar_.menuIcon->setVisible(mode != ListMode::rename);
    rows_.setMode(isSelecting ? RowMode::selecting : mode == ListMode::rename ? RowMode::renaming : RowMode::normal);
}

void ListScreen::startMode(ListMode mode) {
    // `all_of` is also true for an empty list, so that case gets the toast too.
    if (std::ranges::all_of(items_, [](const ListItem& item) { return item.kind == RowKind::background; })) {
        funsP::toast(app.words[Word::nothingToSelect]);
    } else {
        setMode(mode);
    }
}

// While a mode is on, the icon ends it without acting on the ticks, and any other source is
// ignored; leaving the screen takes the normal mode.
void ListScreen::back(BackSource source) {
    if (isBackKeyBlocked_) return;
    if (mode_ == ListMode::back) {
        screen_.leaveTo([this] { openParent(); });
    } else if (source == BackSource::icon) {
        setMode(ListMode::back);
    }
}

void ListScreen::tap(std::size_t index) {
    const RowKind kind = items_[index].kind;
    if (mode_ == ListMode::back || kind == RowKind::background) {
        open(index);
    } else if (mode_ == ListMode::rename && kind == RowKind::entry) {
        askToRename(index, [this] { setMode(ListMode::back); });
    }
}

void ListScreen::showTopMenu() {
    finishRows();
    std::vector<MenuItem> items;
    if (mode_ == ListMode::back) {
        items = {{Word::copy, [this] { startMode(ListMode::copy); }},
                 {Word::remove, [this] { startMode(ListMode::remove); }},
                 {Word::rename, [this] { startMode(ListMode::rename); }}};
        extendTopMenu(items);
    } else {
        // Fixed when the menu opens, so that the action does what its label said.
        const bool ticksAll = !rows_.areAllTicked();
        items = {{ticksAll ? Word::selectAll : Word::deselectAll, [this, ticksAll] { rows_.tickAll(ticksAll); }}};
    }
    openTopBarMenu(screen_.chrome, std::move(items), blockBackKey());
}

void ListScreen::showRowMenu(std::size_t index) {
    finishRows();
    std::vector<MenuItem> items;
    if (items_[index].kind == RowKind::entry) {
        items.push_back({Word::copy, [this, index] { copyEntries({index}, Choice::rowMenu); }});
    }
    items.push_back({Word::remove, [this, index] { removeEntries({index}, Choice::rowMenu); }});
    items.push_back({Word::rename,
                     [this, index] { askToRename(index, options_.renamingBlocksBackKey ? blockBackKey() : nullptr); }});
    extendRowMenu(items, index);
    openRowMenu(screen_.chrome, rows_.menuTop(index), std::move(items), blockBackKey());
}

// Takes the ticks and the mode before `setMode` resets `mode_`, then acts in the normal mode.
// Without ticks it just leaves the mode.
void ListScreen::confirmTicks() {
    const RowIndices ticked = rows_.ticked();
    const bool copies = mode_ == ListMode::copy;
    setMode(ListMode::back);
    if (ticked.empty()) return;
    if (copies) {
        copyEntries(ticked, Choice::ticks);
    } else {
        removeEntries(ticked, Choice::ticks);
    }
}

void ListScreen::copyEntries(const RowIndices& indices, Choice choice) {
    change([&] {
        std::vector<std::string> taken = names();
        // Each new name joins `taken`, so `uniqueName` sees the copies made earlier in the same
        // loop. The indices hold throughout, as `items_` is not read again until the loop is over.
        for (const std::size_t index : indices) {
            taken.push_back(uniqueName(items_[index].name, taken));
            copy(index, taken.back(), choice);
        }
    });
    if (options_.copied) showToast(*options_.copied, indices.size());
}

void ListScreen::removeEntries(const RowIndices& indices, Choice choice) {
    // Asked before the removal, since the reload replaces `items_`: of 5 items with 2 ticked, the
    // successor is asked about 3. If a removal throws, `change` rethrows after reloading, and
    // neither the toast nor the successor follows.
    const Action successor = successorWhenLeftWith(items_.size() - indices.size());
    change([&] {
        for (const std::size_t index : indices) remove(index);
    });
    if (choice == Choice::ticks || !successor) showToast(options_.deleted, indices.size());
    if (successor) screen_.leaveTo(successor);
}

void ListScreen::askToRename(std::size_t index, Action closed) {
    askForName({.title = options_.renameTitle,
                .description = options_.renameDescription,
                .taken = names(),
                .initial = items_[index].name,
                .named = [this, index](const std::string& name) { change([&] { rename(index, name); }); },
                .closed = std::move(closed)});
}

}  // namespace brimlake
