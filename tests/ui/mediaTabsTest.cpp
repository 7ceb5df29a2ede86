/*
 * Opens an object's script screen on its image, sound or video tab and works the rows as a user
 * would. Edits are checked twice: in the rows on screen and in the lists and files that funsP
 * keeps. Playback is read from testHost.media for sounds and from the shown Video widgets for
 * videos. Tests that need existing media add them to cat before open(), because the tab is drawn
 * from storage. The last test checks durationText() alone.
 */
#include "brimlake/modules/names.h"
#include "brimlake/ui/screens.h"
#include "brimlake/ui/scripts/mediaPreviews.h"
#include "brimlake/uiModules/missingPicture.h"
#include "platform/media/video.h"
#include "support/listTest.h"
#include "support/projectBuilder.h"
#include "words/common.h"
#include "words/mediaTabs.h"

namespace brimlake {
namespace {

using namespace testing;

class MediaTabs : public ListTest {
protected:
    void open(MediaKind kind) {
        scene_scripts("Cat", cat.folder, {project.firstScene.folder + "/objects", "Game", project.firstScene.entry});
        switchTo(kind);
    }

    void switchTo(MediaKind kind) {
        // Tabs are quarters of the width. A kind of value 0 gives 1.5 quarters, the middle of the
        // second one. The height comes from the switch icon.
        tap({contentWidth / 4 * (static_cast<int>(kind) + 1.5), Spot(icon("images/barSwitch.png")).point.y});
    }

    std::string file(MediaKind kind, Id id) const { return funsP::mediaFile(cat.folder, kind, id); }
    std::vector<std::string> stored(MediaKind kind) const { return namesOf(funsP::readMedia(cat.folder, kind)); }
    std::vector<std::string> audible() const { return testHost.media.audio.audible(); }

