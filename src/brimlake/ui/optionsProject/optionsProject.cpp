// A project's options: its name, texts and aspect ratio, its export and its deletion. Every change is saved at once.
#include "brimlake/modules/funsP.h"
#include "brimlake/ui/optionsProject/optionsControls.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/busyCover.h"
#include "brimlake/uiModules/createBannerQuestion.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/names.h"
#include "platform/core/strings.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

void notAvailable() {
    funsP::toast(app.words[Word::notAvailable]);
}

// Fills the page from the stored options and saves through callbacks that capture `this`, so the
// object has to outlive the controls' use. `project_` stays as it was on opening: its id finds the
// project in each call, while its name may fall behind a rename.
class OptionsScreen {
public:
    OptionsScreen(const Screen& screen, ProjectEntry project) : screen_(screen), project_(std::move(project)) {
        const ProjectOptions options = funsP::readOptions(project_.id);
        const TopBar bar =
            topBar(screen.chrome, {.title = Word::projectOptions, .back = leaveTo(screen, scene_projects)});

        // Lives only as long as this constructor; the controls it adds stay in the screen's
        // content.
        OptionsPage page(scrollViewBelow(bar, screen), screen.content);
        // Being first, this field sets the height of the switch's band and of the rows below.
        // Another field put before it would change them all.
        page.addField({.header = Word::projectName,
                       .text = project_.name,
                       .edited = [this](const std::string& text) { return rename(text); },
                       .growsWithText = true});
        page.addField(textField(Word::projectDescription, 4, options, &ProjectOptions::description));
        page.addField(textField(Word::projectNote, 2, options, &ProjectOptions::note));
        page.addSwitch(Word::keepAspectRatio, options.aspectRatio,
                       [this](bool isOn) { store(&ProjectOptions::aspectRatio, isOn); });
        page.addRow(Word::publishProject, notAvailable);
        page.addRow(Word::exportProject, [this] { exportArchive(); });
        page.addRow(Word::moreAboutProject, notAvailable);
        page.addDeleteButton(Word::deleteProject, [this] { askToDelete(); });
    }

private:
    // Reads the options afresh, because an export changes them too.
    template <typename Option, typename Value>
    void store(Option ProjectOptions::*option, const Value& value) const {
        ProjectOptions options = funsP::readOptions(project_.id);
        // Changes one option and writes the whole set back. Starting from the options read in the
        // constructor would undo earlier edits: saving a note would bring back the old
        // description.
        options.*option = value;
        funsP::writeOptions(project_.id, options);
    }

    OptionsField textField(WordId header, int lines, const ProjectOptions& options,
                           std::optional<std::string> ProjectOptions::*option) const {
        // An option that is not set opens as an empty box. Once edited it is stored as text, so a
        // box that is cleared again leaves "" and not an unset option. The empty answer means that
        // these texts are not refused.
        return {header, (options.*option).value_or(""), lines, [this, option](const std::string& text) {
                    store(option, text);
                    return std::string();
                }};
    }

    // Answers the refusal, or "" once the name is stored.
    std::string rename(const std::string& typed) const {
        // The trimmed name is checked and stored, while the box keeps the spaces as typed.
        const std::string name = trimmed(typed);
        const std::string refusal = nameCheck(name, namesOfOthers());
        // Runs at each edit, so on the way to "Game" a name such as "Gam" is stored too if it
        // passes the check. A refused one leaves the last accepted name in place.
        if (refusal.empty()) funsP::renameProject(project_.id, name);
        return refusal;
    }

    void exportArchive() const {
        // Uses the name now listed, because `rename` does not update `project_`.
        funsP::exportProject(
            project_.id, listedName(), [] { funsP::toast(app.words[Word::exportFinished]); }, busyCover(screen_));
    }

    void askToDelete() const {
        newBannerQuestion(Word::deleteProjectQuestion, [this](bool isOk) {
            if (!isOk) return;
            funsP::deleteProject(project_.id);
            // Leaves at once, since the fields and the switch here would go on writing to the
            // deleted project.
            screen_.leaveTo(scene_projects);
        });
    }

    std::vector<std::string> namesOfOthers() const {
        std::vector<ProjectEntry> projects = funsP::readSettings().projects;
        // The project's own name must not count as taken, or typing it again would be refused.
        // Filtering by id works whatever name the project has now.
        std::erase_if(projects, [this](const ProjectEntry& listed) { return listed.id == project_.id; });
        return namesOf(projects);
    }

    // Not always the name that the screen was opened with: the main menu continues a project under its old name.
    std::string listedName() const {
        const std::vector<ProjectEntry> projects = funsP::readSettings().projects;
        const auto listed = std::ranges::find(projects, project_.id, &ProjectEntry::id);
        // The name from opening serves only when the settings no longer list the id.
        return listed == projects.end() ? project_.name : listed->name;
    }

    Screen screen_;
    ProjectEntry project_;
};

}  // namespace

void scene_options(const std::string& projectId, const std::string& projectName) {
    const Screen screen = registerScreen("options");
    // `ProjectEntry` takes the name first and the id second, the reverse of this function's
    // parameters. Both are strings, so the compiler would not notice a swap.
    screen.chrome->keep<OptionsScreen>(screen, ProjectEntry{projectName, projectId});
}

}  // namespace brimlake
