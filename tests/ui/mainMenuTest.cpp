/*
 * Enters the main menu through scene_main() and presses its buttons, then checks which scene,
 * project and messages result. The menu draws from what is stored, so a test writes its projects
 * or lastProject.txt before entering. The last test calls openHelpLink() directly and looks at the
 * addresses handed to testHost.
 */
#include "brimlake/ui/helpLinks.h"
#include "brimlake/ui/screens.h"
#include "platform/core/files.h"
#include "support/listTest.h"
#include "support/projectBuilder.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

using namespace testing;
using MainMenu = ListTest;

TEST_F(MainMenu, LeadsANewUserToTheSampleAndContinuesIt) {
    scene_main();
    choose(Word::myProjects);
    tap(label(app.words[Word::sampleProject]));
    EXPECT_EQ(app.scene, "objects");
    pressKey(keys::escape);
    pressKey(keys::escape);
    EXPECT_EQ(app.scene, "menu");
    EXPECT_TRUE(shows(app.words[Word::sampleProject]));
    choose(Word::continueProject);
    EXPECT_EQ(app.scene, "objects");
}

TEST_F(MainMenu, ContinuesAtTheFirstSceneAndCutsALongNameBetweenLetters) {
    ProjectBuilder project("aяяяяяяяяяяяяяяяяяяяя");
    // Second is written ahead of the project's own first scene, so continuing must take the front
    // of the list, scene_2.
    funsP::writeScenes(project.folder, {project.scene("Second").entry, project.firstScene.entry});
    funsP::markOpened(project.folder);
    // With both fields blank, the name and scene expected below can come only from storage.
    app.idProject = app.nmProject = "";
    scene_main();
    // The one-byte "a" puts the two-byte letters after it at odd offsets, so a cut at an even byte
    // count would split a letter.
    EXPECT_TRUE(shows("aяяяяяяяяяяяяяяяяя..."));
    choose(Word::continueProject);
    EXPECT_EQ(app.idScene, project.folder + "/scene_2");
    EXPECT_EQ(app.nmProject, "aяяяяяяяяяяяяяяяяяяяя");
}

TEST_F(MainMenu, RefusesToContinueWithoutAProject) {
    for (const char* last : {"[]", R"({"id": "project_7", "name": "Gone"})"}) {
        put("lastProject.txt", last);
        stage()->removeChildren();
        messages.clear();
        scene_main();
        choose(Word::continueProject);
        EXPECT_EQ(app.scene, "menu");
        EXPECT_THAT(messages, ElementsAre(app.words[Word::nothingToContinue])) << last;
    }
}

TEST_F(MainMenu, AnEmptyLinkOpensTheGuideInTheUsersLanguage) {
    for (const auto& [language, guide] :
         {std::pair{Language::russian, "guide/ru.html"}, {Language::english, "guide/eng.html"}}) {
        useLanguage(language);
        openHelpLink("");
        EXPECT_THAT(testHost.openedAddresses.back(), AllOf(StartsWith("file:///"), EndsWith("/guide.html")));
        // Both languages end in the same file name, so only the content tells the guides apart.
        EXPECT_EQ(readFile(stagingFile("guide.html")), findResource(guide));
    }
    openHelpLink("https://example.org/chat");
    EXPECT_EQ(testHost.openedAddresses.back(), "https://example.org/chat");
}

}  // namespace
}  // namespace brimlake
