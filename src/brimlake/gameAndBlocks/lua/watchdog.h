// Gets the attention of a busy interpreter. A standing hook would slow every instruction down, and would count a
// gigabyte concatenation as one step; so a timer signal sets the hook only when a call has been running for a while.
// A game enters Lua hundreds of times a frame, so an entry costs no system call: the timer stays armed while calls
// keep coming, its signal looks at flags that the calls set, and it disarms itself once a period has passed without.
#pragma once

#include <chrono>
#include <csignal>
#include <ctime>
#include <lua.hpp>

namespace brimlake {

class Watchdog {
public:
    // `hook` runs before the next instruction after each summons, until it calls `dismiss`.
    Watchdog(lua_State* interpreter, lua_Hook hook);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

    // It summons the hook about twenty times for each second that is spent between these two.
    void startWatching();
    void stopWatching();
    // Calls that follow one another without a rest count as one.
    double busyMs() const;

    void summon();
    void dismiss();
    // True once after each summons by the timer.
    bool takeAlarm();

private:
    static void onSignal(int signal, siginfo_t* info, void* context);
    void setHook(int mask);

    lua_State* interpreter_;
    lua_Hook hook_;
    timer_t timer_{};
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point stopped_;
    volatile std::sig_atomic_t alarm_ = false;
    volatile std::sig_atomic_t isSettingHook_ = false;
    volatile std::sig_atomic_t isArmed_ = false;
    volatile std::sig_atomic_t isWatching_ = false;
    // Since the timer's last signal.
    volatile std::sig_atomic_t hasWatched_ = false;
};

}  // namespace brimlake
