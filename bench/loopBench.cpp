// Counting loops that never yield, played through the real generator, each beside the Lua that a person would write
// for the same work in the same shape. A loop of ours may take at most half as long again as that floor.

#include <fmt/format.h>

#include <cmath>

#include "bench.h"
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "headlessGame.h"
#include "support/driver.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

constexpr int passes = 2'000'000;
constexpr int runs = 5;
constexpr double mostTimesTheFloor = 1.5;

struct Workload {
    const char* figure;
    // The loop's body, with variable 1 counting and variable 2 working.
    Script body;
    // The same in plain Lua, over `var_1` and `var_2`: the blocks' functions, and what one pass does with them.
    const char* handWrittenBlocks;
    const char* handWrittenPass;
    double expected;
};

// A game that has failed, or has done nothing, would measure very well.
void require(const std::string& condition) {
    if (!GameRun::current() || GameRun::current()->lua().run("assert(" + condition + ")", "check"))
        throw std::runtime_error("not so: " + condition);
}

double gameMs(const Workload& workload) {
    return medianOf(runs, [&] {
        HeadlessApp driver;
        ProjectBuilder project;
        for (const Id id : {1, 2}) project.variable(id, "number");
        Script script = {block("start"), block("for", {num(1), num(passes), pick("globalVariable", 1)})};
        script.insert(script.end(), workload.body.begin(), workload.body.end());
        script.push_back(block("endFor"));
        project.background().script(script);
        engine().dispatch([] { scene_run_game([] {}); });
        const double ms = elapsedMs([&] { driver.frames(1); });
        require(fmt::format("var_2 == {:.17g}", workload.expected));
        return ms;
    });
}

// What a person would write for the same work in the shape of our generated code: the object a plain table, its
// script a function made once and run as a coroutine resumed with it, the loop over the same globals, and each block
// that we guard a function made once and called through `pcall`. What is left between ours and this is the cost of
// our translation. The compiler specialises a trace on the functions that it calls, so none is made anew for a run.
double floorMs(const Workload& workload) {
    const std::string source =
        fmt::format(R"({}
local function script(target)
    for i = 1, {} do
        var_1 = i
        {}
    end
end
return function()
    var_1, var_2 = 0, 0
    assert(coroutine.resume(coroutine.create(script), {{}}))
    assert(var_2 == {:.17g})
end)",
                    workload.handWrittenBlocks, passes, workload.handWrittenPass, workload.expected);
    return handWrittenLuaMs(source, runs);
}

// The floor's row has no target of its own: it is there to be read beside ours.
void compare(const Workload& workload) {
    const double ours = gameMs(workload);
    const double floor = floorMs(workload);
    report(fmt::format("{}", workload.figure), ours, atMost(floor * mostTimesTheFloor, "ms"));
    report(fmt::format("{}, hand-written", workload.figure), floor, atLeast(0, "ms"));
    report(fmt::format("{}, ours over hand-written", workload.figure), ours / floor, atMost(mostTimesTheFloor, "×"));
}

double expectedAfter(double (*pass)(double counter, double value)) {
    double value = 0;
    for (int counter = 1; counter <= passes; ++counter) value = pass(counter, value);
    return value;
}

}  // namespace

BENCHMARK(countingLoop) {
    const Formula sum = globalVariable(2) + op("+") + globalVariable(1);
    compare({"a loop of 2,000,000 passes, adding",
             {block("setVariable", {pick("globalVariable", 2), sum}),
              block("if", {globalVariable(2) + fn("<") + num(0)}), block("stopScript"), block("endIf")},
             "local function add() var_2 = var_2 + var_1 end",
             "pcall(add, target) if var_2 < 0 then return end",
             expectedAfter([](double counter, double value) { return value + counter; })});
}

BENCHMARK(arithmeticLoop) {
    const Formula twice = globalVariable(1) + op("+") + globalVariable(2) + op("×") + num(2);
    compare({"a loop of 2,000,000 passes, v1 + v2 × 2",
             {block("setVariable", {pick("globalVariable", 2), twice}),
              block("if", {globalVariable(2) + fn(">") + num(1e6)}),
              block("setVariable", {pick("globalVariable", 2), num(0)}), block("endIf")},
             "local function double() var_2 = var_1 + var_2 * 2 end local function reset() var_2 = 0 end",
             "pcall(double, target) if var_2 > 1e6 then pcall(reset, target) end",
             expectedAfter([](double counter, double value) {
                 value = counter + value * 2;
                 return value > 1e6 ? 0 : value;
             })});
}

BENCHMARK(moduloLoop) {
    const Formula remainder =
        globalVariable(1) + op("+") + call("modulo", {globalVariable(2), num(7)}) + op("×") + num(2);
    compare({"a loop of 2,000,000 passes, v1 + modulo(v2, 7) × 2",
             {block("setVariable", {pick("globalVariable", 2), remainder}),
              block("if", {globalVariable(2) + fn(">") + num(1e6)}),
              block("setVariable", {pick("globalVariable", 2), num(0)}), block("endIf")},
             "local function remainder() var_2 = var_1 + var_2 % 7 * 2 end local function reset() var_2 = 0 end",
             "pcall(remainder, target) if var_2 > 1e6 then pcall(reset, target) end",
             expectedAfter([](double counter, double value) {
                 value = counter + std::fmod(value, 7) * 2;
                 return value > 1e6 ? 0 : value;
             })});
}

}  // namespace brimlake
