/*
 * Checks which scripts an event starts, for which objects and clones, in what order and how often.
 * Most tests write a trace: note appends a mark to variable 1, and notes returns the marks and
 * clears them, so successive checks see only what is new. Other tests count passes in variables
 * over a known number of frames. The later ones look at the threads behind the scripts: what they
 * leave in memory, how their turns are ordered, and what ends them.
 */
#include <gmock/gmock.h>

#include "brimlake/gameAndBlocks/gameRun.h"
#include "support/gameTest.h"

namespace brimlake {
namespace {

// Appends to variable 1, which so keeps the order of what happened.
BlockRecord note(const Formula& mark) {
    // An unused variable holds 0, so a trace begins with that 0. Reading the notes cuts it off and
    // sets the variable back to 0.
    return setVariable(1, call("connect", {globalVariable(1), mark}));
}

// Builds one script for each event, which does nothing but note its mark.
Script noting(std::initializer_list<std::pair<const char*, const char*>> events) {
    Script script;
    for (const auto& [type, mark] : events) script.insert(script.end(), {block(type), note(text(mark))});
    return script;
}

class Events : public GameTest {
protected:
    // What has been noted since the last call.
    static std::string notes() { return lua("(function() local all = var_1 .. '' var_1 = 0 return all:sub(2) end)()"); }
};

TEST_F(Events, ATouchReachesTheScreensScriptsOnceAndTheObjectsOnlyIfItBeganThere) {
    play(noting({{"touchObject", "T"},
                 {"movedObject", "M"},
                 {"onTouchObject", "E"},
                 {"touchScreen", "t"},
                 {"movedScreen", "m"},
                 {"onTouchScreen", "e"}}));
    Finger finger = press(gamePoint(10, 20));
    EXPECT_EQ(lua("hero.isTouch"), "true");
    finger.moveTo(gamePoint(200, 300)).release();
    // For each stage of a touch the screen's scripts run before the object's. The finger has left
    // the object by the time it moves and lifts, but the object still hears of both.
    EXPECT_EQ(notes(), "tTmMeE");
    EXPECT_EQ(lua("hero.isTouch"), "nil");

    // This finger begins outside the object, so moving onto it reaches the screen's scripts only.
    press(gamePoint(200, 300)).moveTo(gamePoint(0, 0)).release();
    EXPECT_EQ(notes(), "tme");
}

TEST_F(Events, TouchFormulasFollowEachFingerInGameCoordinates) {
    auto options = funsP::readOptions(project.folder);
    // Half of the stage's 720, so horizontal positions are halved: a finger at 380 is 20 right of
    // the centre and reads as 10.
    options.displayWidth = 360;
    funsP::writeOptions(project.folder, options);
    Formula state = text("");
    for (const Formula& part : {fn("countTouch"), fn("countTouchDisplay"), call("touchDisplayXId", {num(1)}),
                                call("touchDisplayYId", {num(2)}), fn("touchDisplayX"), fn("mouseY")}) {
        // Joins the six readings into one text with a space after each, so that one variable shows
        // them all at the same moment.
        state = call("connect2", {state, part, text(" ")});
    }
    run({block("cycleForever"), setVariable(1, state), setVariable(2, fn("touchDisplay")), block("endCycleForever")});

    // The centre lies at y = 640 and y points up in the game, so the mouse reads as 40.
    input().mouseMoved({0, 600});
    Finger first = press(Point{380, 640});
    Finger second = press(Point{160, 140});
    // The second finger's y is 640 - 140 = 500, and the general x follows the finger pressed last:
    // (160 - 360) / 2 = -100.
    EXPECT_EQ(variable(1), "2 2 10 500 -100 40 ");
    first.release();
    // The lifted finger reads as 0 by its number, while the other keeps its own number instead of
    // moving up.
    EXPECT_EQ(variable(1) + variable(2), "1 2 0 500 -100 40 true");
    second.release();
    // The general x keeps its last value after all fingers are gone.
    EXPECT_EQ(variable(1) + variable(2), "0 2 0 0 -100 40 false");
}

TEST_F(Events, AFingerOnADeletedObjectStillLifts) {
    play({block("touchObject"), block("deleteClone")});
    tap(gamePoint(0, 0));
    EXPECT_EQ(lua("hero.x"), "nil");
    // The object that was touched is gone, so the lift has to be recorded without it. Otherwise
    // the game would go on believing that a finger is down.
    EXPECT_EQ(lua("require('script.input').globalConstants.isTouch"), "false");
}

TEST_F(Events, KeysAreStoredBeforeTheirScriptsRunAndNeedNoVariable) {
    // The first script notes the variable in which the key was stored, so it must be filled before
    // the script begins. The second has no variable chosen and runs all the same.
    play({block("keypressed", {pick("globalVariable", 2)}), note(globalVariable(2)),
          block("endKeypressed", {pick("localVariable")}), note(text("^"))});
    pressKey("a");
    pressKey("space");
    EXPECT_EQ(notes(), "a^space^");
}

TEST_F(Events, WhatCanNeverFireDoesNotStopTheRest) {
    // Blocks above the first event never run, nor do events with nothing chosen. Sending a
    // function that does not exist does not hold up the sender, which goes on to note s.
    play({note(text("early")), block("function", {pick("function")}), note(text("f")),
          block("function", {pick("function", 9)}), note(text("g")), block("changeBackground", {pick("backgrounds")}),
          note(text("b")), block("start"), block("broadcastFunctionAndWait", {pick("function", 9)}), note(text("s"))})
        .frames(5);
    EXPECT_EQ(notes(), "s");
}

TEST_F(Events, AConditionScriptRunsOnceEachTimeItBecomesTrue) {
    play({block("whenTheTruth", {fn("touchDisplay")}), note(text("!"))});
    // The finger stays down for many frames, but the condition turns true only once.
    press(gamePoint(0, 0)).hold(200).release();
    EXPECT_EQ(notes(), "!");
    // The condition has to be seen as false before it can fire again.
    frames(2);
    tap(gamePoint(0, 0));
    EXPECT_EQ(notes(), "!");
}

TEST_F(Events, EachOccurrenceHasAThreadOfItsOwnAndLeavesNothingBehind) {
    project.firstScene.function(1, "again");
    // Each frame sends a message and makes a clone. Each receiver adds 1, takes it back a tenth of
    // a second later and then fails, so variable 2 is the number of receivers under way. Each
    // clone takes a random name and deletes itself.
    play({block("start"), block("cycleForever"), block("broadcastFunction", {pick("function", 1)}),
          block("clone", {pick("objects")}), block("endCycleForever"), block("function", {pick("function", 1)}),
          addTo(2), block("wait", {num(0.1)}), addTo(2, num(-1)), block("wait", {text("fails")}), block("startClone"),
          block("addNameClone", {call("random", {})}), block("deleteClone")});
    const auto liveBytes = [this] {
        frames(2000);
        // Collecting first leaves only what is still reachable, so a leftover reference shows up
        // as growth.
        lua("collectgarbage()");
        return GameRun::current()->lua().usedBytes();
    };
    const std::size_t before = liveBytes();
    // A tenth of a second is six frames, so at least six receivers overlap. A new message must not
    // restart or replace the threads of earlier ones.
    EXPECT_GE(number("var_2"), 6);
    // The second call plays another 2000 frames. The allowance is 15 bytes for each, too little
    // for even a small object left behind every time.
    EXPECT_LT(liveBytes(), before + 30'000);
}

// The threads that ran in a scene hold on to nothing of it once they are over: not those whose clones were deleted
// before their turn, and not the loop for ever that ran last, though the next scene starts few threads of its own.
TEST_F(Events, ADeletedSceneLeavesNothingOfItselfInTheThreadsThatRanThere) {
    project.firstScene.function(1, "ping");
    project.scene("Second").background().script({block("start"), block("deleteScene", {pick("scenes", 1)})});
    // The clones are deleted right after the message is sent, before their function scripts have
    // had a turn, so only the object itself raises variable 2. The loop for ever is still running
    // when the scene changes.
    play({block("start"), block("repeat", {num(5)}), block("clone", {pick("objects")}), block("endRepeat"),
          block("wait", {num(0.2)}), block("broadcastFunctionAndWait", {pick("function", 1)}),
          block("deleteAllClones", {pick("objects")}), block("wait", {num(0.1)}),
          block("runScene", {pick("scenes", 2)}), block("function", {pick("function", 1)}), addTo(2), block("start"),
          block("cycleForever"), addTo(3), block("endCycleForever")})
        .frames(1);
    // Holds the scene in a table with weak values, so that the test itself does not keep it alive.
    lua("(function() watched = setmetatable({scene}, {__mode = 'v'}) end)()");
    wait(500);
    // Gives false if the scene is still listed, and otherwise the count, which is 1 for the object
    // alone.
    ASSERT_EQ(lua("require('script.scenes').Scenes[1] == nil and var_2"), "1");
    lua("collectgarbage()");
    EXPECT_EQ(lua("watched[1]"), "nil");
}

TEST_F(Events, ClonesStartTwoFramesLaterWithTheLooksButNotTheVariablesOfTheirSource) {
    hero.variable(1, "own").image("second", 40, 20);
    // All changes come before the clone is made, except for hide, which comes after and so must
    // not affect it.
    play({block("start"), block("setVariable", {pick("localVariable", 1), num(5)}), block("nextImage"),
          block("setSize", {num(200)}), block("setColor", {num(90)}), block("clone", {pick("objects")}), block("hide"),
          block("startClone"), note(call("connect2", {localVariable(1), fn("size"), fn("nameImage")})),
          block("touchObject"), block("setAlpha", {num(50)})})
        .frames(3);
    EXPECT_EQ(notes(), "");
    frames(1);
    // The clone's own variable starts at 0 instead of the source's 5, but its size of 200 and its
    // second picture are those of the source.
    EXPECT_EQ(notes(), "0200second");

    // The picture is 40 wide and doubled to 80, so 35 from the centre is a hit only if the clone
    // took the size as well. The hidden source is not touched and keeps its alpha of 1, while the
    // clone's is 0.5.
    tap(gamePoint(35, 0));
    EXPECT_EQ(lua("hero.alpha .. hero.clones[1].alpha"), "10.5");
    EXPECT_EQ(lua("hero.clones[1].tint[2]"), lua("hero.tint[2]"));
}

TEST_F(Events, DeletedClonesStopAndTheirObjectGoesOn) {
    play({block("start"), block("clone", {pick("objects", 2)}), block("clone", {pick("objects", 77)}),
          block("startClone"), addTo(2), block("if", {globalVariable(2) + fn("<") + num(3)}),
          block("clone", {pick("objects")}), block("endIf"), block("cycleForever"), addTo(3), block("endCycleForever"),
          block("touchScreen"), block("deleteAllClones", {pick("objects")})})
        .frames(20);
    // Each clone makes the next while variable 2 is below 3, which ends at three clones. Cloning
    // object 77, which does not exist, did not stop the script.
    EXPECT_EQ(lua("#hero.clones"), "3");
    tap(gamePoint(300, 0));
    // Only clones run the counting loop, so the count stands still once they are deleted.
    const std::string passes = variable(3);
    frames(5);
    EXPECT_EQ(variable(3), passes);
    EXPECT_EQ(shown<Image>().size(), 2u);
}

TEST_F(Events, EachMessageBlockReachesItsOwnReceivers) {
    project.firstScene.function(1, "ping");
    const Selector ping = pick("function", 1);
    // Names the object, makes one clone and names it too. Both then answer the message with their
    // own name, capital for an object and small for a clone.
    const auto family = [&](const char* name, const char* cloneName) {
        return Script{block("start"),      block("addNameClone", {text(name)}),      block("clone", {pick("objects")}),
                      block("startClone"), block("addNameClone", {text(cloneName)}), block("function", {ping}),
                      note(fn("myName"))};
    };
    // The second family gives each block somebody it must leave out.
    const Selector other = pick("objects", project.object("Other").script(family("B", "b")).id);
    const std::pair<BlockRecord, const char*> cases[] = {
        {block("broadcastFunction", {ping}), ".AaBb"},
        {block("broadcastFunctionAndWait", {ping}), ".AaBb"},
        {block("broadcastFun>allObjects", {ping}), ".AB"},
        {block("broadcastFun>allClones", {ping}), ".ab"},
        {block("broadcastFun>objectAndClones", {other, ping}), ".Bb"},
        {block("broadcastFun>object", {pick("objects"), ping}), ".A"},
        {block("broadcastFun>clones", {other, ping}), ".b"},
        {block("broadcastFun>nameClone", {text("b"), ping}), ".b"},
        {block("broadcastFun>nameClone", {text("nobody"), ping}), "."},
        {block("broadcastFun>object", {pick("objects", 77), ping}), "."},
    };
    for (const auto& [message, receivers] : cases) {
        Script script = family("A", "a");
        // The wait lets the clones start and take their names before the message. The dot that
        // follows the message comes before all receivers, even for the block that waits by name,
        // because they get their turn only after the sender's.
        script.insert(script.end(), {block("start"), block("wait", {num(0.2)}), message, note(text("."))});
        play(script).wait(400);
        EXPECT_EQ(notes(), receivers) << message.type;
    }
}

TEST_F(Events, AMessageStartsEachScriptForTheObjectAndThenItsClonesInTheOrderOfTheirMaking) {
    project.firstScene.function(1, "ping");
    const Selector ping = pick("function", 1);
    // Clones take their names from a counter, so a name tells when its clone was made.
    play({block("start"), block("addNameClone", {text("0")}), block("repeat", {num(3)}),
          block("clone", {pick("objects")}), block("endRepeat"), block("wait", {num(0.2)}),
          block("broadcastFunctionAndWait", {ping}), block("startClone"), addTo(4),
          block("addNameClone", {globalVariable(4)}), block("function", {ping}),
          note(call("connect", {text("a"), fn("myName")})), block("function", {ping}),
          note(call("connect", {text("b"), fn("myName")}))})
        .wait(400);
    // The first script runs for the object and its three clones before the second runs for any of
    // them.
    EXPECT_EQ(notes(), "a0a1a2a3b0b1b2b3");
}

// From its second pass on, the tick calls a loop for ever itself. It must still take its turn in the order in which
// the threads and timers were started, and act as a thread does when its pass waits, stops or fails.
TEST_F(Events, LoopsForEverKeepTheirTurnAmongThreadsAndTimers) {
    // An interval of 0 makes the timer act in every frame.
    const BlockRecord timer = block("runLua", {text("require('script.scenes').Scenes.select:every(0, function() "
                                                    "var_1 = var_1 .. 't' end)")});
    play({block("start"), block("cycleForever"), note(text("a")), block("endCycleForever"), block("start"),
          block("repeat", {num(1000)}), note(text("b")), block("endRepeat"), block("start"), timer, block("start"),
          block("cycleForever"), note(text("c")), block("endCycleForever")})
        .frames(1);
    EXPECT_EQ(notes(), "abc");
    for (int frame = 0; frame < 3; ++frame) {
        frames(1);
        // The timer was made only while the third script ran, when the fourth script's thread was
        // already waiting for its turn, so its mark comes last.
        EXPECT_EQ(notes(), "abct");
    }
}

TEST_F(Events, ALoopForEverWaitsStopsAndFailsAsAThreadDoes) {
    // Comparing a number with a text fails in Lua, and an if that fails ends its thread.
    const Formula failing = num(1) + fn("<") + text("a");
    play({block("start"),
          block("cycleForever"),
          addTo(2),
          block("wait", {num(0.05)}),
          block("endCycleForever"),
          block("start"),
          block("cycleForever"),
          addTo(3),
          block("endCycleForever"),
          block("start"),
          block("cycleForever"),
          addTo(4),
          block("if", {globalVariable(4) + op("=") + num(5)}),
          block("stopScript"),
          block("endIf"),
          block("endCycleForever"),
          block("start"),
          block("cycleForever"),
          addTo(1),
          block("if", {globalVariable(1) + fn(">") + num(6)}),
          block("if", {failing}),
          block("endIf"),
          block("endIf"),
          block("endCycleForever")})
        .frames(60);
    // The loop that waits 0.05 seconds takes three frames for the wait and one more for each pass,
    // so 60 frames hold 15. The plain loop makes 60 passes, one stops itself at 5, and the last
    // fails as soon as its count passes 6.
    EXPECT_EQ(lua("var_1 .. ' ' .. var_2 .. ' ' .. var_3 .. ' ' .. var_4"), "7 15 60 5");
}

// A timer's action runs in no thread, so stopping there ends none: not the loop that ran just before it, nor a thread
// that has taken over the task of one that is over.
TEST_F(Events, StoppingOutsideAThreadEndsNoThread) {
    project.firstScene.function(1, "ping");
    // Calls stop in every frame from the timer, where no thread is running.
    const BlockRecord timer = block("runLua", {text("require('script.scenes').Scenes.select:every(0, function() "
                                                    "require('plugins.thread').stop() end)")});
    play({block("start"), timer, block("start"), block("cycleForever"), addTo(1), block("endCycleForever"),
          block("start"), block("cycleForever"), block("broadcastFunctionAndWait", {pick("function", 1)}),
          block("endCycleForever"), block("function", {pick("function", 1)}), addTo(2)})
        .frames(30);
    // The loop has made a pass in each of the 30 frames. The receivers run one frame behind their
    // sender, so 29 of them have counted.
    EXPECT_EQ(lua("var_1 .. ' ' .. var_2"), "30 29");
}

}  // namespace
}  // namespace brimlake
