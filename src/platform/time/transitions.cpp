/*
 * Moves display properties from their present values to their goals, a step at each tick. Starting
 * a tween notes the present values and takes contested properties away from older tweens of the
 * same object. One list owns the entries and keeps their order, while a map of bare pointers finds
 * them by object. Cancelling only marks an entry, and the next tick drops it from both.
 */
#include "platform/time/transitions.h"

#include <array>
#include <numbers>

#include "platform/engine.h"
#include "platform/host.h"

namespace brimlake {

namespace {

// Maps the share of time that has passed, 0 to 1, to the share of the way covered. Halfway
// through, outQuad has covered 0.75.
double eased(Easing easing, double share) {
    switch (easing) {
        case Easing::linear: break;
        case Easing::outQuad: return share * (2 - share);
        case Easing::inOutQuad: return share < 0.5 ? 2 * share * share : 1 - 2 * (1 - share) * (1 - share);
        case Easing::outSine: return std::sin(share * std::numbers::pi / 2);
        case Easing::inOutSine: return (1 - std::cos(share * std::numbers::pi)) / 2;
    }
    return share;
}

// Ties a goal in a tween to the getter and setter of the object. The table below drives all the
// loops, and its order gives the meaning of the slots in an entry's start values.
struct Property {
    std::optional<double> Tween::*goal;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr Property properties[] = {
    {&Tween::x, &DisplayObject::x, &DisplayObject::setX},
    {&Tween::y, &DisplayObject::y, &DisplayObject::setY},
    {&Tween::scale, &DisplayObject::xScale, &DisplayObject::setScale},
    {&Tween::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&Tween::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    {&Tween::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&Tween::height, &DisplayObject::height, &DisplayObject::setHeight},
};

bool isWithin(const DisplayObject* object, const DisplayObject& root) {
    while (object && object != &root) object = object->parent();
    // The root itself counts as within; only running out of parents gives null.
    return object != nullptr;
}

}  // namespace

struct Transitions::Entry {
    Ref<DisplayObject> object;
    Tween tween;
    double startTime = 0;
    std::array<double, std::size(properties)> from{};
    std::optional<double> pausedAt;
    bool isDone = false;

    bool isOver() const { return isDone || object->isRemoved(); }

    void yieldTo(const Tween& newer) {
        bool movesAnything = false;
        for (const Property& property : properties) {
            if (newer.*property.goal) (tween.*property.goal).reset();
            movesAnything |= (tween.*property.goal).has_value();
        }
        // An entry with nothing left to move still lives on if it has a completion to call, which
        // then comes at its own time.
        isDone |= !movesAnything && !tween.onComplete;
    }

    void apply(double share) const {
        for (std::size_t i = 0; i < from.size(); ++i) {
            const auto& goal = tween.*properties[i].goal;
            // At the end the goal itself is set, because the sum could miss it by a rounding
            // error.
            if (goal)
                ((*object).*properties[i].set)(share >= 1 ? *goal
                                                          : from[i] + (*goal - from[i]) * eased(tween.easing, share));
        }
    }
};

Transitions::Transitions() = default;
Transitions::~Transitions() = default;

void Transitions::start(const Ref<DisplayObject>& object, Tween tween) {
    auto entry = std::make_shared<Entry>(Entry{object, std::move(tween), host().now()});
    for (std::size_t i = 0; i < entry->from.size(); ++i) {
        if (entry->tween.*properties[i].goal) entry->from[i] = ((*object).*properties[i].get)();
    }
    const auto [first, last] = byObject_.equal_range(object.get());
    // This comes before the new entry joins the map, or it would yield to itself and lose all its
    // goals.
    for (auto older = first; older != last; ++older) older->second->yieldTo(entry->tween);
    byObject_.emplace(object.get(), entry.get());
    // The negation also catches a duration that is not a number. The goals are dropped once
    // applied, so that the next tick only calls the completion and does not overwrite what was set
    // in between.
    if (!(entry->tween.ms > 0)) {
        entry->apply(1);
        entry->tween = {.onComplete = std::move(entry->tween.onComplete)};
    }
    entries_.push_back(std::move(entry));
}

void Transitions::cancel(const DisplayObject& object) {
    const auto [first, last] = byObject_.equal_range(&object);
    for (auto entry = first; entry != last; ++entry) entry->second->isDone = true;
}

void Transitions::cancelAll() {
    for (const auto& entry : entries_) entry->isDone = true;
}

void Transitions::pause(const DisplayObject& root) {
    for (const auto& entry : entries_) {
        if (!entry->pausedAt && isWithin(entry->object.get(), root)) entry->pausedAt = host().now();
    }
}

void Transitions::resume(const DisplayObject& root) {
    for (const auto& entry : entries_) {
        if (!entry->pausedAt || !isWithin(entry->object.get(), root)) continue;
        // Shifting the start by the length of the pause keeps the progress. Started at 1000,
        // paused at 1100 and resumed at 1500, the tween now starts at 1400 and is again 100 ms in.
        entry->startTime += host().now() - *entry->pausedAt;
        entry->pausedAt.reset();
    }
}

void Transitions::tick(double now) {
    constexpr double clockErrorMs = 1e-3;
    // The count is taken beforehand, so a tween started by a completion waits for the next tick.
    // Access is by index because such a start may move the list's storage.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.isOver() || entry.pausedAt) continue;
        const double elapsed = std::max(now - entry.startTime, 0.0);
        // The small allowance keeps a rounding error from costing a whole extra frame: 149.9995 ms
        // of 150 counts as done.
        entry.isDone = elapsed + clockErrorMs >= entry.tween.ms;
        entry.apply(entry.isDone ? 1 : elapsed / entry.tween.ms);
        if (entry.isDone && entry.tween.onComplete) engine().dispatch(entry.tween.onComplete);
    }
    // The map goes first, while its bare pointers still lead to living entries.
    std::erase_if(byObject_, [](const auto& entry) { return entry.second->isOver(); });
    std::erase_if(entries_, [](const auto& entry) {
        if (entry->isOver()) engine().releaseLater(entry);
        return entry->isOver();
    });
}

}  // namespace brimlake
