// Gets the attention of a busy interpreter. A standing hook would slow every instruction down, and would count a
// gigabyte concatenation as one step; so a signal sets the hook only when a call has been running for a while.
// A game enters Lua hundreds of times a frame, so an entry costs no system call: it writes a word that a thread of the
// watchdog's own looks at once a period. That thread signals the interpreter's thread only while a call runs, and a
// call that ends while a signal is on its way waits for it, so that the signal never cuts a wait of the program's own
// short: a sleep, a poll or a timed read would come back early, whatever the restart flag says.
#pragma once

#include <pthread.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <lua.hpp>
#include <mutex>
#include <stop_token>
#include <thread>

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
    // True once after each summons by the signal.
    bool takeAlarm();

private:
    // The low bits of `state_`, `signalled` while a signal is on its way. The rest counts the calls, so that the
    // watcher sees whether any came meanwhile.
    enum Phase : std::uint64_t { outside, inside, signalled, phaseBits = 3 };
    static constexpr std::uint64_t oneCall = phaseBits + 1;

    static void onSignal(int signal, siginfo_t* info, void* context);
    void awaitSignal();
    void watch(std::stop_token stop);
    // Until the next call, unless one has come since the state was `lastSeen`.
    void rest(std::unique_lock<std::mutex>& lock, std::stop_token stop, std::uint64_t lastSeen);
    void setHook(int mask);

    lua_State* interpreter_;
    lua_Hook hook_;
    pthread_t interpreterThread_;
    std::uint64_t calls_ = 0;
    std::atomic<std::uint64_t> state_{outside};
    std::atomic<bool> isResting_ = false;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point stopped_;
    volatile std::sig_atomic_t alarm_ = false;
    volatile std::sig_atomic_t isSettingHook_ = false;
    // Last, so that it stops before the rest goes.
    std::jthread watcher_;
};

}  // namespace brimlake
