/*
 * Keeps one atomic flag for the process, which long work polls through throwIfAbandoned() to leave
 * by exception.
 */
#include "platform/background.h"

#include <atomic>

namespace brimlake {
namespace {

std::atomic<bool> abandoning = false;

}  // namespace

bool isAbandoning() {
    return abandoning.load(std::memory_order_relaxed);
}

void throwIfAbandoned() {
    if (isAbandoning()) throw Abandoned();
}

void setAbandoning(bool abandon) {
    abandoning = abandon;
}

}  // namespace brimlake
