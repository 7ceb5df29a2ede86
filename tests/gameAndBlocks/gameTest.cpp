/*
 * Plays small projects from start to exit and checks what a run shows, saves and leaves behind:
 * scenes that pause, restart or get deleted, design sizes, the back key, and projects that can't
 * start. The tests write a project's files through builders, play it, then tap, press keys or let
 * time pass. They read the outcome from the stage, the game's variables, the messages and the
 * files in the project folder.
 */
#include "support/gameTest.h"

#include <gmock/gmock.h>

#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/screen.h"

namespace brimlake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Game : public GameTest {
protected:
    static BlockRecord sceneBlock(const std::string& type, Id scene) { return block(type, {pick("scenes", scene)}); }

    Picture scenePicture(const SceneBuilder& scene) const { return decodePicture(get(scene.folder + "/icon.png")); }

    // The options go into a file of the project, so they have to be written before the `play` that
    // is to use them.
    void setOptions(bool isHorizontal, bool aspectRatio, Size design) const {
        funsP::writeOptions(project.folder, {isHorizontal, aspectRatio, design.width, design.height});
    }

    static Script counting(Id id) {
        return {block("start"), block("cycleForever"), addTo(id), block("endCycleForever")};
    }

    // A second scene that counts frames in variable 2 and carries out `onTouch`.
    SceneBuilder secondScene(const Script& onTouch) const {
        // In the tests this becomes scene 2, the number that the scene blocks use for it.
        const SceneBuilder scene = project.scene("Second");
        // The counting loop never ends, so "touchScreen" has to open a handler of its own behind
        // it; `onTouch` then belongs to that handler.
        Script script = counting(2);
        script.push_back(block("touchScreen"));
        script.insert(script.end(), onTouch.begin(), onTouch.end());
        scene.background().script(script);
        return scene;
    }
};

TEST_F(Game, BackSavesThePictureAndLeavesTheEngineAsItWas) {
    hero.image("red", plainPng(100, 100, Color::rgb(255, 0, 0)));
    // Stands for what the editor already has on the stage. After the game it must be there again
    // as the sole child.
    const auto editorsGroup = stage()->add<Group>();
    int backs = 0;
    hero.script({block("start"), block("nextImage"), block("setBackgroundColorHex", {text("#000000")}),
                 block("focusCameraToObject", {num(0), num(0)})});
    // The callback runs when the game has closed and installs a back handler. `backs` staying 0
    // shows that the key press that ended the game was not also passed on to that handler.
    scene_run_game([&] {
        funBack = [&](BackSource) { ++backs; };
        ++reopened;
    });
    frames(2);
    EXPECT_TRUE(testHost.fullScreen && app.currentScreen()->iscg);

    pressKey(keys::deleteBack);
    frames(2);
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(backs, 0);
    EXPECT_THAT(stage()->children(), ElementsAre(editorsGroup));
    EXPECT_EQ(timers().activeCount(), 0u);
    EXPECT_EQ(stage()->background(), colors::background);
    EXPECT_FALSE(testHost.fullScreen || app.currentScreen() || isPlaying());

    const Picture picture = scenePicture(project.firstScene);
    // The later lines read through the picture, so the test has to stop here if there is none.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height(), 1280);
    EXPECT_EQ(picture->at(360, 640).color(), Color::rgb(255, 0, 0));
    // The script paints the background black, yet the corner of the saved picture is expected to
    // be white.
    EXPECT_EQ(picture->at(5, 5).color(), Color::white());
}

TEST_F(Game, AnEnabledBackEventAnywhereTakesTheKeyAndTheExitBlockStillLeaves) {
    ObjectBuilder elsewhere = project.scene("Second").background();
    // A back event that is switched off doesn't count, so the key still leaves the game.
    elsewhere.script({switchedOff(block("touchBack"))});
    play().pressKey(keys::back);
    EXPECT_FALSE(isPlaying());

    // The event now is enabled in a scene that isn't even showing, and that is enough to keep the
    // key from ending the game.
    elsewhere.script({block("touchBack")});
    play({block("touchObject"), block("exitGame"), addTo(1), block("saveVariable", {pick("globalVariable", 1)})});
    pressKey(keys::back);
    ASSERT_TRUE(isPlaying());
    tap(gamePoint(0, 0));
    EXPECT_EQ(reopened, 2);
    // "exitGame" doesn't cut the script short: the blocks behind it still add 1 and save it, which
    // is why the file holds 1.
    EXPECT_THAT(get(project.folder + "/variables.txt"), HasSubstr(R"("variable 1",1])"));
    EXPECT_EQ(scenePicture(project.firstScene)->width(), 100);

    play({block("touchBack"), addTo(1)}).pressKey(keys::back);
    EXPECT_EQ(variable(1), "1");
}

