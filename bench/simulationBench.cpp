// Bodies, particles and the pen, played through the real generator.
#include <cmath>

#include "bench.h"
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/modules/loadLanguage.h"
#include "brimlake/settings/settings.h"
#include "platform/display/shapes.h"
#include "platform/particles/emitter.h"
#include "support/driver.h"
#include "support/projectBuilder.h"
#include "support/window/realWindow.h"

namespace brimlake {
namespace {

// Measures falling and resting bodies, live particles and a very long pen line, some headless and
// some in a real window. The benchmarks build a project out of blocks, start it with play and let
// it run until the load is there, and several count what is shown, so that an empty scene cannot
// pass for a fast one. playFountain serves both the ordinary sparks and the storm, which differ
// only in count and size.
BlockRecord body(const char* type) {
    return block("addBody", {pick("typeBody", type)});
}

void play() {
    engine().dispatch([] { scene_run_game([] {}); });
}

void setUpEnvironment() {
    loadSettings();
    app.words = loadLanguage(Language::english);
}

// A fountain of sparks, or with `size` above the screen's, a storm that covers it with every particle.
void playFountain(double count, double size) {
    BlockRecord create = block("createLinearParticle", {text("a"), pick("images", 1), num(count), fn("true")});
    // The block tells its parameters apart by position alone, so the order here must hold. After
    // the four above come these 22 numbers, then four colours and two blend factors, 32 in all. A
    // size of 12 puts 12 and 4 into the fifteenth and sixteenth numbers.
    const double values[] = {-90, 180, 200, 50,   20,       20, 0, -100, 10, 5,   10,
                             5,   2,   0,   size, size / 3, 4,  2, 0,    90, 180, 90};
    for (const double value : values) create.params.push_back(num(value));
    for (const char* color : {"#FF8000", "#202020", "#0080FF", "#202020"}) create.params.push_back(text(color));
    // With these factors a particle's colour, scaled by its alpha, is added to what is already
    // there, so overlapping particles brighten each other.
    create.params.insert(create.params.end(), {pick("GL", "GL_SRC_ALPHA"), pick("GL", "GL_ONE")});
    ProjectBuilder().object("Fountain").image("spark", 16, 16).script({block("start"), create});
    play();
}

}  // namespace

BENCHMARK(fallingCircles) {
    Driver driver;
    setUpEnvironment();
    ProjectBuilder project;
    // Eight x, y pairs that outline a cup: walls 40 thick from x = 340 to 380 on both sides, and a
    // floor from y = 600 to 640.
    const char* cup = "[-380,-2000,-340,-2000,-340,600,340,600,340,-2000,380,-2000,380,640,-380,640]";
    project.background().script({block("start"), body("static"), block("setShapeHitbox", {pick("shapeHitbox", cup)})});
    Script script{block("start")};
    script.insert(script.end(), 500, block("clone", {pick("objects")}));
    // Clones start at most 320 from the middle, and 320 + 12 = 332 leaves their circles clear of
    // the walls at 340.
    script.insert(script.end(), {block("startClone"),
                                 block("setPosition",
                                       {call("random", {num(-320), num(320)}), call("random", {num(-500), num(1500)})}),
                                 body("dynamic"), block("setCircleHitbox", {num(12)})});
    project.object("Ball").image("ball", 24, 24).script(script);
    play();

    const auto frameMedian = [&] { return medianMs(180, [&] { driver.frames(1); }); };
    report("500 falling circles, a frame", frameMedian(), atMost(3, "ms"));
    driver.wait(3000);
    report("500 circles in a heap, a frame", frameMedian(), atMost(3, "ms"));
    // The width picks out the balls, and the upper bound is the cup's floor. The total has to be
    // exactly 500, so one circle that slips through fails the run.
    const auto inHeap = std::ranges::count_if(Driver::shownObjects(), [](const auto& object) {
        return object->y() > 100 && object->y() < 600 && object->width() == 24;
    });
    if (inHeap != 500) throw std::runtime_error("The circles are not in the cup");
}

BENCHMARK(particles) {
    Driver driver;
    setUpEnvironment();
    // The 200 above 10,000 leave room for particles that are not alive at the moment of the check.
    playFountain(10'200, 12);
    driver.wait(3000);
    if (Driver::shown<Emitter>().at(0)->particleCount() < 10'000) throw std::runtime_error("Too few particles");
    report("10,000 live particles, logic of a frame", medianMs(180, [&] { driver.frames(1); }), atMost(1, "ms"));
}

BENCHMARK(particleStorm) {
    Driver driver;
    setUpEnvironment();
    playFountain(20'000, 1e9);
    driver.wait(1000);
    if (Driver::shown<Emitter>().at(0)->particleCount() < 5'000) throw std::runtime_error("Too few particles");
    report("The saved picture of 5,000 particles that each cover it", medianMs(5, [] { Driver::screenshot(); }),
           atMost(1000, "ms"));
}

// The window draws up to 64 layers of the storm, which software OpenGL fills pixel by pixel: the game must stay
// playable enough to be left, not smooth.
BENCHMARK(particleStormInTheWindow) {
    RealWindow window;
    playFountain(20'000, 1e9);
    window.run(1000);
    report("5,000 particles that each cover the window", window.framesPerSecond(), atLeast(5, "frames/s"));
}

BENCHMARK(penLine) {
    RealWindow window;
    ProjectBuilder()
        .object("Pen")
        .image("pen", 16, 16)
        .script({block("start"), block("lowerPen"), block("cycleForever"), block("goSteps", {num(3)}),
                 block("editRotateRight", {num(2)}), block("endCycleForever")});
    play();
    // The line is only there once the pen has begun to draw, and the code below takes the first
    // one shown.
    window.runUntil([] { return !Driver::shown<Line>().empty(); });

    // A pen takes a quarter of an hour over this many points, so the line is given them: a rosette, all on the screen.
    const Ref<Line> line = Driver::shown<Line>().at(0);
    // Neighbouring points lie less than 11 apart, as x changes by at most 340 × 0.0213 = 7.2 and y
    // by at most 600 × 0.0131 = 7.9.
    for (int point = 0; point < 20'000; ++point) {
        line->append({340 * std::sin(point * 0.0213), 600 * std::sin(point * 0.0131)});
    }
    report("a pen line of 20,000 points", window.framesPerSecond(), fullFrameRate());
}

}  // namespace brimlake
