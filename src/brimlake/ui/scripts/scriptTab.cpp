/*
 * Shows the script as a column of blocks and turns touches into edits. Each edit builds a changed
 * copy of the script and ends in save(), which writes it, takes it over and redraws the column. A
 * block that is added, copied or lifted may pass through drag() and drop() first, and multi-select
 * borrows the frame's title and check icon until it ends. An open menu, a running selection and a
 * modal that is still there make the tab busy.
 */
#include "brimlake/ui/scripts/scriptTab.h"

#include "brimlake/modules/notices.h"
#include "brimlake/ui/categoriesScripts.h"
#include "brimlake/ui/scripts/blockDrag.h"
#include "brimlake/ui/scripts/blockMenu.h"
#include "brimlake/ui/scripts/blockSelection.h"
#include "brimlake/ui/scripts/blockTouch.h"
#include "brimlake/ui/scripts/cellActions.h"
#include "brimlake/ui/scripts/newItems.h"
#include "brimlake/uiModules/pressable.h"
#include "words/common.h"
#include "words/objectEditor.h"

namespace brimlake {
namespace {

// Stops at the first parameter that holds a function, so one block adds at most one use.
void countFunctionUse(const BlockRecord& added) {
    for (std::size_t i = 0; i < added.params.size(); ++i) {
        if (added.selector(i).kind == "function") return moveFunctionUse({}, added.selector(i).value.id());
    }
}

// Holds the script and the frame by reference, so both must outlive the tab. The listeners capture
// `this`, and those that can be called late are wrapped in whileAlive() on the page's content.
class ScriptTab : public EditorTab {
public:
    ScriptTab(const TabPage& page, Script& script, SelectionFrame& frame)
        : page_(page), script_(script), frame_(frame), column_(page) {
        showScript();
    }

    void add() override {
        scene_categoriesScripts(whileAlive(page_.content, [this](const BlockRecord& picked) { addBlock(picked); }));
    }

    bool hasMenu() const override { return true; }

    void openMenu() override {
        isMenuOpen_ = true;
        openTopBarMenu(page_.screen.chrome,
                       {{Word::remove, [this] { select(Word::remove, withoutMarked); }},
                        {Word::switchBlocks, [this] { select(Word::switchBlocks, withMarkedSwitched); }}},
                       [this] { isMenuOpen_ = false; });
    }

    // The frame switches no tab and opens no menu while this is true. A cell's commit is dropped
    // as well, so a choice list has to be removed before it commits.
    bool isBusy() const override { return isMenuOpen_ || selection_ || (modal_ && !modal_->isRemoved()); }

    // Going back ends a selection without applying its marks. False leaves the step back to the
    // frame.
    bool handleBack() override {
        if (!selection_) return false;
        endSelection();
        return true;
    }

private:
    void showScript() {
        column_.show(script_, [this](const Ref<DrawnBlock>& block, std::size_t index) { listenTo(block, index); });
    }

    // The write comes first: if it throws, the script in memory and the column still match the
    // disk. The redraw is needed because the listeners hold block indexes, which an insertion or
    // removal shifts.
    void save(Script changed) {
        funsP::writeScript(app.idObject, changed);
        script_ = std::move(changed);
        showScript();
    }

    // Cells can be opened on all blocks. A block handled with its opener gets no touch of its own,
    // a free one can be tapped and lifted, and the rest can only be tapped.
    void listenTo(const Ref<DrawnBlock>& block, std::size_t index) {
        for (std::size_t i = 0; i < block->cells.size(); ++i) listenToCell(block->cells[i], index, i);

        const Handling handling = handlingOf(script_, index);
        if (handling == Handling::withOpener) return;
        BlockTouch touch{.scroll = page_.scroll, .tapped = [this, index] { openMenuOf(index); }};
        if (handling == Handling::free) {
            touch.lifted = [this, index](const TouchEvent& press) {
                // Adding the scroll offset turns a place in the column into one in the view: a
                // block at 500 with an offset of -200 stands at 300.
                drag(BlockMove::ofSpan(script_, index), Grip{press, column_.y(index) + page_.scroll->offset()});
            };
        }
        listenToBlock(block, std::move(touch));
    }

