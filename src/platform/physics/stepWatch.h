// Cuts short a step that runs for long. The solver has no way to stop, but it calls back often: for each new pair of
// shapes, and for each contact that begins, ends or is solved. From inside those calls the watch asks whether to give
// up: once in each step, and every fiftieth of a second of a long one. Once it has, no new contact is made, every
// contact is turned off, and the solver skips the rest of its work but for one pass over the contacts. The bodies stay
// where it got to and touch nothing until the next step.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <chrono>
#include <functional>

class b2Contact;
class b2World;

namespace brimlake {

class StepWatch : public b2ContactFilter {
public:
    explicit StepWatch(b2World& world) : world_(world) {}

    // Asked with how long the step has run.
    std::function<bool(double stepMs)> shouldGiveUp;

    void stepStarts();
    void stepEnded();

    // For each contact that the solver calls back about.
    void heard(b2Contact& contact);
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

private:
    using Clock = std::chrono::steady_clock;

    void count();
    void giveUp();

    b2World& world_;
    bool isStepping_ = false;
    bool hasGivenUp_ = false;
    bool hasAsked_ = false;
    unsigned calls_ = 0;
    Clock::time_point started_;
    Clock::time_point lastAsked_;
};

}  // namespace brimlake
