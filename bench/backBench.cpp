// How soon Back ends a game that is busy in one long call, of the library or of our modules, on what a game's text can
// hand it: Back ends it as soon as it ends an endless script.

#include "bench.h"
#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "headlessGame.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

constexpr double mostMs = 2000;

// A table whose length reads 671,088,640: five times every power of two up to that is among its keys, each an empty
// table.
constexpr const char* longTable =
    "local keys = '' for power = 0, 27 do keys = keys .. '[' .. 5 * 2 ^ power .. '] = x, ' end "
    "local function long() return loadstring('local x = {} return {x, x, x, x, ' .. keys .. '}')() end ";

// The game builds its input in its first frame and makes the call in a later one, with Back held from then on. It spins
// afterwards, so that Back finds it busy whether the call was cut short or not. Answers the milliseconds from when Back
// went down to when the game was over.
double msToLeave(const std::string& input, const std::string& call) {
    return medianOf(3, [&] {
        HeadlessApp driver;
        const ProjectBuilder project;
        project.background().script({block("start"), block("runLua", {text(input)}), block("wait", {num(0.01)}),
                                     block("runLua", {text("pcall(function() " + call + " end) while true do end")})});
        engine().dispatch([] { scene_run_game([] {}); });
        driver.frames(1);
        if (!GameRun::current()) throw std::runtime_error("the game did not start");
        driver.testHost.wantsOut = true;
        return elapsedMs([&] {
            while (GameRun::current()) driver.frames(1);
        });
    });
}

}  // namespace

BENCHMARK(leavingALongCall) {
    report("A plain find through 512 MB, from Back to the editor",
           msToLeave("text = ('a'):rep(2 ^ 28) .. ('a'):rep(2 ^ 28) wanted = ('a'):rep(249) .. 'b'",
                     "text:find(wanted, 1, true)"),
           atMost(mostMs, "ms"));
    report("The clones of a table whose length reads 671,088,640, from Back to the editor",
           msToLeave(std::string(longTable) + "clones = setmetatable(long(), {__index = type, __newindex = type})",
                     "require('script.events').clonesOf({clones = clones})"),
           atMost(mostMs, "ms"));
    report("The same behind a chain of 60 metatables, from Back to the editor",
           msToLeave(std::string(longTable) +
                         "local link = setmetatable({a = 1, b = 2, c = 3}, {__index = type}) "
                         "for _ = 1, 59 do link = setmetatable({a = 1, b = 2, c = 3}, {__index = link}) end "
                         "clones = setmetatable(long(), {__index = link, __newindex = type})",
                     "require('script.events').clonesOf({clones = clones})"),
           atMost(mostMs, "ms"));
}

}  // namespace brimlake
