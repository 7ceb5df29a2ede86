// Steps the engine 60 times a second, whatever the monitor does, and has the window draw what changed.
#pragma once

#include <QTimer>
#include <chrono>
#include <optional>

namespace brimlake {

class StageWindow;

class FrameLoop {
public:
    explicit FrameLoop(StageWindow& window);

    void start();
    void stop();

private:
    void tick();
    void letGoOfHeldUpTime();
    void runDueSteps();
    void runStep();
    void show();
    void shown();
    void startAfresh(std::chrono::steady_clock::time_point now);

    StageWindow& window_;
    QTimer timer_;
    std::chrono::steady_clock::time_point nextStep_;
    // What the deliveries had taken when this loop's own work last ended.
    std::chrono::steady_clock::duration deliveredBefore_{};
    // Started afresh, and no frame shown since.
    bool isFresh_ = false;
    // Once the window has drawn this many frames, the first of them shown since, the loop starts afresh once more.
    std::optional<long> freshAfterFrame_;
    // From flattening the stage to the picture being on the screen, the last time it was measured.
    std::optional<std::chrono::steady_clock::time_point> drawingSince_;
    std::chrono::steady_clock::duration lastDrawing_{};
    // A step ran while the window was drawing, so there is a change to show as soon as it is done.
    bool steppedAhead_ = false;
};

}  // namespace brimlake
