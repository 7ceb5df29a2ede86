// Games, played through the real generator.

#include <fmt/format.h>

#include <vector>

#include "bench.h"
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "brimlake/modules/loadLanguage.h"
#include "brimlake/settings/settings.h"
#include "handWrittenLua.h"
#include "support/driver.h"
#include "support/projectBuilder.h"
#include "support/window/realWindow.h"

namespace brimlake {
namespace {

struct HeadlessApp : Driver {
    HeadlessApp() {
        loadSettings();
        app.words = loadLanguage(Language::english);
    }
};

void startGame() {
    engine().dispatch([] { scene_run_game([] {}); });
}

// A game that has failed, or has done nothing, would measure very well.
void require(const std::string& condition) {
    const std::string check = "local scene = require('script.scenes').Scenes.select assert(" + condition + ")";
    if (!GameRun::current() || GameRun::current()->lua().run(check, "check"))
        throw std::runtime_error("not so: " + condition);
}

void buildSwarm(int clones) {
    const Formula anywhere = call("random", {num(-300), num(300)});
    ProjectBuilder()
        .object("Bee")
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
}

void requireSwarm(int clones) {
    require("scene.objects.object_2.clones[" + std::to_string(clones) + "].rotation > 0");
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

// Ours and the floor take turns, twenty frames at a time: each warms its caches up again, and both meet the same spells
// of a noisy machine. The ratio is the median of those of the turns.
void compareSwarm(int clones, const char* count, double mostMs) {
    HeadlessApp driver;
    buildSwarm(clones);
    startGame();
    driver.frames(30);
    requireSwarm(clones);
    HandWrittenLua floor(fmt::format(handWrittenSwarm, clones));

    constexpr int turns = 6;
    constexpr int framesATurn = 50;
    std::vector<double> ours, floors, ratios;
    for (int turn = 0; turn < turns; ++turn) {
        ours.push_back(medianMs(framesATurn, [&] { driver.frames(1); }));
        floors.push_back(medianOf(framesATurn, [&] { return floor.callMs(); }));
        ratios.push_back(ours.back() / floors.back());
    }
    const std::string figure = fmt::format("{} moving clones, a frame's logic", count);
    report(figure, median(ours), atMost(mostMs, "ms"));
    report(figure + ", hand-written", median(floors), atLeast(0, "ms"));
    report(figure + ", ours over hand-written", median(ratios), atMost(1.5, "×"));
}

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
