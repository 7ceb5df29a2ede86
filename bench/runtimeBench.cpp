// Games, played through the real generator.

#include <fmt/format.h>

#include <vector>

#include "bench.h"
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "headlessGame.h"
#include "support/driver.h"
#include "support/projectBuilder.h"
#include "support/window/realWindow.h"

namespace brimlake {
namespace {

// Plays whole games made of blocks and measures a frame's logic, the frame rate in a real window,
// the main thread's load and the time to the first frame. Each benchmark builds a project, has
// startGame play the one built last, and then asks the running game's Lua state through require
// whether the expected work was done. The headless benchmarks advance frames by hand, and the
// clone logic is also set against a hand-written coroutine loop.
void startGame(std::function<void()> reopen = [] {}) {
    engine().dispatch([reopen = std::move(reopen)] { scene_run_game(reopen); });
}

// A game that has failed, or has done nothing, would measure very well.
void require(const std::string& condition) {
    // The chunk names the selected scene for the condition, while script variables such as var_1
    // are read as globals. A false condition and an index into nil both make run return an error.
    const std::string check = "local scene = require('script.scenes').Scenes.select assert(" + condition + ")";
    if (!GameRun::current() || GameRun::current()->lua().run(check, "check"))
        throw std::runtime_error("not so: " + condition);
}

// Each pass moves a clone by 3 and turns it by 2 degrees, so its path closes after 180 passes, a
// circle of radius 3 / 0.0349, about 86. The builder is returned so that callers can add objects
// to the same project.
ProjectBuilder buildSwarm(int clones) {
    const Formula anywhere = call("random", {num(-300), num(300)});
    ProjectBuilder project;
    project.object("Bee")
        .image("bee", 32, 32)
        .script({
            block("start"),
            block("for", {num(1), num(clones), pick("globalVariable")}),
            block("setPosition", {anywhere, anywhere}),
            block("clone", {pick("objects")}),
            block("endFor"),
            block("startClone"),
            block("cycleForever"),
            block("goSteps", {num(3)}),
            block("editRotateRight", {num(2)}),
            block("endCycleForever"),
        });
    return project;
}

// Ten text fields in a column, each given a new text every frame.
void addChangingFields(const ProjectBuilder& project) {
    const Formula index = globalVariable(2);
    // Takes the blocks by value and puts the loop around that copy. The counter is global variable
    // 2, which index reads, so the blocks inside meet fields 1 to 10 in turn.
    const auto forEachField = [&](Script blocks) {
        blocks.insert(blocks.begin(), block("for", {num(1), num(10), pick("globalVariable", 2)}));
        blocks.push_back(block("endFor"));
        return blocks;
    };
    // The heights run from 1 × 100 - 550 = -450 to 10 × 100 - 550 = 450, so the column is centred
    // on 0.
    const Script made = forEachField({
        block("createTextField", {index, pick("onOrOff", "off"), num(300), num(60), pick("globalVariable", 1)}),
        block("setPositionTextField", {index, num(0), index + op("×") + num(100) + op("-") + num(550)}),
    });
    const Script changed = forEachField({block("valueTextField", {index, call("random", {num(1), num(1000000)})})});
    Script script{block("start")};
    script.insert(script.end(), made.begin(), made.end());
    script.push_back(block("cycleForever"));
    script.insert(script.end(), changed.begin(), changed.end());
    script.push_back(block("endCycleForever"));
    project.variable(1, "typed");
    project.variable(2, "field");
    // Comes after the swarm's object, which requireSwarm looks up as object_2.
    project.object("Fields").script(script);
}

// Looks at the last clone alone: with fewer clones the index gives nil and the check throws, and a
// rotation above 0 shows that the clone's own loop has run.
void requireSwarm(int clones) {
    require("scene.objects.object_2.clones[" + std::to_string(clones) + "].rotation > 0");
}

// Counts only the time in which the calling thread really ran, so waiting for a frame adds
// nothing. 2 s and 500,000,000 ns give 2000 + 500 = 2500 ms.
double mainThreadMs() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

struct Drawing {
    double framesPerSecond;
    double mainThreadShare;  // of one core, while the frames were counted
};

// Plays the game until its frames have been counted, and leaves it.
Drawing drawingOf(RealWindow& window, const std::string& fieldsShown) {
    // The callback passed to startGame refers to this local, so the function has to wait for the
    // game's end before it returns.
    bool hasEnded = false;
    startGame([&] { hasEnded = true; });
    const double processorBefore = mainThreadMs(), before = window.desktop.now();
    const double rate = window.framesPerSecond();
    const double share = (mainThreadMs() - processorBefore) / (window.desktop.now() - before);
    requireSwarm(2000);
    // fieldsShown is pasted into Lua, so it must be the word true or false. Field 10 is the last
    // one made and stands for all ten.
    require("(scene.textFields[10] ~= nil) == " + fieldsShown);
    engine().dispatch([] { GameRun::current()->end({GameOutcome::Kind::leftByBack}); });
    window.runUntil([&] { return hasEnded; });
    return {rate, share};
}

// The same swarm as a person would write it for LuaJIT, in the generated code's shape: a coroutine for each clone,
// resumed from one loop, a protected call for each block, and the clone a plain table.
constexpr const char* handWrittenSwarm = R"(
local clones = {}
local sin, cos, rad, random = math.sin, math.cos, math.rad, math.random
local resume, yield, create = coroutine.resume, coroutine.yield, coroutine.create
local function goSteps(target)
    local steps, angle = 3, target.rotation
    target.x, target.y = target.x + sin(rad(angle)) * steps, target.y - cos(rad(angle)) * steps
end
local function turnRight(target)
    target.rotation = target.rotation + 2
end
local function body(target)
    while true do
        pcall(goSteps, target)
        pcall(turnRight, target)
        yield()
    end
end
local objects, threads = {{}}, {{}}
for index = 1, clones do
    objects[index] = {{x = random(-300, 300), y = random(-300, 300), rotation = 0, xScale = 1, yScale = 1, alpha = 1}}
    threads[index] = create(body)
end
return function()
    for index = 1, clones do
        local target = objects[index]
        if target.x then resume(threads[index], target) end
    end
end)";

// The ratio is the median of those of the turns.
void compareSwarm(int clones, const char* count, double mostMs) {
    HeadlessApp driver;
    buildSwarm(clones);
    startGame();
    // Lets the clones be made and begin to turn, so that the check can pass and the start stays
    // out of the figures.
    driver.frames(30);
    requireSwarm(clones);
    HandWrittenLua floor(fmt::format(handWrittenSwarm, clones));

    const auto [ours, floors, ratios] = takeTurns(driver, floor);
    const std::string figure = fmt::format("{} moving clones, a frame's logic", count);
    report(figure, median(ours), atMost(mostMs, "ms"));
    report(figure + ", hand-written", median(floors), atLeast(0, "ms"));
    report(figure + ", ours over hand-written", median(ratios), atMost(1.5, "×"));
}

// Five scripts of ten blocks, each script with a number of its own: seed 3 gives 30 to 34, seed 4
// gives 40 to 44. Each adds 1 to variable 1 ahead of its endless loop, so the variable counts the
// scripts started.
Script scriptOf50Blocks(int seed) {
    const Selector total = pick("globalVariable", 1);
    Script script;
    for (int part = 0; part < 5; ++part) {
        const Formula number = num(seed * 10 + part);
        script.insert(script.end(), {
                                        block("start"),
                                        block("editVariable", {total, num(1)}),
                                        block("cycleForever"),
                                        block("if", {fn("positionX") + fn("<") + number}),
                                        block("setPosition", {call("random", {num(-100), number}), number}),
                                        block("setSize", {number + op("÷") + num(20)}),
                                        block("endIf"),
                                        block("editColor", {call("sinus", {number})}),
                                        block("wait", {num(0.5)}),
                                        block("endCycleForever"),
                                    });
    }
    return script;
}

}  // namespace

