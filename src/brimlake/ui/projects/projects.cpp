// The list of the user's projects.
#include <set>

#include "brimlake/modules/funsP.h"
#include "brimlake/ui/openProject.h"
#include "brimlake/ui/projects/inputLineProject.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/busyCover.h"
#include "brimlake/uiModules/listScreen/listScreen.h"
#include "brimlake/uiModules/names.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

// A phone's own gestures begin at the edge of its screen.
constexpr double deadEdgeWidth = 20;

// The setting is saved before the screen is built again, because the new list is read in the saved
// order.
void switchOrder(bool byOpening) {
    funsP::setSortsByOpening(byOpening);
    scene_projects();
}

// The language is loaded at start-up only.
void switchLanguage() {
    // The same word serves as the menu caption and as the value saved, so changing its wording
    // changes what is stored under this key.
    funsP::writeSave("selectLanguage", app.words[Word::otherLanguage]);
    funsP::quit();
}

// Answers the calls of the general list screen. An index passed to these methods is a position in
// `projects_`, so it is valid for the items that `readItems` returned last.
class ProjectList : public ListScreen {
public:
    explicit ProjectList(const Screen& screen)
        : ListScreen(screen, {.title = app.words[Word::projectsTitle],
                              .renameTitle = Word::renameProject,
                              .renameDescription = Word::projectName,
                              .deleted = {Word::projectDeleted, Word::projectsDeleted},
                              .menuIconSlop = listSlop,
                              .deadEdge = deadEdgeWidth}) {
        loadGradually();
    }

private:
    // `projects_` and the returned items are filled in the same order, which lets an index into
    // one serve for the other. Filtering or sorting just one of them would make taps reach the
    // wrong project.
    std::vector<ListItem> readItems() override {
        projects_ = funsP::shownProjects();
        std::vector<ListItem> items;
        for (const ProjectEntry& project : projects_) items.push_back({project.id, project.name});
        return items;
    }

    // Prefers the picture of scene 1 and falls back to the project's own when there is none. A
    // copy made on this screen goes straight to the latter, until the list object is replaced and
    // its set of fresh copies with it.
    Picture thumbnail(std::size_t index) const override {
        const std::string& folder = projects_[index].id;
        if (!freshCopies_.contains(folder)) {
            if (auto played = loadPicture(documentFile(funsP::iconFile(funsP::sceneFolder(folder, 1))))) return played;
        }
        return loadPicture(documentFile(funsP::iconFile(folder)));
    }

    void open(std::size_t index) override {
        const ProjectEntry& project = projects_[index];
        funsP::markOpened(project.id);
        screen_.leaveTo([&] { openProject(project.id, project.name); });
    }

    void add() override {
        // The check holds its own copy of the names, taken when the dialog opens. The suggested
        // name is made unique among the same names.
        const Validator check = [taken = names()](const std::string& name) { return nameCheck(name, taken); };
        const auto create = [this](const NewProjectResult& result) {
            if (!result.isOk) return;
            const ProjectEntry project = funsP::addProject(onOneLine(result.value), result.isHorizontal);
            // The lambda refers to the local `project`, so it relies on `leaveTo` running it
            // before this function ends.
            screen_.leaveTo([&] { openProject(project.id, project.name); });
        };
        inputLineProject(Word::projectName, check, uniqueName(app.words[Word::sampleProject], names()), create);
    }

    void openParent() const override { scene_main(); }

    void copy(std::size_t index, const std::string& name, Choice choice) override {
        // Copies made from ticked rows go to the front of the list, other copies to the back.
        const ListEnd end = choice == Choice::ticks ? ListEnd::front : ListEnd::back;
        freshCopies_.insert(funsP::duplicateProject(projects_[index].id, name, end).id);
    }

    void remove(std::size_t index) override { funsP::deleteProject(projects_[index].id); }

    void rename(std::size_t index, const std::string& name) override {
        funsP::renameProject(projects_[index].id, name);
    }

    void extendTopMenu(std::vector<MenuItem>& items) override {
        // The caption names the order that a tap would switch to. While the list is sorted by
        // opening, the item reads "sort by creation" and calls `switchOrder(false)`.
        const bool byOpening = funsP::readSettings().sortsByOpening;
        items.insert(items.begin(), {Word::importProject, [this] { importArchive(); }});
        items.push_back({byOpening ? Word::sortByCreation : Word::sortByOpening,
                         leavingTo([byOpening] { switchOrder(!byOpening); })});
        items.push_back({Word::userAgreement, leavingTo(scene_userAgreement)});
        items.push_back({Word::otherLanguage, switchLanguage});
    }

    void extendRowMenu(std::vector<MenuItem>& items, std::size_t index) override {
        // The entry is copied into the action, since `projects_` may have been filled again by the
        // time the item is tapped.
        items.push_back({Word::projectOptions,
                         leavingTo([project = projects_[index]] { scene_options(project.id, project.name); })});
    }

    // When no project is left, this screen is built anew. With any other count there is no
    // successor.
    Action successorWhenLeftWith(std::size_t count) const override { return count == 0 ? scene_projects : nullptr; }

    void importArchive() {
        funsP::importProject(
            [rebuild = whileAlive(screen_.chrome, leavingTo(scene_projects))](const ProjectEntry&) {
                rebuild();
                funsP::toast(app.words[Word::projectImported]);
            },
            busyCover(screen_));
    }

    std::vector<ProjectEntry> projects_;
    std::set<std::string> freshCopies_;  // these show the project's own picture, not that of its first scene
};

}  // namespace

void scene_projects() {
    const Screen screen = registerScreen("projects");
    screen.chrome->setVisible(!IsBuild);
    screen.chrome->keep<ProjectList>(screen);
}

}  // namespace brimlake
