// Plays small projects on the stepped clock.
//
//     play({block("start"), block("setVariable", {pick("globalVariable", 1), num(5)})}).frames(1);
//     EXPECT_EQ(variable(1), "5");
//
// A script's first blocks run in the first frame after `play`.
#pragma once

#include "platform/display/image.h"
#include "support/appTest.h"
#include "support/projectBuilder.h"

namespace brimlake {

class GameTest : public AppTest {
protected:
    GameTest();
    ~GameTest() override;

    // It has the project variables 1 to 4 and the project array 1.
    ProjectBuilder project;
    // Object 2, with image 1, which is 100 by 100.
    ObjectBuilder hero;
    // How many times a game has given the screen back.
    int reopened = 0;

    // Starts the project as it stands, after leaving the game that is running, if any.
    Driver& play();
    Driver& play(const Script& heroScript);
    // Gives the hero `start` and these blocks, and lets the first frame pass.
    Driver& run(Script blocks);
    // As the Back key would, whatever the game does with that key.
    void leave();
    static bool isPlaying();

    // A Lua expression in the running game, as `tostring` gives it. It sees the globals, `scene`, `objects` and `hero`,
    // and throws if it fails.
    static std::string lua(const std::string& expression);
    static double number(const std::string& expression);
    static std::string variable(Id id) { return lua("var_" + std::to_string(id)); }
    // The display object that a Lua expression gives.
    static Ref<DisplayObject> displayObject(const std::string& expression = "hero");
    // The stage point of a game point.
    static Point gamePoint(double x, double y);

    // Prints the errors that blocks swallow, by making this a simulator run. Call it before `play`.
    static void printScriptErrors() { utils.isSim = true; }
};

// Blocks that most tests need, for project variables.
BlockRecord setVariable(Id id, Formula value);
BlockRecord addTo(Id id, Formula amount = num(1));

}  // namespace brimlake
