#include "brimlake/gameAndBlocks/lua/watchdog.h"

#include <unistd.h>

namespace brimlake {
namespace {

using Clock = std::chrono::steady_clock;

// Nothing else here uses it, its default action is to be ignored, and debuggers let it through.
constexpr int alarmSignal = SIGURG;
constexpr std::chrono::milliseconds period{50};
constexpr std::chrono::milliseconds shortestRest{20};
// A signal reaches a thread that runs within microseconds. One that has not come by then never will: signals of a kind
// do not queue, so another of its kind took its place.
constexpr std::chrono::seconds longestSignalWay{1};

static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "the signal handler uses it");

}  // namespace

Watchdog::Watchdog(lua_State* interpreter, lua_Hook hook)
    : interpreter_(interpreter), hook_(hook), interpreterThread_(pthread_self()) {
    struct sigaction action {};
    action.sa_sigaction = onSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigaction(alarmSignal, &action, nullptr);
    watcher_ = std::jthread([this](std::stop_token stop) { watch(stop); });
}

Watchdog::~Watchdog() = default;

void Watchdog::startWatching() {
    const auto now = Clock::now();
    if (now - stopped_ >= shortestRest) started_ = now;
    calls_ += oneCall;
    // Both in this order, so that a watcher that is going to rest either sees the call or is woken by it.
    state_.store(calls_ | inside);
    if (isResting_.load()) {
        {
            const std::lock_guard lock(mutex_);
            isResting_ = false;
        }
        wake_.notify_one();
    }
}

void Watchdog::stopWatching() {
    if (auto expected = calls_ | inside; !state_.compare_exchange_strong(expected, calls_ | outside)) awaitSignal();
    stopped_ = Clock::now();
}

// The signal that is on its way lands here, where it interrupts nothing.
void Watchdog::awaitSignal() {
    const auto since = Clock::now();
    for (auto expected = calls_ | inside; !state_.compare_exchange_weak(expected, calls_ | outside);
         expected = calls_ | inside) {
        if (Clock::now() - since > longestSignalWay) return state_.store(calls_ | outside);
        std::this_thread::yield();
    }
}

double Watchdog::busyMs() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
}

void Watchdog::summon() {
    setHook(LUA_MASKCOUNT);
}

void Watchdog::dismiss() {
    setHook(0);
}

bool Watchdog::takeAlarm() {
    if (!alarm_) return false;
    alarm_ = false;
    return true;
}

// A call that is running at the end of a period gets a signal, and after a period without any call the watcher rests:
// an idle game wakes nobody up.
void Watchdog::watch(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (auto lastSeen = state_.load(); !stop.stop_requested();) {
        wake_.wait_for(lock, stop, period, [] { return false; });
        auto seen = state_.load();
        if ((seen & phaseBits) == inside && state_.compare_exchange_strong(seen, (seen & ~phaseBits) | signalled)) {
            // The hook may be set from a signal handler on the interpreter's own thread, but from no other thread.
            pthread_sigqueue(interpreterThread_, alarmSignal, sigval{.sival_ptr = this});
        } else if (seen == lastSeen && (seen & phaseBits) == outside) {
            rest(lock, stop, seen);
        }
        lastSeen = seen;
    }
}

void Watchdog::rest(std::unique_lock<std::mutex>& lock, std::stop_token stop, std::uint64_t lastSeen) {
    isResting_.store(true);
    if (state_.load() != lastSeen) {
        isResting_ = false;
        return;
    }
    wake_.wait(lock, stop, [this] { return !isResting_.load(); });
}

void Watchdog::onSignal(int, siginfo_t* info, void*) {
    if (info->si_code != SI_QUEUE || info->si_pid != getpid()) return;
    auto& watchdog = *static_cast<Watchdog*>(info->si_value.sival_ptr);
    const auto seen = watchdog.state_.load();
    // One that came too late finds the call over.
    if ((seen & phaseBits) != signalled) return;
    watchdog.alarm_ = true;
    if (!watchdog.isSettingHook_) watchdog.summon();
    watchdog.state_.store((seen & ~phaseBits) | inside);
}

void Watchdog::setHook(int mask) {
    isSettingHook_ = true;
    lua_sethook(interpreter_, hook_, mask, 1);
    isSettingHook_ = false;
}

}  // namespace brimlake
