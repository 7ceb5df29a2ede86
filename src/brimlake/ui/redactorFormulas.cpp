/*
 * Edits the formula in one cell of a block: the block is drawn at the top, the formula's text
 * below it and the keyboard under that. Keys change `draft_`, which holds the tokens and the
 * cursor, and `refresh` redraws the text from it. The block in `edit_` stays as it was until Back,
 * which writes the tokens into it and leaves if the formula passes a preview. The colour dialog
 * and the value popup hold Back off through one shared flag.
 */
#include "brimlake/ui/redactorFormulas.h"

#include "brimlake/modules/notices.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/settings/hexColors.h"
#include "brimlake/ui/redactorArrayFormulas.h"
#include "brimlake/ui/redactorFormulas/colourDialog.h"
#include "brimlake/ui/redactorFormulas/formulaDraft.h"
#include "brimlake/ui/redactorFormulas/keyboard.h"
#include "brimlake/ui/redactorFormulas/valuePopup.h"
#include "brimlake/uiModules/createBlock.h"
#include "brimlake/uiModules/createTextField.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/loadFormulas.h"
#include "words/common.h"
#include "words/formulaEditor.h"

namespace brimlake {
namespace {

constexpr double spaceUnderKeyboard = 50;
// Room for a block of four lines, so that only the rare taller ones are cut.
constexpr double tallestStripShare = 0.27;

class FormulaEditor {
public:
    FormulaEditor(Overlay screen, CellEdit edit)
        : screen_(std::move(screen)),
          edit_(std::move(edit)),
          draft_(edit_.block.formula(edit_.paramIndex)),
          images_(funsP::readMedia(app.idObject, MediaKind::image)) {
        const TopBar bar =
            topBar(screen_.chrome, {.title = Word::formulaEditor, .back = [this](BackSource) { back(); }});
        // Halfway between the bar's lower edge and the bottom of the content. With a bar of 100
        // and a content height of 1500 this is 800.
        const double keyboardTop = (bar.height() + contentHeight) / 2;
        addFormulaText(addBlockStrip(bar.height()), keyboardTop);
        addKeyboard(*screen_.content, {0, keyboardTop, contentWidth, contentHeight - spaceUnderKeyboard}, keyRows());
        // Needs `text_` and `page_`, so it comes after `addFormulaText`.
        refresh();
    }

private:
    // Answers its bottom edge. Of a block that is too tall for the strip, the part with the edited cell is shown.
    double addBlockStrip(double top) {
        const Ref<DrawnBlock> block = createBlock(edit_.block, names_);
        const double height = std::min(block->height(), contentHeight * tallestStripShare);
        // How far the block can move up or down before a gap shows in the strip. It is 0 for a
        // block that fits, which then stays centred.
        const double spare = (block->height() - height) / 2;
        const double cellY = block->cells.at(edit_.paramIndex).hitArea->y();
        const auto strip = screen_.content->add<Container>(contentWidth, height);
        strip->setPosition(CENTER_X, top + height / 2);
        strip->insert(block);
        // Moves the edited cell towards the middle of the strip. For a block of 400 in a strip of
        // 270, `spare` is 65: a cell at 30 moves the block to -30 and is centred, while a cell at
        // 120 would need -120 and gets -65, which lines up the bottom edges.
        block->setPosition(0, std::clamp(-cellY, -spare, spare));
        return top + height;
    }

    void addFormulaText(double top, double bottom) {
        const double margin = contentWidth / 40;
        page_ = screen_.content->add<ScrollView>(contentWidth, bottom - top);
        page_->setPosition(0, top);
        text_ = page_->content()->add<Text>("", TextStyle{.size = app.fontSize0, .width = contentWidth - 2 * margin});
        text_->setAnchor(0, 0);
        text_->setPosition(margin, margin);
    }

    std::vector<KeyRow> keyRows() {
        using enum FormulaCategory;
        // Digits and the dot below share the kind "number", and each press hands the draft one
        // such token.
        const auto digit = [this](int value) { return tokenKey(std::to_string(value), {"number", value}); };
        const auto sign = [this](const char* symbol) { return tokenKey(symbol, {symbol, symbol}); };
        const FormulaKey text{Word::keyText, [this] { askForText(); }};
        const FormulaKey colour{"color", [this] { askForColour(); }};
        const FormulaKey value{Word::keyValue, [this] { showValue(); }};
        const FormulaKey erase = repeatingKey("⌫", &FormulaDraft::deleteBack);
        const FormulaKey left = repeatingKey("<-", &FormulaDraft::moveLeft);
        const FormulaKey right = repeatingKey("->", &FormulaDraft::moveRight);
        return {
            {{listKey(Word::keyFunctions, functions), listKey(Word::keyProperties, properties)}, true},
            {{listKey(Word::keyDevice, device), listKey(Word::keyLogics, logics), listKey(Word::keyData, data)}, true},
            {{sign("("), digit(7), digit(8), digit(9), sign(")"), erase}},
            {{text, digit(4), digit(5), digit(6), sign("÷"), sign("×")}},
            {{colour, digit(1), digit(2), digit(3), sign("-"), sign("+")}},
            {{left, right, digit(0), tokenKey(".", {"number", "."}), sign("="), value}},
        };
    }

