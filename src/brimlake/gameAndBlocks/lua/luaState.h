// One restricted Lua 5.1 interpreter. It starts with nothing that reaches outside it, its memory is capped, and
// whatever it runs can be stopped.
#pragma once

#include <deque>
#include <stdexcept>

#include "brimlake/gameAndBlocks/lua/luaLibrary.h"

namespace brimlake {

class DisplayProxies;
class Watchdog;

enum class StopReason { tookTooLong, outOfMemory };

struct LuaLimits {
    std::size_t liveBytes = 0;
    // Asked now and then while Lua runs, with the milliseconds since it last had a rest.
    std::function<bool(double busyMs)> shouldStop;
    // Told when the interpreter stops for a reason of its own, while Lua frames are still on the stack.
    std::function<void(StopReason)> onStopped;
};

class LuaState {
public:
    explicit LuaState(LuaLimits limits);
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;
    ~LuaState();

    // The table of that name, such as "display" or "plugins.json", made if it is missing. "_G" is the globals.
    LuaLibrary library(std::string_view path);
    // Add all members before the first object goes to Lua.
    template <typename Object>
    DisplayClass<Object> displayClass() {
        return DisplayClass<Object>([this](DisplayMember member) { addMember(std::move(member)); });
    }

    // Every way into Lua goes through here. Answers the error message, if `work` failed.
    std::optional<std::string> protect(const std::function<void(LuaStack)>& work);
    // Compiles and runs a text. Its messages begin with `name`.
    std::optional<std::string> run(std::string_view source, const char* name);

    // For good: what is running unwinds, whatever it catches, and later calls do nothing.
    void stop();
    bool isStopped() const { return isStopped_; }
    // Native code that may run for long calls this now and then. It throws once the interpreter has stopped.
    void checkpoint();

    std::size_t usedBytes() const { return usedBytes_; }
    // For tests that compare what compiled code computes with what the interpreter does. It is on from the start.
    void setCompilerOn(bool isOn);

    // Hands what Lua has written to display objects over to the engine. Before anything that looks at the whole stage.
    void flushPlacements();

    // The rest is for the code of this folder.
    static LuaState& of(LuaStack stack);
    LuaStack current() const { return LuaStack(current_); }
    DisplayProxies& proxies() { return *proxies_; }
    void pushFunction(LuaStack stack, NativeFunction function);
    // Runs C++ code that Lua has called, turning its exceptions into Lua errors.
    template <typename Work>
    int serve(lua_State* thread, const Work& work) {
        const Switch running(*this, thread);
        try {
            if (depth_ > deepestNesting) throw std::runtime_error("C stack overflow");
            const int results = work(LuaStack(thread));
            afterNative(thread);
            return results;
        } catch (const std::exception& failure) {
            LuaStack(thread).push(failure.what());
        }
        raise(thread);
    }

private:
    friend class LuaValue;

    // Of C++ calls inside Lua calls inside C++ calls. LuaJIT has no such limit and would run off the machine's stack.
    static constexpr int deepestNesting = 200;

    struct Switch {
        Switch(LuaState& state, lua_State* thread) : state(state), before(state.current_) {
            state.current_ = thread;
            ++state.depth_;
        }
        ~Switch() {
            state.current_ = before;
            --state.depth_;
        }

        LuaState& state;
        lua_State* before;
    };

    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    [[noreturn]] static void raise(lua_State* thread);
    void addMember(DisplayMember member);
    // Tells Lua what the engine has changed meanwhile.
    void afterNative(lua_State* thread);
    void attend(lua_State* thread);
    void askWhetherToStop();
    void stopBecause(StopReason reason);

    LuaLimits limits_;
    std::size_t usedBytes_ = 0;
    bool needsCollection_ = false;
    bool isStopped_ = false;
    int depth_ = 0;
    lua_State* main_ = nullptr;
    lua_State* current_ = nullptr;
    // Held values find the interpreter through this, and find null once it is closed.
    std::shared_ptr<LuaState*> link_ = std::make_shared<LuaState*>(this);
    std::vector<int> releasedValues_;
    std::deque<NativeFunction> functions_;
    std::unique_ptr<DisplayProxies> proxies_;
    std::unique_ptr<Watchdog> watchdog_;
};

}  // namespace brimlake
