// The one door from the toolkit's events and signals into the engine.
//
// The toolkit also runs while the engine must not be entered: a script that hogs the event thread has the host look
// for Back, and native views move while the stage is drawn. So desktop code never calls `Engine::dispatch` itself.
#pragma once

#include <chrono>
#include <functional>

namespace brimlake {

// Runs `work` inside `Engine::dispatch`: at once if it may, else as soon as it may, in order. As it may run later, it
// must own what it uses, and check that whatever it reports on still exists.
void deliver(std::function<void()> work);

// While one exists, deliveries wait.
class DeliveryHold {
public:
    DeliveryHold();
    DeliveryHold(const DeliveryHold&) = delete;
    DeliveryHold& operator=(const DeliveryHold&) = delete;
    ~DeliveryHold();
};

// Neither held nor in the middle of a delivery.
bool isEngineFree();

// How long the delivery in progress has lasted; zero when there is none.
std::chrono::steady_clock::duration busyTime();
// How long all deliveries that have ended have lasted together.
std::chrono::steady_clock::duration timeDelivered();

// For an engine that has gone.
void dropWaitingDeliveries();

}  // namespace brimlake
