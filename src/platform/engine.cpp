/*
 * Runs the engine's clock and guards the ways into the application. Each frame steps timers,
 * transitions and simulation listeners inside `dispatch`, which reports exceptions and, when the
 * outermost call ends, frees what `releaseLater` was given. The free functions at the end go
 * through `running`, so they work only while an engine exists.
 */
#include "platform/engine.h"

#include <cstdio>
#include <utility>

#include "platform/host.h"

namespace brimlake {

namespace {

Engine* running = nullptr;

// The width is fixed and the height follows the aspect: a 1080 by 1920 screen gives 720 by 1280
// units.
Size contentSizeFor(Size screen) {
    return {Engine::contentUnitsAcross, Engine::contentUnitsAcross * screen.height / screen.width};
}

}  // namespace

Engine::Engine(Host& host) : host_(host), stage_(std::make_shared<Stage>(contentSizeFor(host.screenSize()))) {
    running = this;
    displayChanged = true;
}

// Listeners and timers hold handles to the objects that hold them, and only removal undoes that.
Engine::~Engine() {
    dispatch([this] {
        stage_->remove();
        timers_.cancelAll();
        transitions_.cancelAll();
    });
    // A dispatch of its own, so these ticks run even if the removal above threw.
    dispatch([this] {
        timers_.tick(0);
        transitions_.tick(0);
    });
    running = nullptr;
}

void Engine::frame() {
    dispatch([this] {
        const double now = host_.now();
        timers_.tick(now);
        timersDone.emit();
        transitions_.tick(now);
        simulation.emit();
    });
}

void Engine::dispatch(const Action& work) {
    ++dispatchDepth_;
    try {
        work();
    } catch (const std::exception& failure) {
        report(failure);
    }
    // Depth is still 1 here, so a dispatch begun by a destructor counts as nested and does not
    // clear. The list is swapped out before it is destroyed, because destructors may add to it;
    // the loop then takes those too.
    if (dispatchDepth_ == 1) {
        while (!released_.empty()) std::exchange(released_, {}).clear();
    }
    --dispatchDepth_;
}

void Engine::report(const std::exception& failure) {
    try {
        failures.emit(failure);
    } catch (const std::exception& another) {
        std::fprintf(stderr, "%s\n(could not be shown: %s)\n", failure.what(), another.what());
    }
}

void Engine::releaseLater(Ref<void> state) {
    released_.push_back(std::move(state));
}

Engine& engine() {
    return *running;
}

Host& host() {
    return running->host_;
}

const Ref<Stage>& stage() {
    return running->stage_;
}

Input& input() {
    return running->input_;
}

Timers& timers() {
    return running->timers_;
}

Transitions& transitions() {
    return running->transitions_;
}

}  // namespace brimlake
