// Nested conditions over variables, played through the real generator, beside the same logic written by hand in plain
// Lua over the globals that the generator names. The blocks may take at most half as long again as that floor.

#include <fmt/format.h>

#include "bench.h"
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "headlessGame.h"
#include "support/driver.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

constexpr int passes = 1'000'000;
constexpr int runs = 5;
constexpr double mostTimesTheFloor = 1.5;

// Variable 1 counts the passes; 2 and 3 chase each other through every kind of comparison and logic word.
Script conditions() {
    const Formula v1 = globalVariable(1), v2 = globalVariable(2), v3 = globalVariable(3);
    return {
        block("for", {num(1), num(passes), pick("globalVariable", 1)}),
        block("if", {op("(") + v2 + fn("<") + v3 + fn("and") + fn("not") + op("(") + v1 + op("=") + v3 + op(")") +
                     op(")") + fn("or") + v2 + op("=") + num(0)}),
        block("editVariable", {pick("globalVariable", 2), num(3)}),
        block("if", {v2 + fn(">") + num(100) + fn("or") + v3 + op("=") + num(50)}),
        block("setVariable", {pick("globalVariable", 3), v3 + op("-") + v2 + op("÷") + num(4)}),
        block("else"),
        block("editVariable", {pick("globalVariable", 3), num(1)}),
        block("endIf"),
        block("else"),
        block("if", {fn("not") + op("(") + v3 + fn("≥") + v2 + fn("or") + v1 + fn("<") + num(10) + op(")")}),
        block("setVariable", {pick("globalVariable", 2), v2 + op("-") + v3 + op("÷") + num(2)}),
        block("else"),
        block("setVariable", {pick("globalVariable", 3), num(200) + op("-") + v2}),
        block("endIf"),
        block("endIf"),
        block("endFor"),
    };
}

// The same logic in C++, for the figures that both must reach.
std::pair<double, double> expected() {
    double v2 = 0, v3 = 0;
    for (int v1 = 1; v1 <= passes; ++v1) {
        if ((v2 < v3 && v1 != v3) || v2 == 0) {
            v2 += 3;
            if (v2 > 100 || v3 == 50) {
                v3 = v3 - v2 / 4;
            } else {
                v3 += 1;
            }
        } else if (!(v3 >= v2 || v1 < 10)) {
            v2 = v2 - v3 / 2;
        } else {
            v3 = 200 - v2;
        }
    }
    return {v2, v3};
}

std::string reached() {
    const auto [v2, v3] = expected();
    return fmt::format("var_2 == {:.17g} and var_3 == {:.17g}", v2, v3);
}

double gameMs() {
    HeadlessApp driver;
    ProjectBuilder project;
    for (const Id id : {1, 2, 3}) project.variable(id, "number");
    Script script = {block("start")};
    const Script body = conditions();
    script.insert(script.end(), body.begin(), body.end());
    project.background().script(script);
    engine().dispatch([] { scene_run_game([] {}); });
    const double ms = elapsedMs([&] { driver.frames(1); });
    // A game that has failed, or has done nothing, would measure very well.
    if (!GameRun::current() || GameRun::current()->lua().run("assert(" + reached() + ")", "check"))
        throw std::runtime_error("the game did not reach " + reached());
    return ms;
}

// As a person would write it: the loop in a coroutine, as an event thread runs it, over the same globals.
std::string handWritten() {
    return fmt::format(R"(
local function script()
    for i = 1, {} do
        var_1 = i
        if (var_2 < var_3 and not (var_1 == var_3)) or var_2 == 0 then
            var_2 = var_2 + 3
            if var_2 > 100 or var_3 == 50 then
                var_3 = var_3 - var_2 / 4
            else
                var_3 = var_3 + 1
            end
        elseif not (var_3 >= var_2 or var_1 < 10) then
            var_2 = var_2 - var_3 / 2
        else
            var_3 = 200 - var_2
        end
    end
end
return function()
    var_1, var_2, var_3 = 0, 0, 0
    assert(coroutine.resume(coroutine.create(script)))
    assert({})
end)",
                       passes, reached());
}

}  // namespace

BENCHMARK(nestedConditions) {
    const std::string figure = "1,000,000 nested if/else passes, 3 variables";
    // The machine's load comes and goes, so each run of ours is set beside a run of the floor at once.
    HandWrittenLua floor(handWritten());
    std::vector<double> ours, floors, ratios;
    for (int run = 0; run < runs; ++run) {
        ours.push_back(gameMs());
        floors.push_back(floor.callMs());
        ratios.push_back(ours.back() / floors.back());
    }
    report(figure, median(ours), atMost(median(floors) * mostTimesTheFloor, "ms"));
    report(figure + ", hand-written", median(floors), atLeast(0, "ms"));
    report(figure + ", ours over hand-written", median(ratios), atMost(mostTimesTheFloor, "×"));
}

}  // namespace brimlake