BENCHMARK(cloneLogic) {
    // Both limits allow 1.5 µs a clone: 3 ms / 2,000 and 15 ms / 10,000.
    compareSwarm(2000, "2,000", 3);
    compareSwarm(10000, "10,000", 15);
}

BENCHMARK(clonesInTheWindow) {
    RealWindow window;
    buildSwarm(2000);
    startGame();
    report("2,000 moving clones in the window", window.framesPerSecond(), fullFrameRate());
    requireSwarm(2000);
}

// Rounds with and without the fields take turns, so that both meet the machine in the same mood. Each round with the
// fields is measured against the mean of the rounds without them on either side, as the machine's mood drifts.
BENCHMARK(textFieldsOverClones) {
    constexpr int rounds = 5;
    RealWindow window;
    const auto bare = [&] {
        buildSwarm(2000);
        return drawingOf(window, "false").mainThreadShare;
    };
    std::vector<double> rates, ratios;
    double before = bare();
    for (int round = 0; round < rounds; ++round) {
        addChangingFields(buildSwarm(2000));
        const Drawing fields = drawingOf(window, "true");
        const double after = bare();
        rates.push_back(fields.framesPerSecond);
        // With shares of 0.20 before, 0.30 after and 0.30 with the fields, the ratio is 0.30 /
        // 0.25 = 1.2.
        ratios.push_back(fields.mainThreadShare / ((before + after) / 2));
        // Each bare round between two others serves both, so five rounds need six bare games, not
        // ten.
        before = after;
    }
    report("Ten fields changing every frame over 2,000 moving clones", median(rates), fullFrameRate());
    report("The same, the main thread's time against the clones alone", median(ratios), atMost(1.3, "×"));
}

BENCHMARK(manyClonesInTheWindow) {
    RealWindow window;
    buildSwarm(10000);
    startGame();
    report("10,000 moving clones in the window", window.framesPerSecond(), atLeast(45, "frames/s"));
    requireSwarm(10000);
}

BENCHMARK(startingALargeGame) {
    HeadlessApp driver;
    const ProjectBuilder project;
    project.variable(1, "scripts started");
    for (int object = 0; object < 200; ++object)
        project.object("Object").image("look").script(scriptOf50Blocks(object));
    // Only the start and the first frame are timed. The check for 200 × 5 = 1000 scripts needs the
    // running game, so it comes before the back key that leaves it.
    const double ms = medianOf(5, [&] {
        const double startTime = elapsedMs([&] {
            startGame();
            driver.frames(1);
        });
        require("var_1 == 1000");
        driver.pressKey(keys::back);
        return startTime;
    });
    report("200 objects, 10,000 blocks: to the first frame", ms, atMost(500, "ms"));
}

}  // namespace brimlake
