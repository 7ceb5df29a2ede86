// What the benchmarks that play a game without a window share: the application as the editor has it, and turns taken
// with a hand-written floor.
#pragma once

#include <vector>

#include "bench.h"
#include "brimlake/modules/loadLanguage.h"
#include "brimlake/settings/settings.h"
#include "handWrittenLua.h"
#include "support/driver.h"

namespace brimlake {

struct HeadlessApp : Driver {
    HeadlessApp() {
        loadSettings();
        app.words = loadLanguage(Language::english);
    }
};

struct Turns {
    std::vector<double> ours, floors, ratios;
};

// A frame of the game on show and a call of the floor take turns, so many of each at a time: each warms its caches up
// again, and both meet the same spells of a noisy machine.
inline Turns takeTurns(Driver& driver, HandWrittenLua& floor, int turns = 6, int framesATurn = 50) {
    Turns taken;
    for (int turn = 0; turn < turns; ++turn) {
        taken.ours.push_back(medianMs(framesATurn, [&] { driver.frames(1); }));
        taken.floors.push_back(medianOf(framesATurn, [&] { return floor.callMs(); }));
        taken.ratios.push_back(taken.ours.back() / taken.floors.back());
    }
    return taken;
}

}  // namespace brimlake
