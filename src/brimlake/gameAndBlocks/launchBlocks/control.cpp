// Loops, conditions, waits, scene switches and stops.
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {
namespace {

// Every pass of every loop checks in, since the closer decides whether a pass yields and any closer may close any loop.
// It does so first: the compiler takes the script's function for a constant from its first use of an upvalue on, and a
// global written before that goes through a second reference to the same table, which keeps every store of the pass
// from being forwarded.
BlockHandler loop(const std::string& head, const std::string& pass = "") {
    return opening(head + " checkIn()" + (pass.empty() ? "" : " " + pass));
}

bool isChosen(const BlockContext& context, std::size_t number) {
    return context.selector(number).value.id().has_value();
}

Code countingLoop(const BlockContext& context) {
    return loop("for value = asNumber($1), asNumber($2) do", isChosen(context, 3) ? "$var3 = value" : "")(context);
}

// With nothing chosen the loop must still open, for its closer. It then fails, like one over a deleted array.
Code listLoop(const BlockContext& context) {
    if (!isChosen(context, 1) || !isChosen(context, 2)) return loop("for _ in pairs(nil) do")(context);
    return loop("for _, value in pairs($list1) do", "$var2 = value blocks.variables.refresh($shown2, value)")(context);
}

}  // namespace

BlockHandlers controlBlocks() {
    const BlockHandler timedLoop = loop("for _ = 1, asNumber($1) do", "threadFun.wait(asNumber($2) * 1000)");
    const BlockHandler endOfPass = closing(std::string(yieldingEnd));
    const BlockHandler stopThread = plain("thread.stop()");
    return {
        {"cycleForever", opening(std::string(foreverHead))},
        {"endCycleForever", endOfPass},
        {"repeat", loop("for _ = 1, asNumber($1) do")},
        {"repeatIsTrue", loop("while $1 do")},
        {"endRepeat", endOfPass},
        {"timer", timedLoop},
        {"endTimer", endOfPass},
        {"timer3", timedLoop},
        {"endTimer2", endOfPass},
        {"for", countingLoop},
        {"endFor", closing("end")},
        {"foreach", listLoop},
        {"endForeach", closing("end")},

        {"if", opening("if $1 then")},
        {"ifElse (2)", opening("if $1 then")},
        {"else", dividing("else")},
        {"endIf", closing("end")},

        {"wait", plain("threadFun.wait($1 * 1000)")},
        {"waitIfTrue2", plain("while not $1 do yield() end")},

        {"continueScene", guarded("scenes.continueScene($id1)") + stopThread},
        {"runScene", guarded("scenes.runScene($id1)") + stopThread},
        {"deleteScene", guarded("scenes.deleteScene($id1)")},
        {"exitGame", guarded("game.leave()")},
        {"stopScript", stopThread},
        {"drawMode", guarded("blocks.looks.setDrawMode($text1 == 'on')")},
    };
}

}  // namespace brimlake