TEST_F(Game, AGameThatCannotStartGivesTheScreenBackAndSaysWhy) {
    // Repeats a piece of formula, here to build nesting 40,000 levels deep.
    const auto times = [](std::size_t count, const Formula& part) {
        Formula formula;
        for (std::size_t i = 0; i < count; ++i) formula.insert(formula.end(), part.begin(), part.end());
        return formula;
    };
    const std::pair<Script, std::string> cases[] = {
        // Nested too deeply for the interpreter to compile: a stranger's project can hold anything.
        {{block("start"), setVariable(1, times(40'000, op("(")) + num(1) + times(40'000, op(")"))), addTo(2)},
         "too many syntax levels"},
        {{block("start"), setVariable(1, times(40'000, fn("not")) + num(1)), addTo(2)}, "too many syntax levels"},
        {{block("start"), block("wait", {Formula{}})}, "^Ошибка:game:([0-9]+): .* строка:[0-9]+$"},
        {{block("start"), block("endIf")}, "^Ошибка:"},
        {{block("start"), block("cycleForever")}, "^Ошибка:"},
        {{block("start"), block("wait", {fn("touchesEdge")})}, "not known: function touchesEdge"},
        {{block("start"), block("wait", {{Formula{{"globalVariable", "1) os.exit("}}}})}, "not known"},
    };
    // Expects exactly one message, one return to the caller and an empty stage. `std::exchange`
    // empties the list of messages, so the next case starts without those of the last.
    const auto expectRefusal = [this](const std::string& pattern) {
        reopened = 0;
        play().frames(1);
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre(testing::ContainsRegex(pattern)));
        EXPECT_EQ(reopened, 1);
        EXPECT_TRUE(stage()->children().empty() && !testHost.fullScreen);
    };
    for (const auto& [script, pattern] : cases) {
        hero.script(script);
        expectRefusal(pattern);
    }
    // The broken files stay in place, so the order matters: with an empty scene list the start
    // already fails before it gets to the broken scripts.
    put(hero.folder + "/scripts.txt", "[[");
    expectRefusal("scripts.txt");
    put(project.folder + "/scenes.txt", "[]");
    expectRefusal("no scenes");
    EXPECT_FALSE(exists(project.firstScene.folder + "/icon.png"));
}

TEST_F(Game, AnObjectWithABrokenPictureIsLeftOutAndTheOthersPlay) {
    project.firstScene.groupHeader("Group");
    project.object("Broken").image("broken", "no picture").script({block("start"), addTo(1)});
    project.object("Last").script({block("start"), addTo(2)});
    play().frames(1);
    // These are strings, so `+` joins them: "0" from the broken object, which never ran, and "1"
    // from the last one.
    EXPECT_EQ(variable(1) + variable(2), "01");
}

TEST_F(Game, TheDesignSizeIsStretchedOrLetterboxed) {
    // Without a kept aspect ratio the axes scale separately: 360 × 320 fills 720 × 1280 by factors
    // of 2 and 4, which puts the game's upper right corner at (720, 0).
    setOptions(true, false, {360, 320});
    play();
    EXPECT_EQ(gamePoint(180, 160), (Point{720, 0}));
    EXPECT_EQ(stage()->orientation(), Orientation::portrait);

    // With the ratio kept, 1440 × 720 shrinks by half to 720 × 360 and sits in the middle, from y
    // = 460 to 820. The samples at 455 and 825 fall just outside it and are black.
    setOptions(false, true, {1440, 720});
    play();
    EXPECT_EQ(gamePoint(720, 360), (Point{720, 460}));
    for (const double y : {2, 455, 825, 1278}) EXPECT_EQ(stage()->sampleColor({10, y}), Color::black()) << y;
    EXPECT_EQ(stage()->sampleColor({10, 465}), Color::white());
}

TEST_F(Game, AHorizontalProjectTurnsTheScreenOfAPhone) {
    useAndroid();
    setOptions(true, false, {360, 320});
    run({setVariable(1, fn("displayWidth"))});
    EXPECT_EQ(testHost.orientation, Orientation::landscape);
    EXPECT_EQ(variable(1), "320");
    // The stage is now 1280 wide and the design's sides are swapped, so half of 320 to the right
    // and half of 360 up is the upper right corner.
    EXPECT_EQ(gamePoint(160, 180), (Point{1280, 0}));
    leave();
    EXPECT_EQ(testHost.orientation, Orientation::portrait);
}

TEST_F(Game, ALeftSceneStandsStillUntilItIsContinued) {
    const SceneBuilder second = secondScene({sceneBlock("continueScene", 1)});
    Script script = counting(1);
    script.insert(script.end(),
                  {block("start"), block("setSize", {num(50)}), block("focusCameraToObject", {num(0), num(0)}),
                   block("touchScreen"), sceneBlock("continueScene", 2), addTo(3)});
    play(script).frames(3);
    const auto heroImage = displayObject();
    // A movement and a timer are left pending on purpose: both would be over during the 2000 ms
    // below if the scene's clock went on.
    lua("tweens.start(hero, {ms = 1000, x = 600})");
    lua("scene:after(600, function() var_4 = 1 end)");

    tap(gamePoint(0, 0));
    const std::string counted = variable(1);
    wait(2000);
    EXPECT_FALSE(heroImage->isShown());
    EXPECT_LT(heroImage->x(), 50);
    // Variable 3 is still 0, because the block behind "continueScene" isn't carried out once the
    // scene is left.
    EXPECT_EQ(variable(1) + variable(3) + variable(4), counted + "00");
    // Leaving the scene writes the hero's size of 0.5, its angle and its image to the file. Index
    // 1 is the hero, as the background comes first.
    EXPECT_EQ(funsP::readObjects(project.firstScene.folder)[1].lastRun,
              (LastRunState{0.5, 0, hero.folder + "/image_1.png"}));

    // Less than the 600 ms that the scene still has to wait.
    press(gamePoint(0, 0)).release();
    EXPECT_EQ(variable(4), "0");
    const std::string countedInSecond = variable(2);
    wait(1000);
    EXPECT_EQ(heroImage->x(), 600);
    // The hero has moved to x = 600 but still appears in the middle of the screen, since the
    // camera follows it.
    EXPECT_EQ(heroImage->localToStage({}), gamePoint(0, 0));
    EXPECT_EQ(variable(2) + variable(4), countedInSecond + "1");
    EXPECT_EQ(funsP::readObjects(second.folder)[0].lastRun, LastRunState{});

    pressKey(keys::back);
    EXPECT_TRUE(scenePicture(project.firstScene));
    play();
    // A new run begins by clearing the state that the last one stored.
    EXPECT_FALSE(funsP::readObjects(project.firstScene.folder)[1].lastRun);
}

TEST_F(Game, ARunOrDeletedSceneStartsAfresh) {
    secondScene({sceneBlock("deleteScene", 1), sceneBlock("continueScene", 1)});
    play({block("start"), sceneBlock("deleteScene", 1), addTo(1), block("touchObject"), sceneBlock("runScene", 1),
          block("keypressed", {pick("globalVariable")}), sceneBlock("runScene", 2)})
        .frames(1);
    tap(gamePoint(0, 0));
    // The tap runs scene 1 again from its start, which adds the second 1. Variables of the game
    // outlive the scene, so they count its starts.
    EXPECT_EQ(variable(1), "2");
    pressKey("a");
    tap(gamePoint(0, 0));
    // Scene 2 deletes scene 1 before continuing it, so there is nothing to continue and scene 1
    // starts anew, for the third time.
    EXPECT_EQ(variable(1), "3");
    // One child for each of the two scenes: the discarded builds of scene 1 must not pile up.
    EXPECT_EQ(app.currentScreen()->content->children().size(), 2u);
}

TEST_F(Game, ALuaTextCanSwitchScenesAndLeave) {
    secondScene({block("runLua", {text("deleteScene(1) exitGame()")})});
    run({block("runLua", {text("scene_2()")})}).frames(1);
    EXPECT_FALSE(displayObject("require('script.scenes').Scenes[1].mainGroup")->isShown());
    tap(gamePoint(0, 0));
    // The exit isn't finished within the tap itself, so a few frames have to pass before the
    // caller is back.
    frames(3);
    EXPECT_EQ(reopened, 1);
}

TEST_F(Game, SwitchingToASceneThatIsGoneStaysInTheCurrentOne) {
    run({sceneBlock("runScene", 9)});
    EXPECT_TRUE(displayObject()->isShown());
}

}  // namespace
}  // namespace brimlake
