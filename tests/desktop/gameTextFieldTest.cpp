// A game's text field in the real window, played as a person would.
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "desktop/windowTest.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

class GameTextField : public WindowTest {
protected:
    ~GameTextField() override {
        if (!GameRun::current()) return;
        GameRun::current()->shownScenePath.clear();
        engine().dispatch([] { GameRun::current()->end({GameOutcome::Kind::leftByBack}); });
        runUntil([] { return !GameRun::current(); });
    }

    static std::string answer(const std::string& expression) {
        std::string value;
        GameRun::current()->lua().library("_G").function("answerTest", [&](std::string given) { value = given; });
        GameRun::current()->lua().run("answerTest(" + expression + ")", "test");
        return value;
    }

    ProjectBuilder project;
};

// The field moves after it is made, and sits still on a stage where the game goes on drawing.
TEST_F(GameTextField, TypingIntoAFieldReachesItsVariable) {
    const Formula name = text("name");
    project.variable(1, "typed");
    project.object("Form").script({
        block("start"),
        block("createTextField", {name, pick("onOrOff", "off"), num(300), num(60), pick("globalVariable", 1)}),
        block("setPositionTextField", {name, num(0), num(300)}),
        block("placeholderTextField", {name, text("Your name")}),
    });
    engine().dispatch([] { scene_run_game([] {}); });
    runUntil([] {
        return GameRun::current() &&
               answer("tostring(require('script.scenes').Scenes.select.textFields.name ~= nil)") == "true";
    });
    drawFrame();

    // The design area's centre is the stage's, and the game's y points up.
    click({360, 640 - 300});
    display.type("12");
    runUntil([] { return answer("type(var_1) .. ' ' .. tostring(var_1)") == "string 12"; });
    display.pressKey("BackSpace");
    runUntil([] { return answer("tostring(var_1)") == "1"; });
}

}  // namespace
}  // namespace brimlake
