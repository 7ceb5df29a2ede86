/*
 * Opens the editor, question or list that fits the kind of a tapped cell. A chosen answer goes
 * into a copy of the block record, and its commit writes that to the script. The lambdas copy the
 * tap or its edit, because they run after openCell() has returned.
 */
#include "brimlake/ui/scripts/cellActions.h"

#include "brimlake/ui/redactorFormulas.h"
#include "brimlake/ui/sceneRedactorHitbox.h"
#include "brimlake/ui/scripts/choiceList.h"
#include "brimlake/ui/scripts/choiceRows.h"
#include "brimlake/ui/scripts/newItems.h"
#include "brimlake/ui/visualPosition.h"
#include "brimlake/uiModules/bannerVariants.h"
#include "brimlake/uiModules/createBannerQuestion.h"
#include "words/objectEditor.h"

namespace brimlake {
namespace {

void openFormula(const CellEdit& edit) {
    if (!isPositionParameter(edit.block, edit.paramIndex)) return scene_formula_editor(edit);
    newVatiants({app.words[Word::placeVisually], app.words[Word::editAsFormula]},
                [edit](std::optional<std::size_t> row) {
                    // Without a chosen row neither test holds, and no editor opens.
                    if (row == 0) scene_setPosVisual(edit);
                    if (row == 1) scene_formula_editor(edit);
                });
}

Ref<DisplayObject> openHitbox(const CellTap& tap) {
    const auto images = funsP::readMedia(app.idObject, MediaKind::image);
    if (!images.empty()) {
        scene_redactorShapeHitbox(tap.edit, images);
        return nullptr;
    }
    // An empty group that stands for the open message: it is removed when the message closes,
    // which tells the caller that the editor is free again.
    const auto waiting = tap.page.content->add<Group>();
    showMessage(Word::hitboxNeedsImage, [waiting] { waiting->remove(); });
    return waiting;
}

const Selector& chosenIn(const CellEdit& edit) {
    return edit.block.selector(edit.paramIndex);
}

// The edit is taken by value, so the caller's record keeps its old answer.
void setCell(CellEdit edit, const Selector& answer) {
    edit.block.params[edit.paramIndex] = answer;
    edit.commit(edit.block);
}

void pick(const CellTap& tap, const Selector& answer) {
    if (tap.cell.typeParameter != PartKind::function) return setCell(tap.edit, answer);
    const std::optional<Id> before = chosenIn(tap.edit).value.id();
    // Choosing the same function again writes nothing and moves no use.
    if (before == answer.value.id()) return;
    // Commit comes first because it throws on a failed write; the use then stays with the old
    // function, as in the script.
    setCell(tap.edit, answer);
    moveFunctionUse(before, answer.value.id());
}

void choose(const CellTap& tap, const ChoiceRow& row) {
    switch (row.action) {
        case ChoiceAction::pick: return pick(tap, row.answer);
        // The id can be dereferenced: choiceRows() offers renaming just when the cell's function
        // id was found in the scene's list.
        case ChoiceAction::rename: return renameFunction(*chosenIn(tap.edit).value.id(), tap.namesChanged);
        case ChoiceAction::create:
            return createItem(tap.cell.typeParameter, tap.page.content,
                              [edit = tap.edit](const Selector& item) { setCell(edit, item); });
    }
}

Ref<DisplayObject> openSelector(const CellTap& tap) {
    const auto rows = choiceRows(tap.cell.typeParameter, tap.edit.block.type, chosenIn(tap.edit));
    std::vector<std::string> labels;
    for (const ChoiceRow& row : rows) labels.push_back(row.label);
    // Labels and rows share one order, so the index that the list answers also finds the row with
    // its action.
    return openChoiceList(tap.page.screen.chrome, tap.cell.hitArea->boundsOnStage().top, labels,
                          [tap, rows](std::size_t index) { choose(tap, rows[index]); });
}

}  // namespace

Ref<DisplayObject> openCell(const CellTap& tap) {
    switch (tap.cell.typeParameter) {
        case PartKind::cell: openFormula(tap.edit); return nullptr;
        case PartKind::shapeHitbox: return openHitbox(tap);
        default: return openSelector(tap);
    }
}

}  // namespace brimlake
