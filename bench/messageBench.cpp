// Scripts that events start, played through the real generator: a message that many objects and clones receive, and
// clones whose contacts start scripts.

#include <fmt/format.h>

#include <vector>

#include "bench.h"
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "headlessGame.h"
#include "support/driver.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

// Receivers of one message, each sent many times a frame, so that every frame starts thousands of threads before any
// of them runs.
struct FanOut {
    int objects;
    int clonesOfEach;
    int messagesAFrame;
    // The most that ours may take over the hand-written floor.
    double mostTimesTheFloor;

    int receivers() const { return objects * (1 + clonesOfEach); }
};

// 3,000 threads a frame.
constexpr FanOut fewReceivers = {5, 11, 50, 1.5};
// 20,000 threads a frame, which must cost no more than as many coroutines made afresh.
constexpr FanOut manyReceivers = {20, 24, 40, 1.0};
// What 2,000 moving clones and 500 falling circles may take in a frame: as much for 3,000 scripts begun and run.
constexpr double mostMsAFrame = 3;
constexpr double mostMsAThread = mostMsAFrame / 3000;
constexpr int touchingClones = 200;

// A game that has failed, or has done nothing, would measure very well.
void require(const std::string& condition) {
    const std::string check = "local scene = require('script.scenes').Scenes.select assert(" + condition + ")";
    if (!GameRun::current()) throw std::runtime_error("no game");
    if (const auto error = GameRun::current()->lua().run(check, "check")) throw std::runtime_error(*error);
}

// The background sends the message many times a frame; each object and each of its clones counts it.
void buildReceivers(const FanOut& fanOut) {
    const ProjectBuilder project;
    project.variable(1, "received");
    project.variable(2, "message");
    project.firstScene.function(1, "ping");
    project.background().script({block("start"), block("wait", {num(0.1)}), block("cycleForever"),
                                 block("for", {num(1), num(fanOut.messagesAFrame), pick("globalVariable", 2)}),
                                 block("broadcastFunctionAndWait", {pick("function", 1)}), block("endFor"),
                                 block("endCycleForever")});
    for (int object = 0; object < fanOut.objects; ++object) {
        project.object("Receiver")
            .image("receiver", 8, 8)
            .script({block("start"), block("repeat", {num(fanOut.clonesOfEach)}), block("clone", {pick("objects")}),
                     block("endRepeat"), block("function", {pick("function", 1)}),
                     block("editVariable", {pick("globalVariable", 1), num(1)})});
    }
}

// The same as a person would write it with plain coroutines: each message makes a coroutine for each receiver, from
// the script's one function, and the next frame resumes them with their targets, in the order in which they were made.
constexpr const char* handWrittenReceivers = R"(
local create, resume = coroutine.create, coroutine.resume
local function count() var_1 = var_1 + 1 end
local function received(target)
    pcall(count, target)
end
local objects = {{}}
for index = 1, {} do objects[index] = {{x = 0, y = 0}} end
local started = {{}}
var_1 = 0
return function()
    local due = started
    started = {{}}
    for index = 1, #due do
        local thread = due[index]
        if thread[2].x then resume(thread[1], thread[2]) end
    end
    for message = 1, {} do
        for index = 1, #objects do started[#started + 1] = {{create(received), objects[index]}} end
    end
end)";

// Two hundred clones bounce on the ground and off one another, and each contact counts.
void buildTouchingClones() {
    const ProjectBuilder project;
    project.variable(1, "contacts");
    project.variable(2, "clone");
    const Formula anywhere = call("random", {num(-250), num(250)});
    project.object("Ground")
        .image("ground", 600, 20)
        .script({block("start"), block("setPosition", {num(0), num(-300)}),
                 block("addBody", {pick("typeBody", "static")})});
    project.object("Ball")
        .image("ball", 16, 16)
        .script({block("start"), block("addBody", {pick("typeBody", "dynamic")}), block("setElasticity", {num(100)}),
                 block("for", {num(1), num(touchingClones), pick("globalVariable", 2)}),
                 block("setPosition", {anywhere, anywhere}), block("clone", {pick("objects")}), block("endFor"),
                 block("collision", {pick("objects")}), block("editVariable", {pick("globalVariable", 1), num(1)})});
}

// The ratio is the median of those of the turns.
void measureFanOut(const FanOut& fanOut) {
    HeadlessApp driver;
    buildReceivers(fanOut);
    engine().dispatch([] { scene_run_game([] {}); });
    driver.frames(30);
    require(fmt::format("#scene.objects.object_2.clones == {} and var_1 > 0", fanOut.clonesOfEach));
    GameRun::current()->lua().run("var_1 = 0", "reset");
    HandWrittenLua floor(fmt::format(handWrittenReceivers, fanOut.receivers(), fanOut.messagesAFrame));

    constexpr int turns = 6, framesATurn = 50;
    const auto [ours, floors, ratios] = takeTurns(driver, floor, turns, framesATurn);
    require(fmt::format("var_1 == {}", turns * framesATurn * fanOut.messagesAFrame * fanOut.receivers()));
    const std::string figure =
        fmt::format("a message to {} objects and clones, {} times a frame", fanOut.receivers(), fanOut.messagesAFrame);
    const double threads = fanOut.messagesAFrame * fanOut.receivers();
    report(figure, median(ours), atMost(mostMsAThread * threads, "ms"));
    report(figure + ", hand-written", median(floors), atLeast(0, "ms"));
    report(figure + ", ours over hand-written", median(ratios), atMost(fanOut.mostTimesTheFloor, "×"));
}

}  // namespace

BENCHMARK(touchingClones) {
    HeadlessApp driver;
    buildTouchingClones();
    engine().dispatch([] { scene_run_game([] {}); });
    driver.frames(60);
    GameRun::current()->lua().run("var_1 = 0", "reset");
    const double ms = medianMs(300, [&] { driver.frames(1); });
    require("var_1 > 1000");
    report(fmt::format("{} bouncing clones that touch, a frame", touchingClones), ms, atMost(mostMsAFrame, "ms"));
}

BENCHMARK(messageToManyReceivers) {
    measureFanOut(fewReceivers);
}

BENCHMARK(messageToThousandsOfReceivers) {
    measureFanOut(manyReceivers);
}

}  // namespace brimlake
