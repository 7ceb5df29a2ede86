/*
 * Lists the ready formulas of one category under group headings, hands the tapped one to the
 * caller and closes. Headings and rows are children of one content group, and their number alone
 * decides where the next one stands. In the data category each row also has a menu to rename or
 * delete its entry. After either, the list is filled again and the caller gets an empty formula as
 * the sign that names have changed.
 */
#include "brimlake/ui/redactorArrayFormulas.h"

#include "brimlake/modules/projectFolders.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/settings/colors.h"
#include "brimlake/ui/redactorFormulas/snippets.h"
#include "brimlake/uiModules/bannerVariants.h"
#include "brimlake/uiModules/createBannerQuestion.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/dropDownMenu.h"
#include "brimlake/uiModules/fittedLine.h"
#include "brimlake/uiModules/loadFormulas.h"
#include "brimlake/uiModules/names.h"
#include "brimlake/uiModules/pressable.h"
#include "words/common.h"
#include "words/formulaEditor.h"
#include "words/objectEditor.h"

namespace brimlake {
namespace {

using OnChange = std::function<void(const Formula&)>;

class SnippetList {
public:
    SnippetList(Overlay screen, WordId title, FormulaCategory category, OnChange onChange)
        : screen_(std::move(screen)), category_(category), onChange_(std::move(onChange)) {
        const auto back = [this](BackSource) {
            // While a row menu is open, Back leaves this screen alone.
            if (!isMenuOpen_) screen_.close();
        };
        list_ = scrollViewBelow(topBar(screen_.chrome, {.title = title, .back = back}), screen_);
        fill();
    }

private:
    void fill() {
        const std::vector<SnippetGroup> groups = snippetGroups(category_);
        // Made anew at each fill, since a rename or a deletion may have come before it.
        const ScriptNames names;
        // Both must be emptied. Left-over children would push the new entries down, and left-over
        // names would still be passed to the rename dialog as existing ones.
        screen_.content->removeChildren();
        dataNames_.clear();
        for (const SnippetGroup& group : groups) {
            addLine(*addEntry(), group.label, Color::white(), contentWidth - 2 * margin_);
            for (const Formula& snippet : group.snippets) addRow(snippet, names);
        }
        // Each child takes one row height, headings included. The rest is free space, so that the
        // last rows can be scrolled up from the bottom edge.
        list_->setScrollLength(rowHeight_ * screen_.content->children().size() + contentWidth / 1.5);
    }

    // Its origin is the middle of its left edge.
    Ref<Group> addEntry() {
        const auto entry = screen_.content->add<Group>();
        // The new entry is already among the children when they are counted. With a row height of
        // 100, the first stands at 50 and the second at 150, the middles of their rows.
        entry->setY(rowHeight_ * (screen_.content->children().size() - 0.5));
        return entry;
    }

    void addLine(Group& entry, const std::string& wording, Color ink, double width) {
        const auto line = entry.add<Text>("", TextStyle{.width = width}, ink);
        showFitted(*line, wording, app.fontSize1 / 1.1);
        line->setAnchor(0, 0.5);
        line->setX(margin_);
    }

    void addRow(const Formula& snippet, const ScriptNames& names) {
        const Ref<Group> row = addEntry();
        const auto ground = row->add<Rect>(contentWidth, rowHeight_, colors::row);
        ground->setAnchor(0, 0.5);
        const auto light = [ground](bool pressed) { ground->setFill(pressed ? colors::pressedRow : colors::row); };
        pressable(ground, {light, [this, snippet] { choose(snippet); }, list_, anyMoveSlop});
        // Outside the data category a row shows its whole formula and needs no menu, so it ends
        // here.
        if (category_ != FormulaCategory::data) {
            return addLine(*row, loadFormula(snippet, names), colors::accent, contentWidth - 2 * margin_);
        }
        const FormulaToken& token = snippet.front();
        // An id without a name gives an empty string. The reference holds until the next name is
        // added to the vector, so the menu's lambda below takes a copy.
        const std::string& name = dataNames_.emplace_back(names.find(token.kind, token.value.id()).value_or(""));
        const Ref<Rect> area = addMenuIcon(*row);
        // The line ends where the menu's touch area begins. For a content width of 800 the area is
        // about 116 wide, leaving 800 - 40 - 116 = 644 from the left margin.
        addLine(*row, name, colors::accent, contentWidth - margin_ - area->width());
        const auto open = [this, row = row.get(), token, name] { openMenu(*row, token, name); };
        pressable(area, {.action = open, .scroll = list_, .slop = anyMoveSlop});
    }

