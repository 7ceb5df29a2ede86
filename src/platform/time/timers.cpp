#include "platform/time/timers.h"

#include "platform/engine.h"
#include "platform/host.h"

namespace brimlake {

struct Timer::Entry {
    Action action;
    Ref<DisplayObject> owner;
    double period = 0;
    double due = 0;  // while paused: the time that was left
    long remaining = Timers::forever;
    bool isPaused = false;
    bool isCancelled = false;

    bool isOver() const { return isCancelled || (owner && owner->isRemoved()); }
};

void Timer::cancel() const {
    if (const auto entry = entry_.lock()) entry->isCancelled = true;
}

void Timer::pause() const {
    const auto entry = entry_.lock();
    if (!entry || entry->isPaused) return;
    entry->isPaused = true;
    entry->due -= host().now();
}

void Timer::resume() const {
    const auto entry = entry_.lock();
    if (!entry || !entry->isPaused) return;
    entry->isPaused = false;
    entry->due += host().now();
}

bool Timer::isActive() const {
    const auto entry = entry_.lock();
    return entry && !entry->isOver();
}

Timer Timers::after(const Ref<DisplayObject>& owner, double delayMs, Action action) {
    return every(owner, delayMs, std::move(action), 1);
}

Timer Timers::every(const Ref<DisplayObject>& owner, double periodMs, Action action, long repetitions) {
    const double period = periodMs > 0 ? periodMs : 0;
    entries_.push_back(std::make_shared<Timer::Entry>(
        Timer::Entry{std::move(action), owner, period, host().now() + period, repetitions}));
    Timer timer;
    timer.entry_ = entries_.back();
    return timer;
}

void Timers::cancelAll() {
    for (const auto& entry : entries_) entry->isCancelled = true;
}

std::size_t Timers::activeCount() const {
    return std::ranges::count_if(entries_, [](const auto& entry) { return !entry->isOver(); });
}

void Timers::tick(double now) {
    // Frames jitter, so a timer fires on the frame nearest to its time, and one of a frame or less on every frame.
    const auto isDue = [now](const Timer::Entry& entry) {
        return entry.period <= frameMs || entry.due <= now + frameMs / 2;
    };
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Timer::Entry& entry = *entries_[i];
        if (entry.isOver() || entry.isPaused || !isDue(entry)) continue;
        entry.due = std::max(entry.due, now - frameMs) + entry.period;
        if (entry.remaining > 0 && --entry.remaining == 0) entry.isCancelled = true;
        engine().dispatch(entry.action);
    }
    // What an action has captured may start timers as it dies, so it dies after the list is in order again.
    std::erase_if(entries_, [](const auto& entry) {
        if (entry->isOver()) engine().releaseLater(entry);
        return entry->isOver();
    });
}

}  // namespace brimlake
