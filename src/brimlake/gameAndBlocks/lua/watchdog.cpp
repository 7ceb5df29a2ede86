#include "brimlake/gameAndBlocks/lua/watchdog.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace brimlake {
namespace {

// Nothing else here uses it, its default action is to be ignored, and debuggers let it through.
constexpr int alarmSignal = SIGURG;
constexpr timespec period{0, 50'000'000};
constexpr std::chrono::milliseconds shortestRest{20};

}  // namespace

Watchdog::Watchdog(lua_State* interpreter, lua_Hook hook) : interpreter_(interpreter), hook_(hook) {
    struct sigaction action {};
    action.sa_sigaction = onSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigaction(alarmSignal, &action, nullptr);

    // The hook may be set from a signal handler on the interpreter's own thread, but from no other thread.
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event._sigev_un._tid = gettid();
    event.sigev_signo = alarmSignal;
    event.sigev_value.sival_ptr = this;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) {
        throw std::system_error(errno, std::generic_category(), "timer_create");
    }
}

Watchdog::~Watchdog() {
    timer_delete(timer_);
}

void Watchdog::startWatching() {
    const auto now = std::chrono::steady_clock::now();
    if (now - stopped_ >= shortestRest) started_ = now;
    // In this order, so that a signal in between either finds the call or leaves the timer for it to arm.
    isWatching_ = true;
    hasWatched_ = true;
    if (!isArmed_) {
        isArmed_ = true;
        const itimerspec everyPeriod{period, period};
        timer_settime(timer_, 0, &everyPeriod, nullptr);
    }
}

void Watchdog::stopWatching() {
    isWatching_ = false;
    stopped_ = std::chrono::steady_clock::now();
}

double Watchdog::busyMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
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

void Watchdog::onSignal(int, siginfo_t* info, void*) {
    if (info->si_code != SI_TIMER) return;
    auto& watchdog = *static_cast<Watchdog*>(info->si_value.sival_ptr);
    if (watchdog.isWatching_) {
        watchdog.alarm_ = true;
        if (!watchdog.isSettingHook_) watchdog.summon();
    } else if (!watchdog.hasWatched_) {
        // The interpreter has rested for a whole period: an idle game wakes nobody up.
        const itimerspec never{};
        timer_settime(watchdog.timer_, 0, &never, nullptr);
        watchdog.isArmed_ = false;
    }
    watchdog.hasWatched_ = false;
}

void Watchdog::setHook(int mask) {
    isSettingHook_ = true;
    lua_sethook(interpreter_, hook_, mask, 1);
    isSettingHook_ = false;
}

}  // namespace brimlake
