#include "platform/physics/stepWatch.h"

#include <box2d/box2d.h>

#include <utility>

namespace brimlake {
namespace {

// Between two calls back the solver may have gone through every contact, when it looks for the next impact.
constexpr unsigned callsBetweenLooksAtTheClock = 16;
constexpr std::chrono::milliseconds betweenQuestions{20};

}  // namespace

void StepWatch::stepStarts() {
    isStepping_ = true;
    started_ = Clock::now();
    hasAsked_ = false;
}

void StepWatch::stepEnded() {
    isStepping_ = false;
    if (!std::exchange(hasGivenUp_, false)) return;
    world_.SetContinuousPhysics(true);
    world_.SetSubStepping(false);
}

void StepWatch::heard(b2Contact& contact) {
    count();
    // Each pass over the contacts turns them on again, and tells of those that touch.
    if (hasGivenUp_) contact.SetEnabled(false);
}

bool StepWatch::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    count();
    return !hasGivenUp_ && b2ContactFilter::ShouldCollide(first, second);
}

void StepWatch::count() {
    if (!isStepping_ || hasGivenUp_ || ++calls_ % callsBetweenLooksAtTheClock != 0 || !shouldGiveUp) return;
    const auto now = Clock::now();
    if (hasAsked_ && now - lastAsked_ < betweenQuestions) return;
    hasAsked_ = true;
    lastAsked_ = now;
    if (shouldGiveUp(std::chrono::duration<double, std::milli>(now - started_).count())) giveUp();
}

void StepWatch::giveUp() {
    hasGivenUp_ = true;
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        contact->SetEnabled(false);
    }
    // The next impact ends what is left of the step.
    world_.SetContinuousPhysics(false);
    world_.SetSubStepping(true);
}

}  // namespace brimlake
