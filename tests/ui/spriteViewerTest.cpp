/*
 * Opens the picture viewer above another screen and checks how large a picture is drawn, what
 * stands in for an unreadable file and how presses change the background.
 */
#include "brimlake/ui/spriteViewer.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/createTopBar.h"
#include "support/appTest.h"

namespace brimlake {
namespace {

class SpriteViewer : public AppTest {
protected:
    // The viewer needs a screen to return to, and the title tells the test that it did.
    SpriteViewer() { topBar(registerScreen("scripts").chrome, {.title = "Editor"}); }
};

TEST_F(SpriteViewer, TheLongerSideFitsTheWidthAndABrokenFileShowsThePlaceholder) {
    for (const auto& [width, height] : {std::pair{200, 100}, {50, 50}, {100, 300}}) {
        put("a.png", plainPng(width, height, Color::white()));
        scene_viewsprite("a.png", "Cat");
        const Box box = icon("a.png")->boundsOnStage();
        // The longer side comes to contentWidth / 1.1 whatever the shape: 200 by 100 gets that
        // width and half of it as height, 100 by 300 that height and a third of it as width.
        EXPECT_NEAR(std::max(box.width(), box.height()), contentWidth / 1.1, 0.01);
        EXPECT_NEAR(box.width() / box.height(), 1.0 * width / height, 0.01);
        pressKey(keys::escape);
    }
    put("a.png", "broken");
    scene_viewsprite("a.png", "Cat");
    EXPECT_TRUE(icon("images/missing.png"));
}

TEST_F(SpriteViewer, PressesBelowTheBarFlipTheBackgroundUntilBack) {
    put("a.png", plainPng(10, 10, Color::white()));
    scene_viewsprite("a.png", "Cat");
    // The title lies on the bar, so this tap must leave the background black.
    tap(label("Cat"));
    EXPECT_EQ(stage()->background(), Color::black());
    for (const Color next : {Color::white(), Color::black(), Color::white()}) {
        tap(icon("a.png"));
        EXPECT_EQ(stage()->background(), next);
    }
    tap(icon("images/back.png"));
    // Once the viewer is closed, a press in the same area must no longer flip anything.
    tap({CENTER_X, CENTER_Y});
    EXPECT_EQ(stage()->background(), colors::background);
    EXPECT_TRUE(shows("Editor"));
}

}  // namespace
}  // namespace brimlake
