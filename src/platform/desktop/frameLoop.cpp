#include "platform/desktop/frameLoop.h"

#include <utility>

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
    QObject::connect(&window_, &StageWindow::frameSwapped, [this] { shown(); });
}

void FrameLoop::start() {
    // One reading of the clock: with a negative interval the timer would never start.
    const auto now = Clock::now();
    startAfresh(now);
    deliveredBefore_ = timeDelivered();
    timer_.start(std::chrono::ceil<milliseconds>(nextStep_ - now));
}

void FrameLoop::stop() {
    timer_.stop();
}

void FrameLoop::tick() {
    if (!isEngineFree()) return timer_.start(std::chrono::ceil<milliseconds>(step));
    letGoOfHeldUpTime();
    runDueSteps();
    if (displayChanged) show();
    deliveredBefore_ = timeDelivered();
    timer_.start(std::max(std::chrono::ceil<milliseconds>(nextStep_ - Clock::now()), milliseconds(0)));
}

// Steps that nobody could have seen would only crowd the first moments of what comes next: a game would count them and
// its waits would span more of them. So time that other work held the loop up for is let go, and so is the time until
// the first frame that this loop shows after it is on the screen, which is slow to draw when the stage is new.
void FrameLoop::letGoOfHeldUpTime() {
    const auto now = Clock::now();
    if (timeDelivered() - deliveredBefore_ >= step / 2) {
        startAfresh(now);
    } else if (isFresh_ || (freshAfterFrame_ && window_.drawnFrames() >= *freshAfterFrame_)) {
        nextStep_ = std::max(nextStep_, now);
        if (!isFresh_) freshAfterFrame_.reset();
    }
}

void FrameLoop::startAfresh(Clock::time_point now) {
    nextStep_ = std::max(nextStep_, now);
    isFresh_ = true;
    freshAfterFrame_.reset();
}

// Slow drawing is made up for with extra steps. Slow logic is not, as that would only put it further behind.
void FrameLoop::runDueSteps() {
    const auto began = Clock::now();
    nextStep_ = std::max(nextStep_, began - (longestBacklog - 1) * step);
    while (nextStep_ <= began && Clock::now() - began < step / 2) runStep();
    // A step that took longer than a frame is slow logic too.
    if (Clock::now() - began > step) startAfresh(Clock::now());
}

void FrameLoop::runStep() {
    deliver([] { engine().frame(); });
    nextStep_ += step;
}

// While the window draws the picture, this thread would only wait for it. So when the next step falls due before the
// picture is likely to be on the screen, it runs now, and the picture of its changes follows as soon as this one is
// shown. The game is never more than a step ahead of the clock, and a quick picture leaves the steps as they were.
void FrameLoop::show() {
    drawingSince_ = Clock::now();
    window_.showStage();
    if (std::exchange(isFresh_, false)) {
        freshAfterFrame_ = window_.drawnFrames() + 1;
    } else if (nextStep_ <= Clock::now() + std::min<Clock::duration>(lastDrawing_, step)) {
        runStep();
        steppedAhead_ = true;
    }
}

void FrameLoop::shown() {
    if (drawingSince_) lastDrawing_ = Clock::now() - *std::exchange(drawingSince_, {});
    if (std::exchange(steppedAhead_, false) && timer_.isActive()) timer_.start(0);
}

}  // namespace brimlake
