/*
 * Plays scripts of motion blocks and compares where the object ends up, how it is turned, which
 * layer it has and how often the host vibrates. Blocks count y upwards and Lua fields downwards,
 * so `place` flips the sign once for the tests that use it. Glides and pulses are checked by
 * letting a set number of milliseconds pass.
 */
#include "support/gameTest.h"

namespace brimlake {
namespace {

class Motion : public GameTest {
protected:
    static Point place() { return {number("hero.x"), -number("hero.y")}; }
};

TEST_F(Motion, BlocksPlaceAndTurnTheObjectWithYUp) {
    // Gives `goTo` and `setRotateToObject` a target, object 1, away from the hero's start at (0,
    // 0).
    project.background().script({block("start"), block("setPosition", {num(70), num(0)})});
    const auto turn = [](double degrees) { return block("setRotate", {num(degrees)}); };
    const BlockRecord step = block("goSteps", {num(10)});
    const struct {
        Script blocks;
        Point place;
        // A case that gives no rotation expects 0. Turns are clockwise from straight up: after 200
        // - 20 = 180 a step of 10 leads to (0, -10). A position with one unusable part moves
        // neither coordinate, and a missing target is passed over.
        double rotation;
    } cases[] = {
        {{block("setPosition", {num(100), num(50)})}, {100, 50}},
        {{block("setPositionX", {num(3)}), block("setPositionY", {text("4")})}, {3, 4}},
        {{block("editPositionX", {num(3)}), block("editPositionY", {num(4)}), step}, {3, 14}},
        {{block("setPosition", {num(1), text("far")}), step}, {0, 10}},
        {{turn(90), step}, {10, 0}, 90},
        {{block("editRotateRight", {num(200)}), block("editRotateLeft", {num(20)}), step}, {0, -10}, 180},
        {{block("goTo", {pick("goTo", 1)})}, {70, 0}},
        {{step, block("goTo", {pick("goTo", 99)}), block("goTo", {pick("goTo")}), step}, {0, 20}},
        {{block("setRotateToObject", {pick("objects", 1)})}, {}, 90},
        {{block("setPosition", {num(70), num(-5)}), turn(5), block("setRotateToObject", {pick("objects", 1)})},
         {70, -5}},
        {{turn(5), block("setRotateToObject", {pick("objects", 99)})}, {}, 5},
    };
    for (const auto& each : cases) {
        // `each` has to stay a reference, since its address gives the index of the case.
        SCOPED_TRACE(&each - cases);
        run(each.blocks);
        EXPECT_NEAR(place().x, each.place.x, 1e-9);
        EXPECT_NEAR(place().y, each.place.y, 1e-9);
        EXPECT_NEAR(number("hero.rotation"), each.rotation, 1e-9);
    }
}

TEST_F(Motion, GoesToTheTouchOrAnywhereInTheDesignArea) {
    play({block("touchScreen"), block("goTo", {pick("goTo", "touch")})}).tap(gamePoint(-200, 300));
    EXPECT_EQ(place(), (Point{-200, 300}));

    funsP::writeOptions(project.folder, {.displayWidth = 3, .displayHeight = 7});
    run({block("repeat", {num(200)}), block("goTo", {pick("goTo", "random")}), block("endRepeat")});
    Box seen;
    // The loop block takes a frame a round, so every draw is seen. A width of 3 and a height of 7
    // allow whole steps from -1 to 1 and from -3 to 3. With even odds, 200 draws miss a given
    // outer row with a chance of (6/7)^200, about 4e-14.
    for (int frame = 0; frame < 200; ++frame, frames(1))
        seen = seen.united({place().x, place().y, place().x, place().y});
    EXPECT_EQ(seen, (Box{-1, -3, 1, 3}));
}

TEST_F(Motion, OnlyTheSecondGlideWaits) {
    for (const auto& [type, isPastAtHalfTime] : {std::pair("transitionPosition", "1"), {"transitionPosition2", "0"}}) {
        // Half of the two seconds: the glide is linear, so x is near 50. The variable tells
        // whether the script has gone on.
        run({block(type, {num(2), num(100), num(50)}), addTo(1)}).wait(1000);
        EXPECT_NEAR(place().x, 50, 2) << type;
        EXPECT_EQ(variable(1), isPastAtHalfTime) << type;
        wait(1050);
        EXPECT_EQ(place(), (Point{100, 50})) << type;
        EXPECT_EQ(variable(1), "1") << type;
    }
}

// The thread wakes on a frame that starts with the glide's time up, before that frame's tween step.
TEST_F(Motion, TheBlockAfterAGlideFindsTheObjectThere) {
    // A target that is no number moves neither coordinate, though y = 0 is usable, and the script
    // still goes on after the wait.
    const std::pair<Formula, const char*> cases[] = {{num(0), "0 0"}, {num(-40), "-40 0"}, {text("far"), "300 300"}};
    for (const auto& [x, place] : cases) {
        run({block("setPosition", {num(300), num(300)}), block("transitionPosition2", {num(2), x, num(0)}),
             setVariable(1, fn("positionX")), setVariable(2, fn("positionY"))});
        wait(2000 + frameMs);
        EXPECT_EQ(variable(1) + " " + variable(2), place);
    }
}

TEST_F(Motion, LayerOneLiesJustAboveTheBackground) {
    project.object("Other");
    // Lists the ids of the background (1), the hero (2) and the other object (3) from back to
    // front. Layer 0 puts the hero behind the background, and numbers beyond either end stop
    // there.
    const auto order = [] {
        std::string ids;
        for (const auto& child : displayObject()->parent()->children()) {
            for (const std::string id : {"1", "2", "3"})
                ids += child == displayObject("objects.object_" + id) ? id : "";
        }
        return ids;
    };
    const BlockRecord front = block("toFrontLayer");
    const auto layer = [](double n) { return block("setLayer", {num(n)}); };
    const std::pair<Script, std::string> cases[] = {
        {{front}, "132"},     {{front, layer(1)}, "123"},   {{layer(0)}, "213"},
        {{layer(99)}, "132"}, {{front, layer(-99)}, "213"}, {{block("toBackLayer")}, "213"},
    };
    for (const auto& [blocks, expected] : cases) {
        run(blocks);
        EXPECT_EQ(order(), expected) << blocks.back().type;
    }
}

TEST_F(Motion, VibratesTenTimesASecond) {
    // A pulse for each tenth of a second begun: 0.01 s still gives one, while zero and negative
    // times give none.
    for (const auto& [seconds, pulses] : {std::pair(0.5, 5), {0.01, 1}, {0, 0}, {-1, 0}}) {
        testHost.vibrations = 0;
        run({block("vibration", {num(seconds)})}).wait(1000);
        EXPECT_EQ(testHost.vibrations, pulses) << seconds;
    }
}

}  // namespace
}  // namespace brimlake
