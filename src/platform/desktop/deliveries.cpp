/*
 * Queues work for the engine and dispatches it in order of arrival, one piece at a time, while
 * timing each. A DeliveryHold makes deliver() queue only.
 */
#include "platform/desktop/deliveries.h"

#include <deque>

#include "platform/engine.h"

namespace brimlake {
namespace {

std::deque<Action> waiting;
// A count, so that holds may overlap.
int holds = 0;
bool delivering = false;
std::chrono::steady_clock::time_point busySince;
std::chrono::steady_clock::duration delivered{};

}  // namespace

void deliver(Action work) {
    // The engine's own doing, such as a change of focus, is reported to it on the spot.
    if (delivering && holds == 0) return engine().dispatch(work);

    waiting.push_back(std::move(work));
    // Held work stays queued for the loop that is already running, or else for the next deliver()
    // that finds the engine free.
    if (!isEngineFree()) return;
    delivering = true;
    while (!waiting.empty()) {
        // Taken off the queue before it runs, since the work may add to the queue or clear it.
        const Action next = std::move(waiting.front());
        waiting.pop_front();
        busySince = std::chrono::steady_clock::now();
        engine().dispatch(next);
        delivered += std::chrono::steady_clock::now() - busySince;
    }
    delivering = false;
}

DeliveryHold::DeliveryHold() {
    ++holds;
}

DeliveryHold::~DeliveryHold() {
    --holds;
}

bool isEngineFree() {
    return holds == 0 && !delivering;
}

std::chrono::steady_clock::duration busyTime() {
    return delivering ? std::chrono::steady_clock::now() - busySince : std::chrono::seconds(0);
}

std::chrono::steady_clock::duration timeDelivered() {
    return delivered;
}

void dropWaitingDeliveries() {
    waiting.clear();
}

}  // namespace brimlake
