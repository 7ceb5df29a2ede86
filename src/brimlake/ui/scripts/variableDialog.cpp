/*
 * Asks for a name and a locality in one input dialog. The two locality rows form the dialog's
 * footer and keep their state with that group, and the choice is read when the user confirms.
 */
#include "brimlake/ui/scripts/variableDialog.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/createTextField.h"
#include "brimlake/uiModules/names.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "words/objectEditor.h"

namespace brimlake {
namespace {

// Two rows of which exactly one is chosen. Their actions capture `this`, so the object must stay
// at one address for as long as the rows can be pressed.
class LocalityChoice {
public:
    explicit LocalityChoice(Group& group) {
        globalMark_ = addRow(group, Locality::global, Word::forAllObjects);
        localMark_ = addRow(group, Locality::local, Word::forThisObject);
        // Follows both addRow() calls, because choose() touches both marks.
        choose(Locality::global);
    }

    Locality chosen() const { return chosen_; }

private:
    Ref<Image> addRow(Group& group, Locality locality, WordId text) {
        const Size size{contentWidth / 1.24, contentWidth / 10};
        const auto row = group.add<Group>();
        // With a content width of 720 a row is 72 high, and the rows are placed at 36 and 108, one
        // row height apart.
        row->setY(size.height * (locality == Locality::global ? 0.5 : 1.5));
        // The clear rectangle gives the row its full width to press, not just the mark and the
        // text.
        row->add<Rect>(size.width, size.height, Color::clear());
        pressable(row, {.action = [this, locality] { choose(locality); }});

        const auto mark = row->add<Image>(resourceFile("images/circle_checkbox_1.png"));
        mark->setSize(contentWidth / 15, contentWidth / 15);
        mark->setX(-contentWidth / 2.75);

        const auto label = row->add<Text>(app.words[text], TextStyle{.size = app.fontSize1});
        label->setAnchor(0, 0.5);
        label->setX(mark->x() + mark->width());
        return mark;
    }

    void choose(Locality locality) {
        chosen_ = locality;
        showMark(*globalMark_, locality == Locality::global);
        showMark(*localMark_, locality == Locality::local);
    }

    static void showMark(Image& mark, bool isChosen) {
        mark.setFile(resourceFile(isChosen ? "images/circle_checkbox_2.png" : "images/circle_checkbox_1.png"));
        mark.setTint(isChosen ? colors::accent : Color::white());
    }

    Ref<Image> globalMark_;
    Ref<Image> localMark_;
    Locality chosen_ = Locality::global;
};

}  // namespace

void askForVariable(WordId title, std::vector<std::string> taken, std::string initial,
                    std::function<void(const std::string& name, Locality)> named) {
    const auto rows = std::make_shared<Group>();
    // Kept by the group, which the dialog holds as its footer, so the reference captured below
    // stays good after this function has returned.
    const LocalityChoice& choice = rows->keep<LocalityChoice>(*rows);
    newInputLine({.title = title,
                  .description = Word::newVariableName,
                  .validator = [taken](const std::string& name) { return nameCheck(onOneLine(name), taken); },
                  .initialText = std::move(initial),
                  .keepsSpaces = true,
                  .footer = rows},
                 [&choice, named](const InputLineResult& result) {
                     if (result.isOk) named(onOneLine(result.value), choice.chosen());
                 });
}

}  // namespace brimlake
