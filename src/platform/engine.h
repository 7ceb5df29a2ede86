// The 2D engine: one stage with its input, timers and transitions, stepped by a host. One exists at a time, and the
// free functions below reach it.
#pragma once

#include <exception>

#include "platform/core/signal.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/time/timers.h"
#include "platform/time/transitions.h"

namespace brimlake {

class Host;

class Engine {
public:
    static constexpr double contentUnitsAcross = 720;

    explicit Engine(Host& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // One step of logic: timers, `timersDone`, transitions, then `simulation`. The host calls it 60 times a second.
    void frame();

    // Every way into the application goes through here: an exception ends `work`, reaches `failures` and goes no
    // further.
    void dispatch(const Action& work);

    // Keeps something alive until the outermost dispatch is over.
    void releaseLater(Ref<void> state);

    // Between timers and transitions: whatever keeps its own copy of objects' placement hands its changes over here,
    // before the engine goes on with them.
    Signal<void> timersDone;
    // Physics, particles and gliding scroll views step here, by 1/60 s each time.
    Signal<void> simulation;
    Signal<void, const std::exception&> failures;

private:
    friend Host& host();
    friend const Ref<Stage>& stage();
    friend Input& input();
    friend Timers& timers();
    friend Transitions& transitions();

    void report(const std::exception& failure);

    Host& host_;
    Ref<Stage> stage_;
    Input input_;
    Timers timers_;
    Transitions transitions_;
    std::vector<Ref<void>> released_;
    int dispatchDepth_ = 0;
};

Engine& engine();
const Ref<Stage>& stage();
Input& input();
Timers& timers();
Transitions& transitions();

}  // namespace brimlake
