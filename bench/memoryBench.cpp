// Memory has to level off, however long someone works or plays.

#include <malloc.h>

#include "bench.h"
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "brimlake/modules/loadLanguage.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/screen.h"
#include "platform/display/image.h"
#include "support/driver.h"
#include "support/projectBuilder.h"
#include "support/window/realWindow.h"

namespace brimlake {
namespace {

constexpr double allowedGrowthMiB = 5;

// A single reading may catch a passing buffer of several MiB, so the medians of the two halves are compared.
double growthInSecondHalf(int steps, const Action& step) {
    std::vector<double> halves[2];
    for (int done = 0; done < steps; ++done) {
        step();
        malloc_trim(0);  // the free pages that the allocator happens to keep vary by 20 MiB
        halves[2 * done / steps].push_back(residentMiB());
    }
    return std::max(median(halves[1]) - median(halves[0]), 0.0);
}

// Five clones a frame, each with a body, a glide and a shown text, and gone after half a second.
ObjectBuilder buildFountain(const ProjectBuilder& project) {
    const Formula anywhere = call("random", {num(-300), num(300)});
    const Selector own = pick("localVariable", 1);
    return project.object("Drop")
        .image("drop", 24, 24)
        .variable(1, "own")
        .script({
            block("start"),
            block("addBody", {pick("typeBody", "dynamic")}),
            block("cycleForever"),
            block("for", {num(1), num(5), pick("globalVariable")}),
            block("setPosition", {anywhere, anywhere}),
            block("clone", {pick("objects")}),
            block("endFor"),
            block("endCycleForever"),
            block("startClone"),
            block("showVariable", {own, anywhere, anywhere}),
            block("transitionPosition2", {num(0.5), anywhere, anywhere}),
            block("hideVariable", {own}),
            block("deleteClone"),
        });
}

}  // namespace

BENCHMARK(memoryOverRounds) {
    RealWindow window;
    installBackKeys();
    const ProjectBuilder project;
    const ObjectBuilder object = buildFountain(project);
    app.idScene = project.firstScene.folder;
    scene_scripts("Drop", object.folder, {app.idScene + "/objects", app.nmProject, project.firstScene.entry});

    const auto show = [&](const char* screen) {
        window.runUntil([&] { return app.scene == screen; });
        window.drawFrame();
    };
    const auto round = [&] {
        const Spot runButton = Driver::icon("images/play.png");
        for (const auto phase : {TouchPhase::began, TouchPhase::ended}) input().touch(phase, 0, runButton.point);
        show("game");
        window.run(5 * frameMs);
        for (const auto phase : {KeyPhase::down, KeyPhase::up}) input().key({phase, keys::deleteBack});
        show("scripts");
    };
    report("200 rounds of editor and game: growth in the second half", growthInSecondHalf(200, round),
           atMost(allowedGrowthMiB, "MiB"));
}

BENCHMARK(memoryOverClones) {
    Driver driver;
    loadSettings();
    app.words = loadLanguage(Language::english);
    buildFountain(ProjectBuilder());
    engine().dispatch([] { scene_run_game([] {}); });

    DrawList frame{.width = 720, .height = 1280};
    const auto second = [&] {
        driver.wait(1000);
        stage()->drawFrame(frame);
        if (!GameRun::current() || frame.quads.size() < 100) throw std::runtime_error("The fountain has run dry");
    };
    report("Ten game minutes, 180,000 clones: growth in the second half", growthInSecondHalf(600, second),
           atMost(allowedGrowthMiB, "MiB"));
}

}  // namespace brimlake