    FormulaKey tokenKey(std::string label, FormulaToken token) {
        return {std::move(label), [this, token] { insert({token}); }};
    }

    // Takes the draft's method as a pointer, so that erasing and both cursor moves share one body
    // and all end in a redraw.
    FormulaKey repeatingKey(const char* label, void (FormulaDraft::*step)()) {
        const auto act = [this, step] {
            (draft_.*step)();
            refresh();
        };
        return {label, act, true};
    }

    FormulaKey listKey(WordId label, FormulaCategory category) {
        const WordId title = category == FormulaCategory::properties ? Word::objectProperties : label;
        const auto changed = [this](const Formula& snippet) {
            // The list may have renamed or deleted variables, so the names are made anew before
            // the redraw. An empty snippet takes this path too: it brings no tokens, but `insert`
            // still refreshes the text with the new names.
            names_ = {};
            insert(snippet);
        };
        return {label, [=] { scene_arrayFormulas(title, category, changed); }};
    }

    void askForText() {
        // With a text at the cursor the dialog opens to edit it, otherwise it opens empty under
        // the title for a new one.
        const std::optional<std::string> edited = draft_.textAtCursor();
        const InputLineOptions options{.title = edited ? Word::editFormulaText : Word::newFormulaText,
                                       .description = Word::formulaTextHint,
                                       .initialText = edited.value_or(""),
                                       .keepsSpaces = true};
        newInputLine(options, [this](const InputLineResult& result) {
            if (result.isOk) putText(result.value);
        });
    }

    // A colour is kept in the formula as text, so the dialog starts from the text at the cursor
    // and its code goes back through `putText`, as typed text does. Cancelling lowers the flag
    // too, or Back would stay blocked.
    void askForColour() {
        isBlocked_ = true;
        showColourDialog(hexToRgb(draft_.textAtCursor().value_or("")), [this](const std::optional<std::string>& code) {
            isBlocked_ = false;
            if (code) putText(*code);
        });
    }

    void showValue() {
        isBlocked_ = true;
        // Shows the outcome of the same preview that Back uses as its test.
        showValuePopup(previewFormula(draft_.tokens(), images_), [this] { isBlocked_ = false; });
    }

    void insert(const Formula& snippet) {
        draft_.insert(snippet);
        refresh();
    }

    void putText(const std::string& text) {
        draft_.putText(text);
        refresh();
    }

    void refresh() {
        // The text is set before the scroll length, which depends on its new height. Its `y` is
        // the upper margin, counted twice to leave the same space below.
        text_->setText(loadFormula(draft_.tokens(), names_, draft_.cursor()));
        page_->setScrollLength(text_->height() + 2 * text_->y());
    }

    // Tries three cases in order. Under an open dialog it does nothing, a formula that fails the
    // preview brings a refusal and keeps the editor open, and any other formula is committed.
    void back() {
        if (isBlocked_) return;
        if (!previewFormula(draft_.tokens(), images_)) return funsP::showRefusal(app.words[Word::invalidFormula]);
        // `edit_` must hold the new tokens before it is passed to `exit_`.
        edit_.block.params.at(edit_.paramIndex) = draft_.tokens();
        exit_.leave(edit_, screen_.close);
    }

    Overlay screen_;
    // Must stay above `draft_`: members are initialised in the order of their declaration, and the
    // draft is made from this block's formula.
    CellEdit edit_;
    SavingExit exit_;
    FormulaDraft draft_;
    std::vector<MediaEntry> images_;
    ScriptNames names_;
    Ref<ScrollView> page_;
    Ref<Text> text_;
    bool isBlocked_ = false;  // by a dialog that Back must not close
};

}  // namespace

void scene_formula_editor(CellEdit edit) {
    // The lambda borrows `edit` and moves from it, so it has to run once and before this function
    // returns.
    showOverlay("formula_editor",
                [&](const Overlay& screen) { screen.chrome->keep<FormulaEditor>(screen, std::move(edit)); });
}

}  // namespace brimlake
