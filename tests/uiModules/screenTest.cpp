/*
 * Drives screens through taps, drags and keys, and checks which handler answers, what stays on
 * display and which app state survives. The cases cover the top bar, a screen that fails while
 * opening, and stacked overlays. The stored language choice and the hex colour conversions are
 * checked as well.
 */
#include <gmock/gmock.h>

#include "brimlake/modules/loadLanguage.h"
#include "brimlake/settings/hexColors.h"
#include "brimlake/uiModules/createTopBar.h"
#include "support/appTest.h"

namespace brimlake {
namespace {

using testing::ElementsAre;
using Screens = AppTest;

TEST_F(Screens, BackComesFromTheIconAndFromReleasedKeys) {
    std::vector<BackSource> backs;
    int checks = 0;
    const TopBar bar =
        topBar(registerScreen("a").chrome,
               {.check = [&] { ++checks; }, .back = [&](BackSource source) { backs.push_back(source); }});
    // A press that slides 25 to the side before release still counts as a back from the icon. The
    // key going down adds nothing; its release does.
    press(bar.backIcon).dragBy(25, 0).release();
    input().key({KeyPhase::down, keys::escape});
    EXPECT_THAT(backs, ElementsAre(BackSource::icon));
    EXPECT_TRUE(input().key({KeyPhase::up, keys::escape}));
    pressKey("a");
    EXPECT_THAT(backs, ElementsAre(BackSource::icon, BackSource::systemBack));

    tap(bar.checkIcon);
    // Showing the icon again does not re-arm it: the second tap leaves the count at 1.
    bar.checkIcon->setVisible(true);
    tap(bar.checkIcon);
    EXPECT_EQ(checks, 1);

    // Without a back handler the key is reported as unhandled.
    topBar(registerScreen("b").chrome, {});
    input().key({KeyPhase::down, keys::back});
    EXPECT_FALSE(input().key({KeyPhase::up, keys::back}));
}

// The opener changes the project id and builds part of the new screen before it throws, so both
// must be undone for the old screen to carry on.
TEST_F(Screens, AScreenThatFailsToOpenLeavesTheOldOneWorking) {
    bool isDamaged = true;
    const Screen first = registerScreen("first");
    topBar(first.chrome, {.title = "First", .back = leaveTo(first, [&] {
                                                app.idProject = "project_9";
                                                topBar(registerScreen("second").chrome, {.title = "Second"});
                                                if (isDamaged) throw std::runtime_error("damaged");
                                            })});
    pressKey(keys::back);
    // Takes the messages out, leaving the list empty for what follows.
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre("damaged"));
    EXPECT_THAT(shownTexts(), ElementsAre("First"));
    EXPECT_EQ(app.scene, "first");
    EXPECT_EQ(app.idProject, "");

    // The opener sees this change by reference, so the same back handler now succeeds, which also
    // shows that the failure did not use it up.
    isDamaged = false;
    pressKey(keys::back);
    EXPECT_THAT(shownTexts(), ElementsAre("Second"));
    EXPECT_TRUE(first.chrome->isRemoved());
}

// Each back press closes just the topmost layer, so the titles return in reverse order and only
// the third press reaches the screen below.
TEST_F(Screens, OverlaysGiveTheScreenAndItsBackKeyBack) {
    int backs = 0;
    topBar(registerScreen("below").chrome, {.title = "Below", .back = [&](BackSource) { ++backs; }});
    for (const char* name : {"one", "two"}) {
        showOverlay(name, [&](const Overlay& overlay) {
            // The overlay is captured by copy because the handler runs long after this builder has
            // returned.
            topBar(overlay.chrome, {.title = name, .back = [overlay](BackSource) { overlay.close(); }});
        });
    }
    for (const char* title : {"two", "one", "Below"}) {
        EXPECT_THAT(shownTexts(), ElementsAre(title));
        pressKey(keys::back);
    }
    EXPECT_EQ(app.scene, "below");
    EXPECT_EQ(backs, 1);
}

TEST_F(Screens, AnythingButEnglishMeansRussian) {
    // Nothing has been stored yet, so this is the default.
    EXPECT_EQ(chosenLanguage(), Language::russian);
    // Only the exact text counts: another case or added quotes give Russian.
    for (const std::string name : {"English", "Русский", "english", "", "\"English\""}) {
        put("selectLanguage.txt", name);
        EXPECT_EQ(chosenLanguage(), name == "English" ? Language::english : Language::russian) << name;
    }
}

TEST(HexColors, ConvertBothWays) {
    // In turn: lower case, no sign, seven digits, two signs.
    for (const char* text : {"#ff0000", "FF0000", "#FF00000", "##FF000"}) EXPECT_FALSE(isCorrectHex(text)) << text;
    // The sign is dropped wherever it stands, and text that is no colour gives black.
    EXPECT_EQ(hexToRgb("12#3456"), Color::hex(0x123456));
    EXPECT_EQ(hexToRgb("red"), Color::black());
    EXPECT_EQ(rgbToHex(hexToRgb("#FF8001")), "#FF8001");
    // Fractions are cut off, not rounded: 127.5 gives 7F and 15.9 gives 0F. Negative numbers
    // become 00.
    EXPECT_EQ(rgbToHex(std::array{127.5, -1.0, 15.9}), "#7F000F");
    // There is no upper limit: 300 is written in full as 12C, which makes seven digits. NAN
    // becomes 00.
    EXPECT_EQ(rgbToHex(std::array<double, 3>{300, NAN, 0}), "#12C0000");
}

}  // namespace
}  // namespace brimlake
