/*
 * Opens the visual position editor on a block, drags the object and checks the block that comes
 * back. The editor returns its result through a callback that writes to stored, which open() first
 * fills with the unedited record. A test that expects no change therefore compares with the
 * original block. The last test also runs the edited block as a game, to compare both pictures.
 */
#include "brimlake/ui/visualPosition.h"
#include "brimlake/uiModules/screen.h"
#include "platform/display/text.h"
#include "support/gameTest.h"
#include "words/visualEditors.h"

namespace brimlake {
namespace {

class PositionEditor : public GameTest {
protected:
    void open(const BlockRecord& record) {
        // The back key needs its handler and a registered scene to return to, because open() skips
        // the screens that normally lead here.
        installBackKeys();
        registerScreen("scripts");
        app.idObject = hero.folder;
        stored = record;
        scene_setPosVisual({record, 1, [this](const BlockRecord& edited) { stored = edited; }});
    }
    void apply() { tap(icon("images/check.png")); }
    // It lies above the scene's picture.
    static Ref<Image> objectPicture() { return shown<Image>().at(1); }

    // The whole value sits in one token, the form in which the editor writes numbers back, unlike
    // the digit by digit formulas it may be given.
    static Formula oneToken(double value) { return {{"number", value}}; }

    BlockRecord stored;
};

TEST_F(PositionEditor, StartsFromPlainNumbersOnly) {
    // A formula counts only if it spells a single number: minus, 7, 2, 0 gives -720. Anything to
    // be calculated starts from 0, so 5 - 3 does not become 2.
    const std::pair<Formula, double> cases[] = {
        {op("-") + num(7) + num(2) + num(0), -720},
        {num(0) + Formula{{"number", "."}} + num(5), 0.5},
        {oneToken(-12.25), -12.25},
        {num(5) + op("-") + num(3), 0},
        {op("-"), 0},
        {call("random", {num(1), num(3)}), 0},
        {{}, 0},
    };
    for (const auto& [formula, value] : cases) {
        open(block("setPosition", {num(1), formula}));
        apply();
        EXPECT_EQ(stored, block("setPosition", {oneToken(1), oneToken(value)})) << value;
    }
}

TEST_F(PositionEditor, BackAsksWhetherToKeepTheDrag) {
    const BlockRecord glide = block("transitionPosition2", {num(2), num(10), num(20)});
    for (const bool keep : {false, true}) {
        open(glide);
        // Stage y grows downwards and the block's y upwards, so from (10, 20) this drag leads to
        // (50, 100). The block's first value, 2, is left as it was.
        press({100, 1000}).dragBy(40, -80).release();
        pressKey(keys::back);
        pressKey(keys::back);
        tap(label(app.words[keep ? Word::keepPosition : Word::discardPosition]));
        EXPECT_EQ(app.scene, "scripts");
        EXPECT_EQ(stored, keep ? block("transitionPosition2", {num(2), oneToken(50), oneToken(100)}) : glide);
    }
}

TEST_F(PositionEditor, ShowsTheLastRunStateEvenIfItsPictureHasGone) {
    auto objects = funsP::readObjects(project.firstScene.folder);
    // The picture named here is not among the hero's images, yet the rotation of 90 must still be
    // applied to the one shown instead.
    objects.back().lastRun = LastRunState{0.5, 90, hero.folder + "/image_9.png"};
    funsP::writeObjects(project.firstScene.folder, objects);
    open(block("setPosition", {num(0), num(0)}));
    EXPECT_EQ(objectPicture()->rotation(), 90);
    EXPECT_NEAR(objectPicture()->boundsOnStage().width(), 50, 1e-6);
}

TEST_F(PositionEditor, PutsTheObjectWhereTheGameShowsIt) {
    // The three bits of variant switch isWin, isHorizontal and aspectRatio, which covers all eight
    // combinations. Variant 6, for example, is horizontal with aspectRatio but without isWin.
    for (int variant = 0; variant < 8; ++variant) {
        utils.isWin = variant & 1;
        funsP::writeOptions(project.folder, {.isHorizontal = (variant & 2) != 0,
                                             .aspectRatio = (variant & 4) != 0,
                                             .displayWidth = 600,
                                             .displayHeight = 1500});
        open(block("setPosition", {num(30), num(40)}));
        press({300, 300}).dragBy(-170, 90).release();
        // Measured before apply(), which closes the editor and turns the stage back to portrait.
        const Box inEditor = objectPicture()->boundsOnStage();
        const Orientation orientation = stage()->orientation();
        apply();
        EXPECT_EQ(stage()->orientation(), Orientation::portrait);

        run({stored});
        const Box inGame = displayObject()->boundsOnStage();
        // The edges can be compared only if the game turns the stage the same way as the editor
        // did.
        EXPECT_EQ(stage()->orientation(), orientation) << variant;
        for (const auto edge : {&Box::left, &Box::top, &Box::right, &Box::bottom}) {
            EXPECT_NEAR(inGame.*edge, inEditor.*edge, 1e-6) << variant;
        }
        leave();
    }
}

}  // namespace
}  // namespace brimlake