    // Answers the area that takes its touches.
    Ref<Rect> addMenuIcon(Group& row) {
        const auto icon = row.add<Image>(resourceFile("images/menu.png"));
        icon->setSize(rowHeight_ / 2.75, rowHeight_ / 2.75);
        icon->setTint(colors::accent);
        icon->setX(contentWidth - margin_ - icon->width() / 2);
        // One margin wider than the icon on either side, which takes the area to the right edge of
        // the screen.
        const auto area = row.add<Rect>(icon->width() + 2 * margin_, rowHeight_, Color::clear());
        area->setX(icon->x());
        return area;
    }

    // Needs a snippet with at least one token. A formula about touching another object first asks
    // which object, then goes in as a single token with the same kind and value plus that object's
    // id. If no object is chosen, the list stays open.
    void choose(const Formula& snippet) {
        if (!snippet.front().value.is("touchesObject2")) return insert(snippet);
        const std::vector<ObjectEntry> objects = funsP::readRealObjects(app.idScene);
        // The entries are copied into the lambda, so the row answered is looked up in the very
        // list whose names were offered.
        newVatiants(namesOf(objects), [this, objects, token = snippet.front()](std::optional<std::size_t> row) {
            if (row) insert({{token.kind, token.value, objects[*row].id}});
        });
    }

    void insert(const Formula& snippet) {
        onChange_(snippet);
        screen_.close();
    }

    void openMenu(const Group& row, const FormulaToken& token, const std::string& name) {
        isMenuOpen_ = true;
        // The row moves with the scrolling, so its place is converted to stage coordinates at the
        // moment of the tap. The menu starts a third of a row below the row's middle.
        openRowMenu(screen_.chrome, row.localToStage({0, rowHeight_ / 3}).y,
                    {{Word::remove, [this, token] { askToDelete(token); }},
                     {Word::rename, [this, token, name] { askToRename(token, name); }}},
                    [this] { isMenuOpen_ = false; });
    }

    // Nothing is deleted until the question is answered with yes. The token is copied, as filling
    // the list again removes the row it came from.
    void askToDelete(const FormulaToken& token) {
        const auto answered = [this, token](bool isOk) {
            if (!isOk) return;
            deleteDataEntry(token);
            dataChanged();
        };
        newBannerQuestion(Word::deleteDataQuestion, answered, QuestionLabels{Word::formulaCancel, Word::deleteDataYes});
    }

    void askToRename(const FormulaToken& token, const std::string& name) {
        const auto named = [this, token](const std::string& newName) {
            renameDataEntry(token, newName);
            dataChanged();
        };
        askForName({Word::rename, Word::newVariableName, dataNames_, name, named});
    }

    // Fills the list first, then tells the caller. The screen stays open, unlike after `insert`.
    void dataChanged() {
        fill();
        onChange_({});
    }

    const double rowHeight_ = contentWidth / 8;
    const double margin_ = contentWidth / 20;
    Overlay screen_;
    FormulaCategory category_;
    OnChange onChange_;
    Ref<ScrollView> list_;
    std::vector<std::string> dataNames_;
    bool isMenuOpen_ = false;
};

}  // namespace

void scene_arrayFormulas(WordId title, FormulaCategory category, OnChange onChange) {
    showOverlay("arrayFormulas", [&](const Overlay& screen) {
        screen.chrome->keep<SnippetList>(screen, title, category, std::move(onChange));
    });
}

}  // namespace brimlake