    ProjectBuilder project;
    // Built from project, so it has to be declared after it: members are initialised in order of
    // declaration.
    ObjectBuilder cat = project.object("Cat");
};

TEST_F(MediaTabs, EachKindIsImportedReorderedRenamedAndDeleted) {
    open(MediaKind::image);
    for (const MediaKind kind : {MediaKind::image, MediaKind::sound, MediaKind::video}) {
        switchTo(kind);
        const std::string bytes = kind == MediaKind::image ? plainPng(8, 8, Color::white()) : fakeMedium(3);
        // Three files wait for four presses of "+", so the last press gets no file and must add no
        // row.
        testHost.filesToPick.assign(3, putOutside("my.cat.bin", bytes));
        for (int pick = 0; pick < 4; ++pick) tap(label("+"));
        // The import gives my.cat, my.cat (1), my.cat (2). Dragging the first down two rows puts
        // it last, the rename turns its line break into a space, and deleting (1) leaves "my.cat
        // (2)", "first one". File 1 keeps its bytes through the rename, and file 2 goes with its
        // row.
        dragRow("my.cat", 2);
        chooseFromRowMenu("my.cat", Word::rename);
        enterName("first\none");
        chooseFromRowMenu("my.cat (1)", Word::remove);

        EXPECT_THAT(stored(kind), ElementsAre("my.cat (2)", "first one"));
        EXPECT_EQ(rows(), stored(kind));
        EXPECT_EQ(get(file(kind, 1)), bytes);
        EXPECT_FALSE(exists(file(kind, 2)));
    }
}

TEST_F(MediaTabs, ScrolledToTheEndTheLastRowsMenuIsClearOfTheRoundButtons) {
    for (int i = 0; i < 9; ++i) cat.image("i" + std::to_string(i));
    open(MediaKind::image);
    // The distance is far larger than the list, so the scroll stops at the end whatever the row
    // height.
    input().wheel({CENTER_X, CENTER_Y}, -1e6);
    settle();
    tap(Spot(inRow("i8", "images/menu.png")));
    EXPECT_TRUE(shows(app.words[Word::rename]));
}

TEST_F(MediaTabs, AnOrderThatCannotBeSavedIsUndone) {
    cat.image("a").image("b");
    open(MediaKind::image);
    // Set only after the tab is open, so that the write that fails is the one the drag causes.
    failWritesTo("images.txt");
    dragRow("a", 1);
    EXPECT_THAT(std::exchange(failures, {}), SizeIs(1));
    EXPECT_THAT(rows(), ElementsAre("a", "b"));
}

TEST_F(MediaTabs, AnImageOpensInTheViewerAndTheLibraryAddsARow) {
    cat.image("a");
    open(MediaKind::image);
    tap(label("a"));
    EXPECT_FALSE(shows("Cat"));
    pressKey(keys::escape);
    chooseFromTopMenu(Word::readySprites);
    tap({CENTER_X / 2, 200});
    EXPECT_THAT(stored(MediaKind::image), SizeIs(2));
    EXPECT_EQ(rows(), stored(MediaKind::image));
}

TEST_F(MediaTabs, OneSoundPlaysAtATimeUntilItEndsOrTheTabIsLeft) {
    // Sound a is far longer than the test waits, so it never ends by itself, while b runs out
    // within the wait of 2000.
    cat.sound("a", fakeMedium(60)).sound("b", fakeMedium(2));
    open(MediaKind::sound);
    tap(inRow("a", "images/play.png"));
    tap(inRow("b", "images/play.png"));
    EXPECT_THAT(audible(), ElementsAre(file(MediaKind::sound, 2)));
    EXPECT_TRUE(inRow("b", "images/stop.png"));
    wait(2000);
    EXPECT_TRUE(inRow("b", "images/play.png"));

    tap(inRow("a", "images/play.png"));
    tap(inRow("a", "images/stop.png"));
    EXPECT_THAT(audible(), IsEmpty());

    tap(inRow("a", "images/play.png"));
    chooseFromRowMenu("a", Word::remove);
    // Deleting the row does not silence its sound. Leaving the tab does.
    EXPECT_THAT(audible(), SizeIs(1));
    switchTo(MediaKind::image);
    EXPECT_THAT(audible(), IsEmpty());
}

TEST_F(MediaTabs, ASoundIsDecodedAwayFromTheScreenAndStartsOnlyIfStillWanted) {
    cat.sound("a", fakeMedium(60)).sound("b", fakeMedium(60));
    // Decoding now waits for finishBackgroundWork(), which lets the test act between the tap and
    // the moment the sound is ready.
    testHost.holdsBackgroundWork = true;
    open(MediaKind::sound);
    tap(inRow("a", "images/play.png"));
    // The icon changes at once, before there is anything to hear, so a second tap can already call
    // the sound off.
    EXPECT_TRUE(inRow("a", "images/stop.png"));
    EXPECT_THAT(audible(), IsEmpty());
    testHost.finishBackgroundWork();
    EXPECT_THAT(audible(), ElementsAre(file(MediaKind::sound, 1)));

    tap(inRow("a", "images/stop.png"));
    tap(inRow("a", "images/play.png"));
    // Both sounds are wanted in turn before any decoding ends. When the work finishes, a must see
    // that b has replaced it and stay silent.
    tap(inRow("b", "images/play.png"));
    testHost.finishBackgroundWork();
    EXPECT_THAT(audible(), ElementsAre(file(MediaKind::sound, 2))) << "a was given up while it was decoded";
    EXPECT_TRUE(inRow("a", "images/play.png"));

    tap(inRow("b", "images/stop.png"));
    tap(inRow("a", "images/play.png"));
    // The tab is left while a is still being decoded, so its late result must not start a sound on
    // the image tab.
    switchTo(MediaKind::image);
    testHost.finishBackgroundWork();
    EXPECT_THAT(audible(), IsEmpty());
}

TEST_F(MediaTabs, OneVideoPlaysAtATimeAndLoops) {
    cat.video("a", fakeMedium(65)).video("b", fakeMedium(2));
    open(MediaKind::video);
    EXPECT_TRUE(shows("01:05"));
    const auto videos = shown<Video>();
    // Before it is played, a video stands at time 1 and not at its very start.
    EXPECT_EQ(videos.at(0)->time(), 1);
    tap(label("a"));
    tap(label("b"));
    // The wait is longer than the two seconds of b, so b can still be playing only because it
    // started over.
    wait(3000);
    EXPECT_FALSE(videos[0]->isPlaying());
    EXPECT_TRUE(videos[1]->isPlaying());
    tap(label("b"));
    EXPECT_FALSE(videos[1]->isPlaying());
}

TEST_F(MediaTabs, ABrokenMediumShowsAPlaceholderInARowThatStillWorks) {
    cat.image("bad", "?").sound("bad", "?").video("bad", "?");
    open(MediaKind::image);
    for (const MediaKind kind : {MediaKind::image, MediaKind::sound, MediaKind::video}) {
        switchTo(kind);
        // The image row is checked as drawn, but a sound or video is first asked to play.
        if (kind == MediaKind::sound) tap(inRow("bad", "images/play.png"));
        if (kind == MediaKind::video) tap(label("bad"));
        EXPECT_THAT(shown<Image>(), Contains(Pointee(Property(&Image::picture, missingPicture()))));
        chooseFromRowMenu("bad", Word::remove);
        EXPECT_THAT(stored(kind), IsEmpty());
    }
}

TEST(VideoDuration, ShowsHoursOnlyWhenThereAreAny) {
    // Part seconds are dropped, not rounded: 7.9 gives 0:07. 3725 is one hour, two minutes and
    // five seconds, and minutes get a leading zero only when hours stand before them.
    const std::pair<double, const char*> cases[] = {
        {7.9, "0:07"}, {600, "10:00"}, {3600, "1:00:00"}, {3725, "1:02:05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(durationText(seconds), text);
}

}  // namespace
}  // namespace brimlake
