// One-shot and repeating timers. They fire between input and transitions, in the order in which they were made, each
// at most once a frame and never in the frame's own pass that made it.
#pragma once

#include "platform/display/displayObject.h"

namespace brimlake {

inline constexpr double frameMs = 1000.0 / 60;

// A handle. Dropping it leaves the timer running; all operations are harmless once the timer is over.
class Timer {
public:
    Timer() = default;

    void cancel() const;
    void pause() const;
    void resume() const;
    // Running or paused.
    bool isActive() const;

private:
    friend class Timers;
    struct Entry;

    std::weak_ptr<Entry> entry_;
};

class Timers {
public:
    static constexpr long forever = 0;

    // A timer with an owner ends when the owner is removed; pass nullptr for none.
    Timer after(const Ref<DisplayObject>& owner, double delayMs, Action action);
    Timer every(const Ref<DisplayObject>& owner, double periodMs, Action action, long repetitions = forever);

    void cancelAll();
    std::size_t activeCount() const;

    void tick(double now);

private:
    std::vector<Ref<Timer::Entry>> entries_;
};

}  // namespace brimlake
