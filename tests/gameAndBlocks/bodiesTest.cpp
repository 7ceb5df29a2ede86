/*
 * Plays short scripts whose objects have physics bodies and checks where these rest, how fast they
 * move, what they report and how large piles behave. The fixture lays a static ground under the
 * hero, and the ground's own scripts count contacts in variables 3 and 4, so that a test can
 * compare both sides of a collision. State is read back through Lua expressions, whose y points
 * down, and is turned into y up by the helpers. Time passes only as a test waits or asks for
 * frames, so the order of waits and reads is part of each test.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "brimlake/gameAndBlocks/gameRun.h"
#include "platform/core/memoryBudget.h"
#include "support/ballsOnAFloor.h"
#include "support/gameTest.h"
#include "words/game.h"

namespace brimlake {
namespace {

BlockRecord body(const char* type) {
    return block("addBody", {pick("typeBody", type)});
}
BlockRecord at(double x, double y) {
    return block("setPosition", {num(x), num(y)});
}
BlockRecord delay(double seconds) {
    return block("wait", {num(seconds)});
}

// Without bounce a falling body comes to rest within the short waits of these tests.
const BlockRecord noBounce = block("setElasticity", {num(0)});
const BlockRecord noGravity = block("setGravityAllObjects", {num(0), num(0)});
// The value is off, yet a body given this block falls through the ground and still reports its
// contacts.
const BlockRecord sensor = block("isSensor", {pick("onOrOff", "off")});

// Clones of the hero at its own spot, each with the hero's body.
Script pile(double count) {
    // The body comes first because the clones take it from their source. A repeat may be closed by
    // endFor as well as by endRepeat.
    return {body("dynamic"), block("repeat", {num(count)}), block("clone", {pick("objects")}), block("endFor")};
}

class Bodies : public GameTest {
protected:
    // Object 3, whose top is at y = -100. It counts its collisions in variables 3 and 4.
    Bodies() {
        // The picture is 20 high and centred at -110, which puts its top at -100. Later tests rely
        // on this object having the id 3, and on nothing else writing variables 3 and 4.
        project.object("Ground")
            .image("ground", 600, 20)
            .script({block("start"), at(0, -110), body("static"), noBounce, block("collision", {pick("objects")}),
                     addTo(3), block("endedCollision", {pick("objects", 2)}), addTo(4)});
    }

    static Point velocity(const std::string& of = "hero") {
        // The Lua call returns two values: the brackets keep the first alone, and select(2, ...)
        // gives the second, whose sign is turned because y points down there.
        return {number("(" + of + ":linearVelocity())"), -number("select(2, " + of + ":linearVelocity())")};
    }
    static bool touches(const std::string& who, Id id) {
        return lua(who + ".touchesObjects.obj_" + std::to_string(id)) != "nil";
    }
    // The distance of an object's centre from the top of the ground. It is 100 at the origin, and
    // 50 for a 100 high square that rests on the ground.
    static double height(const std::string& of = "hero") { return 100 - number(of + ".y"); }
};

TEST_F(Bodies, RestOnTheGroundWithTheHitboxThatTheyWereGiven) {
    // The lower fifth of the picture is transparent.
    Bitmap picture(100, 100);
    // Fills the upper 80 of the 100 rows. The lowest opaque row is then 30 below the centre, so a
    // hitbox that follows the picture's outline rests at 30 and one around the whole picture at
    // 50.
    std::fill_n(picture.data(), 100 * 80, Pixel{0, 0, 0, 255});
    put(funsP::mediaFile(hero.folder, MediaKind::image, 1), encodePng(picture));

    const auto polygon = [](const char* text) { return block("setShapeHitbox", {pick("shapeHitbox", text)}); };
    const BlockRecord half = block("setSize", {num(50)});
    const BlockRecord circle = block("setCircleHitbox", {num(12)});
    // Each number is the expected height of the centre at rest. A size of 50 halves the square to
    // 25 but leaves a hitbox of given width and height at 40 / 2 = 20. A polygon is scaled and has
    // y pointing down: its deepest points, at 70, end up at 35. Points on one line or a radius of
    // 0 ÷ 0 give the whole picture, and a text that is no list of points leaves the circle of 12
    // in place.
    const std::pair<Script, double> cases[] = {
        {{}, 30},
        {{block("setQuareHitbox")}, 50},
        {{block("setQuareHitbox"), half}, 25},
        {{block("setQuareWHHitbox", {num(100), num(40)}), half}, 20},
        {{circle}, 12},
        {{circle, block("setTextelCoarseness", {num(2)})}, 30},
        {{half, polygon("[-40,-10,40,-10,40,70,0,0,-40,70]")}, 35},
        {{polygon("[0,0,5,5,10,10]")}, 50},
        {{circle, polygon("'] error() --")}, 12},
        {{block("setCircleHitbox", {num(0) + op("÷") + num(0)})}, 50},
    };
    for (const auto& each : cases) {
        Script script{body("dynamic"), noBounce};
        script.insert(script.end(), each.first.begin(), each.first.end());
        // The hero falls from the origin, and the wait covers both the fall and the settling.
        run(script).wait(1500);
        // The difference of the pointers is the index of the case, which a failure then shows.
        EXPECT_NEAR(height(), each.second, 1) << &each - cases;
    }
}

TEST_F(Bodies, TakeTheirSpeedsWithYUp) {
    const BlockRecord moving = block("speedStepsToSecoond", {num(10), num(20)});
    // With gravity off, a speed stays as it was set and can be compared exactly. The conditional
    // jump does nothing here because the hero rests on nothing. A gravity scale that is no number
    // leaves the earlier 3 in force. A new weight brings the hero to a stop, and without a body
    // there is no speed to set or read.
    const std::pair<Script, Point> cases[] = {
        {{block("jump", {num(100), num(-50)})}, {100, -50}},
        {{moving, block("jumpX", {num(7)})}, {7, 20}},
        {{moving, block("jumpY", {num(7)})}, {10, 7}},
        {{moving, block("jumpYIf", {num(7)})}, {10, 20}},
        {{block("setGravityAllObjects", {num(2), num(4)}), block("setGravityScale", {text("3")}),
          block("setGravityScale", {text("much")})},
         {3, 6}},
        {{moving, block("setWeight", {num(5)})}, {}},
        {{moving, body("noPhysic"), moving}, {}},
    };
    for (const auto& each : cases) {
        Script script{noGravity, body("dynamic")};
        script.insert(script.end(), each.first.begin(), each.first.end());
        run(script);
        EXPECT_EQ(velocity(), each.second) << &each - cases;
    }
}

TEST_F(Bodies, AnObjectAtRestOnTheGroundMayJump) {
    // The tilted hero has four seconds to fall and settle before it jumps. Half a second later it
    // is higher than the 100 from which it fell, which only the jump can explain.
    run({block("setRotate", {num(10)}), body("dynamic"), delay(4), block("jumpYIf", {num(300)})}).wait(4500);
    EXPECT_GT(height(), 120);
}

TEST_F(Bodies, TurnByTorqueUnlessTheirAngleIsKept) {
    const BlockRecord twist = block("rotateRightForever", {num(15)});
    run({noGravity, body("dynamic"), twist});
    const double spin = number("hero.angularVelocity");
    // The spin is read right after the start and serves as the measure for the heavier body below.
    EXPECT_NEAR(spin, 23.2, 0.1);
    // Turning left counts as negative: with a weight of 6 the hero is at about -23.2 / 2 = -11.6
    // degrees after one second.
    run({noGravity, body("dynamic"), block("setWeight", {num(6)}), block("rotateLeftForever", {num(15)})}).wait(1000);
    EXPECT_NEAR(number("hero.rotation"), -spin / 2, 0.5);
    // The angle is fixed before there is a body, and the body made afterwards must still honour
    // it, under torque as well as on landing.
    run({block("setTypeRotate", {pick("typeRotate", "false")}), body("dynamic"), noBounce, twist}).wait(500);
    EXPECT_EQ(number("hero.rotation"), 0);
}

TEST_F(Bodies, CollideOnceEvenAfterASecondBodyAndFollowTheBlocksThatMoveThem) {
    // The second body block and the later setSize both touch a body that exists already. Neither
    // may make the contact with the ground count again.
    play({block("start"), body("dynamic"), body("dynamic"), noBounce, delay(1), block("setSize", {num(100)}), delay(1),
          at(0, 600), block("collision", {pick("objects", 3)}), addTo(1), block("endedCollision", {pick("objects", 3)}),
          addTo(2)})
        .wait(1900);
    // The digits are the hero's contacts begun and ended, then the ground's. Before the two delays
    // are over, both sides have one beginning and no end.
    EXPECT_EQ(variable(1) + variable(2) + variable(3) + variable(4), "1010");
    EXPECT_TRUE(touches("hero", 3));
    // By now the hero has been lifted to 600, away from the ground, and each side has heard the
    // end once.
    wait(300);
    EXPECT_EQ(variable(1) + variable(2) + variable(3) + variable(4), "1111");
    EXPECT_FALSE(touches("hero", 3));
}

TEST_F(Bodies, ASensorFallsThroughAndStillReports) {
    run({body("dynamic"), sensor}).wait(2000);
    EXPECT_LT(height(), -100);
    EXPECT_EQ(variable(3) + variable(4), "11");
}

TEST_F(Bodies, AnObjectIsTouchedUntilItsLastCloneHasGone) {
    const BlockRecord clone = block("clone", {pick("objects")});
    // Each clone stays where the source stood when it was made, one at -200 and one at 200. The
    // source then gives up its body, so the ground's two contacts come from the clones alone.
    play({block("start"), body("dynamic"), noBounce, at(-200, 0), clone, at(200, 0), clone, body("noPhysic"),
          block("touchObject"), block("deleteClone")})
        .wait(1500);
    EXPECT_EQ(variable(3), "2");
    // Each tap hits a clone lying on the ground, and its touch script deletes it. The ground still
    // counts as touching object 2 while the other clone lies there.
    tap(gamePoint(-200, -70));
    EXPECT_TRUE(touches("objects.object_3", 2));
    tap(gamePoint(200, -70));
    EXPECT_FALSE(touches("objects.object_3", 2));
    EXPECT_EQ(variable(4), "2");
}

TEST_F(Bodies, ANewCloneNeitherSinksNorCollidesWithItsSource) {
    play({block("start"), body("dynamic"), sensor, block("setGravityScale", {num(0)}),
          block("clone", {pick("objects")}), block("collision", {pick("objects")}), addTo(1)})
        .wait(500);
    // A clone that had not taken over the gravity scale of 0 would have fallen from 100 by now.
    EXPECT_EQ(height("hero.clones[1]"), 100);
    EXPECT_EQ(variable(1), "1") << "the source alone hears of it";
}

TEST_F(Bodies, LeaveWithTheirSceneAndComeBackWithIt) {
    const SceneBuilder other = project.scene("Other");
    // The ball falls through the place where the first scene has its ground. Its collision script
    // would raise variable 2 if that ground were still in the world.
    other.object("Ball").image("ball").script({block("start"), body("dynamic"), block("collision", {pick("objects")}),
                                               addTo(2), block("touchScreen"),
                                               block("continueScene", {pick("scenes", project.firstScene.entry.id)})});
    // The hero comes to rest at x = 200, while its clone drifts left below the ground as a sensor
    // without gravity. The clone's speed shows later whether bodies keep their motion across the
    // change of scenes.
    play({block("start"), body("dynamic"), noBounce, block("showHitboxes"), block("clone", {pick("objects")}),
          at(200, 0), block("startClone"), at(0, -150), sensor, block("setGravityScale", {num(0)}),
          block("jump", {num(-5), num(0)}), block("touchObject"),
          block("continueScene", {pick("scenes", other.entry.id)})})
        .wait(1500);
    const auto groundColor = [] { return stage()->sampleColor(gamePoint(-280, -110)); };
    // Sampled while the hitboxes are drawn over the ground, to be compared with the bare ground
    // after the return.
    const Color withHitboxes = groundColor();
    tap(displayObject());
    wait(1500);
    EXPECT_EQ(variable(2), "0");

    // A touch anywhere on the screen makes the ball's scene continue the first one. The hero must
    // be back on the ground, with its contact known and the clone's speed unchanged.
    tap({10, 10});
    EXPECT_NE(groundColor(), withHitboxes);
    EXPECT_NEAR(height(), 50, 1);
    EXPECT_TRUE(touches("hero", 3));
    EXPECT_EQ(velocity("hero.clones[1]"), (Point{-5, 0}));
}

// The solver would pair every body of a pile with every other: two thousand held Back for most of a minute.
TEST_F(Bodies, APileMadeAtOneSpotHoldsBackNoLonger) {
    constexpr std::chrono::seconds loose{20};
    // Taken before the pile is made, so that the limit covers making it as well as leaving it.
    const auto started = std::chrono::steady_clock::now();
    run(pile(2000));
    GameRun::current()->shownScenePath.clear();
    pressKey(keys::deleteBack);
    EXPECT_FALSE(isPlaying());
    EXPECT_LT(std::chrono::steady_clock::now() - started, loose);
}

TEST_F(Bodies, APileMadeAtOneSpotComesApart) {
    // Without gravity nothing but the bodies' push on each other can move a clone from the spot.
    Script script{noGravity, at(0, 300), block("setSize", {num(20)})};
    std::ranges::copy(pile(600), std::back_inserter(script));
    run(script).wait(3000);
    // Counts the clones that are still exactly where they were made. The game's height of 300 is y
    // = -300 in Lua.
    EXPECT_EQ(lua("(function() local n = 0 for _, c in ipairs(hero.clones) do "
                  "if c.x == 0 and c.y == -300 then n = n + 1 end end return n end)()"),
              "0");
}

// The cap holds to within a frame's growth, which a test may lower.
TEST_F(Bodies, APileThatGrowsForEverEndsWithTheMemoryMessage) {
    play({block("start"), body("dynamic"), block("cycleForever"), block("repeat", {num(100)}),
          block("clone", {pick("objects")}), block("endFor"), block("endCycleForever")});
    constexpr std::size_t cap = 32 << 20;
    GameRun::current()->memory.mostBytes = cap;
    // The process already holds memory of its own, so only the growth from here on is measured.
    const std::size_t before = residentBytes();
    std::size_t most = before;
    // The limit of 1000 frames ends the test even if the game never stops by itself.
    for (int frame = 0; frame < 1000 && isPlaying(); ++frame) {
        frames(1);
        most = std::max(most, residentBytes());
    }
    EXPECT_THAT(messages, testing::ElementsAre(app.words[Word::gameOutOfMemory]));
    // The cap is 32 MiB and growth may reach 48, which leaves room for what the last frame adds
    // before the game ends.
    EXPECT_LT(most - before, cap + cap / 2);
}

TEST_F(Bodies, BackCutsALongStepShort) {
    // Set before the game starts, so the wish to leave is there from the first step on.
    testHost.wantsOut = true;
    play(ballsOnAFloor());
    const auto started = std::chrono::steady_clock::now();
    while (isPlaying() && std::chrono::steady_clock::now() - started < std::chrono::minutes(1)) frames(1);
    EXPECT_FALSE(isPlaying());
    // Leaving this way is no failure, so the player is told nothing.
    EXPECT_THAT(messages, testing::IsEmpty());
}

}  // namespace
}  // namespace brimlake
