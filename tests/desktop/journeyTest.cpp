// A new user's first sitting, through the built editor.
#include <gmock/gmock.h>

#include <fstream>

#include "brimlake/settings/settings.h"
#include "desktop/shadowedEditor.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "support/appTest.h"
#include "words/browser.h"
#include "words/common.h"
#include "words/palette.h"

namespace brimlake {
namespace {

using testing::HasSubstr;

constexpr Color fur = Color::hex(0xE07020);

// Each method is one leg of the sitting and begins on the screen where the one before it ended, so
// the test must call them in order.
class Journey : public ShadowedEditor {
protected:
    void switchToEnglish() {
        click("Мои проекты");
        openTopMenu();
        clickWithoutWaiting(Driver::label("English"));
        // Choosing a language ends the editor, hence the click that does not wait; the new
        // language shows after a fresh start.
        ASSERT_EQ(editor->waitForExit(), 0);
        start();
    }

    void makeProjectWithACat() {
        click("My projects");
        click("+");
        type("Journey");
        click(Word::ok);

        // The plain colour lets the cat be recognised on the screen later.
        std::ofstream(user.home / "cat.png", std::ios::binary) << plainPng(80, 80, fur);
        clickAndOpen("+", user.home / "cat.png");
        click(Word::ok);
    }

    void moveTheCatByAFormula() {
        click("cat");
        click("+");
        click(Word::categoryPhysic);
        click("Set X to");
        click("100");
        // Completes the formula 100×2, which puts the cat 200 to the right of the centre.
        for (const char* key : {"×", "2"}) click(key);
        back();
    }

    void playAndComeBack() {
        clickWithoutWaiting(Driver::icon("images/play.png"));
        editor->waitUntil("the full screen", [&] { return editor->windowBox().width() == VirtualDisplay::width; });
        // Waits for the moved cat first; only then does white at the centre prove that it has left
        // its starting place.
        editor->waitForColor({CENTER_X + 200, CENTER_Y}, fur);
        EXPECT_EQ(editor->pixelAt({CENTER_X, CENTER_Y}), Pixel::from(Color::white()));
        back();
    }

    void exportAndImport() {
        const std::string archive = user.home / "Journey.brim";
        openTopMenu();
        click(Word::projectOptions);
        clickAndSave(app.words[Word::exportProject], archive);
        while (app.scene != "projects") back();
        openTopMenu();
        clickAndOpen(app.words[Word::importProject], archive);
    }
};

TEST_F(Journey, FromTheFirstStartToAGameThatTravels) {
    start();
    switchToEnglish();
    makeProjectWithACat();
    moveTheCatByAFormula();
    playAndComeBack();
    EXPECT_EQ(app.scene, "scripts");
    back();
    exportAndImport();

    // The export came from project_2 and the import landed in project_3, so equal files show that
    // the script survived the trip.
    const std::string script = "/scene_1/object_2/scripts.txt";
    EXPECT_THAT(storedFile("project_2" + script), HasSubstr("setPositionX"));
    EXPECT_EQ(storedFile("project_3" + script), storedFile("project_2" + script));
    click("Journey (1)");
    playAndComeBack();
}

}  // namespace
}  // namespace brimlake