    void listenToCell(const BlockCell& cell, std::size_t index, std::size_t paramIndex) {
        const auto thicken = [underline = cell.underline](bool pressed) {
            if (underline) underline->setScale(1, pressed ? 2 : 1);
        };
        const auto open = [this, cell, index, paramIndex] {
            modal_ = openCell({page_, cell, editOf(index, paramIndex), [this] { column_.redraw(); }});
        };
        pressable(cell.hitArea, {.feedback = thicken, .action = open, .scroll = page_.scroll});
    }

    CellEdit editOf(std::size_t index, std::size_t paramIndex) {
        // `opened` is the record as the script holds it, not the one filled up by
        // withEveryParameter(), because it is compared with the script again when the answer
        // comes.
        const auto commit = [this, index, opened = script_[index]](const BlockRecord& edited) {
            // A file picker may answer after the user has gone on editing, and the index then means another block.
            if (isBusy() || index >= script_.size() || script_[index] != opened) return;
            Script changed = script_;
            changed[index] = edited;
            save(std::move(changed));
        };
        return {withEveryParameter(script_[index]), paramIndex, whileAlive(page_.content, commit)};
    }

    // The actions cover the whole span that starts at the block. Copying leaves the original in
    // place and drags a second set of blocks. A block that is not free can only be removed.
    void openMenuOf(std::size_t index) {
        const MenuItem copy{Word::copyBlock, [this, index] { drag({script_, index, spanAt(script_, index)}); }};
        const MenuItem remove{Word::deleteBlock, [this, index] { save(withoutSpan(script_, index)); }};
        const MenuItem toggle{script_[index].isOn ? Word::switchBlockOff : Word::switchBlockOn,
                              [this, index] { save(withSpanSwitched(script_, index)); }};
        const bool isFree = handlingOf(script_, index) == Handling::free;
        openBlockMenu(column_.draw(script_[index]), isFree ? std::vector{copy, remove, toggle} : std::vector{remove});
    }

    void addBlock(const BlockRecord& picked) {
        countFunctionUse(picked);
        Script blocks = withCompanions(picked);
        if (auto added = withAddedAtOnce(script_, blocks)) return save(std::move(*added));
        // The reverse of the sum for a grip: in a view 800 high with an offset of -200, the middle
        // is at 600 in the column.
        const std::size_t middle = column_.firstBelow(page_.scroll->height() / 2 - page_.scroll->offset());
        const std::size_t index = insertionPoint(script_, middle, blocks.front());
        drag({script_, index, std::move(blocks)});
    }

    // Without a grip the drag starts from a menu or from a newly added block, with no finger
    // holding it yet.
    void drag(BlockMove move, const std::optional<Grip>& grip = {}) {
        modal_ = startBlockDrag(page_, column_, std::move(move), grip,
                                [this](const BlockMove& finished, double y) { drop(finished, y); });
    }

    void drop(const BlockMove& move, double y) {
        try {
            save(move.result());
        } catch (...) {
            // The script is unchanged after a failed write, so this puts the column back as it was
            // before the error goes on.
            showScript();
            throw;
        }
        // Keeps the block where it was let go: dropped at 300 and now at 900 in the column, it
        // needs an offset of -600. This has to follow save(), which lays out the new column.
        page_.scroll->scrollTo(y - column_.y(move.resultIndex()));
    }

    void select(WordId title, std::function<Script(const Script&, const Marks&)> apply) {
        if (script_.empty()) return funsP::toast(app.words[Word::nothingToSelect]);
        frame_.beginSelection(title, [this, apply] {
            // The marks are read before endSelection(), which destroys the selection that holds
            // them.
            Script changed = apply(script_, selection_->marks());
            endSelection();
            save(std::move(changed));
        });
        selection_.emplace(column_, page_.scroll, script_);
    }

    void endSelection() {
        showScript();
        selection_.reset();
        frame_.endSelection();
    }

    TabPage page_;
    // Belongs to the frame, so a script tab that is built again later starts from the last saved
    // state.
    Script& script_;
    SelectionFrame& frame_;
    BlockColumn column_;
    std::optional<BlockSelection> selection_;
    Ref<DisplayObject> modal_;  // the last drag or choice list; it has been removed once that is over
    bool isMenuOpen_ = false;
};

}  // namespace

EditorTab& buildScriptTab(const TabPage& page, Script& script, SelectionFrame& frame) {
    return page.content->keep<ScriptTab>(page, script, frame);
}

}  // namespace brimlake
