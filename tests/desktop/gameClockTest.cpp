// A game in the real window, whose frame loop runs on the real clock.
#include <QTimer>

#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "brimlake/settings/settings.h"
#include "desktop/windowTest.h"
#include "platform/desktop/deliveries.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

class GameClock : public WindowTest {
protected:
    GameClock() {
        for (Id id = 1; id <= 3; ++id) project.variable(id, "variable " + std::to_string(id));
        const auto store = [](Id id) { return block("setVariable", {pick("globalVariable", id), globalVariable(1)}); };
        project.object("Counter").image("counter").script({
            block("start"),
            block("cycleForever"),
            block("editVariable", {pick("globalVariable", 1), num(1)}),
            block("endCycleForever"),
            block("start"),
            block("wait", {num(0.5)}),
            store(2),
            block("start"),
            block("wait", {num(2)}),
            store(3),
        });
        app.idProject = project.folder;
    }

    ~GameClock() override { leave(); }

    void leave() {
        if (!GameRun::current()) return;
        GameRun::current()->shownScenePath.clear();
        engine().dispatch([] { GameRun::current()->end({GameOutcome::Kind::leftByBack}); });
        runUntil([] { return !GameRun::current(); });
    }

    static double variable(Id id) {
        double value = 0;
        GameRun::current()->lua().library("_G").function("answerTest", [&value](double answer) { value = answer; });
        GameRun::current()->lua().run("answerTest(var_" + std::to_string(id) + ")", "test");
        return value;
    }

    ProjectBuilder project;
};

// Starting a game and drawing its first frame take long, and the steps that would make up for that time would crowd
// its first moments. A wait can end a step late, when the clock has just missed its time.
TEST_F(GameClock, CountsItsTicksFromItsFirstShownFrame) {
    for (const bool isStartedInTheLoop : {false, true}) {
        SCOPED_TRACE(isStartedInTheLoop ? "started while the loop runs" : "started before it");
        const auto startGame = [] { scene_run_game([] {}); };
        if (isStartedInTheLoop) {
            QTimer::singleShot(100, [startGame] { deliver(startGame); });
        } else {
            engine().dispatch(startGame);
        }
        // One run, as a loop that starts again starts afresh.
        run(2500);
        runUntil([] { return GameRun::current() && variable(3) > 0; });
        EXPECT_LE(variable(2), 31);
        EXPECT_LE(variable(3), 121);
        leave();
    }
}

}  // namespace
}  // namespace brimlake
