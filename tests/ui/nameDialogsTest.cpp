// Enter in a name dialog is OK, as a person at a keyboard expects.
#include "brimlake/modules/names.h"
#include "brimlake/ui/openProject.h"
#include "brimlake/ui/screens.h"
#include "platform/widgets/textInput.h"
#include "support/listTest.h"
#include "support/projectBuilder.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

using namespace testing;

// Keeps one project, "A", in storage and reads names back from there, so a dialog that closes
// without saving its name is noticed.
class NameDialogs : public ListTest {
protected:
    static std::vector<std::string> projectNames() { return namesOf(funsP::readSettings().projects); }
    std::vector<std::string> sceneNames() const { return namesOf(funsP::readScenes(project.folder)); }

    ProjectBuilder project{"A"};
};

TEST_F(NameDialogs, EnterConfirmsTheTypedName) {
    // The cases share the project and run in order. The rename needs a row still called "A", which
    // the new project before it leaves alone.
    const struct {
        const char* dialog;
        std::function<void()> open;
        std::function<std::vector<std::string>()> names;
    } cases[] = {
        {"new project",
         [&] {
             scene_projects();
             settle();
             tap(label("+"));
         },
         projectNames},
        {"rename",
         [&] {
             scene_projects();
             settle();
             chooseFromRowMenu("A", Word::rename);
         },
         projectNames},
        {"new scene",
         [&] {
             // By now the project has been renamed, but its folder has not changed, and the folder
             // is what finds it.
             openProject(project.folder, "A");
             settle();
             chooseFromTopMenu(Word::newScene);
         },
         [&] { return sceneNames(); }},
    };
    for (const auto& [dialog, open, names] : cases) {
        stage()->removeChildren();
        open();
        // Adding the case's label makes the typed name unique, so a name saved by an earlier case
        // cannot satisfy the check.
        const std::string typed = std::string("Typed ") + dialog;
        type(typed);
        testHost.pressEnter();
        settle();
        EXPECT_THAT(names(), Contains(typed)) << dialog;
        EXPECT_THAT(shown<TextInput>(), IsEmpty()) << dialog;
    }
}

}  // namespace
}  // namespace brimlake
