#include "platform/desktop/frameLoop.h"

#include "platform/desktop/deliveries.h"
#include "platform/desktop/stageWindow.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr auto step = std::chrono::nanoseconds(1'000'000'000 / 60);
// Time that cannot be made up in this many steps is let go: the game slows down rather than leaps.
constexpr int longestBacklog = 4;

}  // namespace

FrameLoop::FrameLoop(StageWindow& window) : window_(window) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void FrameLoop::start() {
    // One reading of the clock: with a negative interval the timer would never start.
    const auto now = Clock::now();
    nextStep_ = std::max(nextStep_, now);
    timer_.start(std::chrono::ceil<milliseconds>(nextStep_ - now));
}

void FrameLoop::stop() {
    timer_.stop();
}

void FrameLoop::tick() {
    if (!isEngineFree()) return timer_.start(std::chrono::ceil<milliseconds>(step));
    runDueSteps();
    if (displayChanged) window_.showStage();
    timer_.start(std::max(std::chrono::ceil<milliseconds>(nextStep_ - Clock::now()), milliseconds(0)));
}

// Slow drawing is made up for with extra steps. Slow logic is not, as that would only put it further behind.
void FrameLoop::runDueSteps() {
    const auto began = Clock::now();
    nextStep_ = std::max(nextStep_, began - (longestBacklog - 1) * step);
    while (nextStep_ <= began && Clock::now() - began < step / 2) {
        deliver([] { engine().frame(); });
        nextStep_ += step;
    }
}

}  // namespace brimlake
