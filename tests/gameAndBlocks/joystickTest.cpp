/*
 * Plays small block games with an on-screen joystick, drives it with a simulated finger and reads
 * the outcome from game variables, Lua and the display objects. Variables 1 and 2 receive the
 * knob's offset; variable 3 counts runs of a script.
 */
#include "support/gameTest.h"

namespace brimlake {
namespace {

class Joystick : public GameTest {
protected:
    Joystick() {
        hero.image("knob", 20, 20);
        project.firstScene.function(1, "moved");
    }

    // Its base is 100 across.
    static BlockRecord create(Selector message = pick("function", 1)) {
        return block("createJoystick", {text("j"), pick("images", 1), pick("images", 2), pick("globalVariable", 1),
                                        pick("globalVariable", 2), std::move(message)});
    }
    static BlockRecord set(const char* type, double value) { return block(type, {text("j"), num(value)}); }
};

// Offsets are in the joystick's own units, with y up. The camera shift shows the joystick at
// (-100, -300), so the press is (20, 10) away, which the 200 percent size halves to (10, 5). The
// move is (-300, 400) away, halved to (-150, 200). At 50 percent the base has a radius of 25,
// which stops the knob at (-15, 20).
TEST_F(Joystick, ReportsItsKnobWhichStopsAtTheBasesEdge) {
    funsP::writeOptions(project.folder, {.displayWidth = 1440, .displayHeight = 1600});
    play({block("start"), create(), create(), block("setPositionJoystick", {text("j"), num(-200), num(-300)}),
          set("setSizeJoystick", 200), set("setSizeJoystick1", 50), block("function", {pick("function", 1)}), addTo(3)})
        .frames(1);
    displayObject("scene.cameraGroup")->translate(100, 0);

    Finger finger = press(gamePoint(-80, -290));
    EXPECT_NEAR(number("var_1"), 10, 1e-6);
    EXPECT_NEAR(number("var_2"), 5, 1e-6);
    finger.moveTo(gamePoint(-400, 100));
    EXPECT_NEAR(number("var_1"), -15, 1e-6);
    EXPECT_NEAR(number("scene.joysticks.j.joystick2.y"), -20, 1e-6);
    finger.release();
    frames(2);
    // Letting go puts both offsets back to 0. The function has run three times: for the press, the
    // move and the release.
    EXPECT_EQ(variable(1) + variable(2) + variable(3), "003");
}

TEST_F(Joystick, AFingerThatSlidesOnMovesItAndIsLiftedForTheGameToo) {
    play({block("start"), create(), block("onTouchScreen"), addTo(3)}).frames(1);
    // Well outside the base, whose radius is 50, so that the joystick first meets the finger
    // during the move.
    Finger finger = press(gamePoint(300, 300));
    finger.moveTo(gamePoint(20, -10));
    EXPECT_EQ(variable(1) + " " + variable(2), "20 -10");
    finger.release();
    frames(2);
    EXPECT_EQ(variable(1) + variable(2) + variable(3), "001");
    EXPECT_EQ(lua("require('script.input').globalConstants.isTouch"), "false");
}

TEST_F(Joystick, WithoutItsFunctionIsOnlyAPicture) {
    run({create(pick("function")), set("setSizeJoystick2", 50), block("cameraRemoveJoystick", {text("j")})});
    press(gamePoint(20, 0));
    EXPECT_EQ(variable(1), "0");
    EXPECT_EQ(displayObject("scene.joysticks.j.joystick2")->boundsOnStage().width(), 10);
    EXPECT_EQ(lua("scene.joysticks.j.parent == scene.notCameraGroup"), "true");
}

TEST_F(Joystick, HiddenSystemBarsComeBackWithTheGamesEnd) {
    run({block("hideSysPanels")});
    EXPECT_TRUE(testHost.systemBarsHidden);
    leave();
    EXPECT_FALSE(testHost.systemBarsHidden);
}

}  // namespace
}  // namespace brimlake
