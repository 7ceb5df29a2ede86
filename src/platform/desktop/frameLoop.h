// Steps the engine 60 times a second, whatever the monitor does, and has the window draw what changed.
#pragma once

#include <QTimer>
#include <chrono>

namespace brimlake {

class StageWindow;

class FrameLoop {
public:
    explicit FrameLoop(StageWindow& window);

    void start();
    void stop();

private:
    void tick();
    void runDueSteps();

    StageWindow& window_;
    QTimer timer_;
    std::chrono::steady_clock::time_point nextStep_;
};

}  // namespace brimlake
