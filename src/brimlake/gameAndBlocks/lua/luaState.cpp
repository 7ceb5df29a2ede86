/*
 * Runs Lua under a memory cap and keeps it stoppable. C++ enters Lua through protect and doWork,
 * Lua enters C++ through callNative, and both go through serve, which tracks the running thread
 * and the depth and turns exceptions into Lua errors. The allocator counts bytes and summons the
 * watchdog beyond the cap; attend then collects garbage and raises the error that unwinds a
 * stopped script. Once isStopped_ is set nothing here clears it, and protect refuses all work.
 */
#include "brimlake/gameAndBlocks/lua/luaState.h"

#include <cstdlib>
#include <lua.hpp>
#include <utility>

#include "brimlake/gameAndBlocks/lua/displayProxies.h"
#include "brimlake/gameAndBlocks/lua/sandbox.h"
#include "brimlake/gameAndBlocks/lua/watchdog.h"
#include "platform/core/strings.h"

namespace brimlake {
namespace {

constexpr const char* stoppedMessage = "the script was stopped";

int callNative(lua_State* thread) {
    const auto& function = *static_cast<NativeFunction*>(lua_touserdata(thread, lua_upvalueindex(1)));
    return LuaState::of(LuaStack(thread)).serve(thread, function);
}

int doWork(lua_State* thread) {
    const auto& work = *static_cast<const std::function<void(LuaStack)>*>(lua_touserdata(thread, 1));
    // lua_cpcall passes the pointer as the only argument; without it the work starts on an empty
    // stack.
    lua_pop(thread, 1);
    LuaState& state = LuaState::of(LuaStack(thread));
    return state.serve(thread, [&](LuaStack stack) {
        if (state.proxies().hasNews()) state.proxies().publish(stack);
        work(stack);
        return 0;
    });
}

}  // namespace

LuaState::LuaState(LuaLimits limits) : limits_(std::move(limits)), proxies_(std::make_unique<DisplayProxies>()) {
    // The destructor does not run when a constructor throws, so until the release at the end this
    // pointer closes the interpreter.
    std::unique_ptr<lua_State, void (*)(lua_State*)> opened(lua_newstate(allocate, this), lua_close);
    if (!opened) throw std::bad_alloc();
    main_ = current_ = opened.get();
    watchdog_ =
        std::make_unique<Watchdog>(main_, [](lua_State* thread, lua_Debug*) { of(LuaStack(thread)).attend(thread); });
    if (const auto error = protect(openSandbox)) throw std::logic_error(*error);
    if (const auto error = protect([this](LuaStack stack) { proxies_->open(stack); })) throw std::logic_error(*error);
    opened.release();
}

LuaState::~LuaState() {
    *link_ = nullptr;
    // The watchdog was given main_, so it goes while that is still open. The allocator finds it
    // null during lua_close and skips the cap.
    watchdog_.reset();
    lua_close(main_);
}

LuaState& LuaState::of(LuaStack stack) {
    void* self = nullptr;
    // The allocator's user pointer is this object and is shared by all coroutines of the
    // interpreter, so any thread leads back here.
    lua_getallocf(stack.raw(), &self);
    return *static_cast<LuaState*>(self);
}

// Before each step only the table reached so far is on top. For "plugins.json" that is the
// globals, then plugins, then json. A field that holds something other than a table is replaced by
// a new one.
LuaLibrary LuaState::library(std::string_view path) {
    lua_pushvalue(current_, LUA_GLOBALSINDEX);
    for (const std::string& name : split(path, ".")) {
        current().pushField(-1, name.c_str());
        if (!lua_istable(current_, -1)) {
            lua_pop(current_, 1);
            lua_newtable(current_);
            current().push(name);
            lua_pushvalue(current_, -2);
            lua_rawset(current_, -4);
        }
        lua_remove(current_, -2);
    }
    LuaLibrary library(*this, LuaValue(current(), -1));
    lua_pop(current_, 1);
    return library;
}

void LuaState::addMember(DisplayMember member) {
    proxies_->addMember(std::move(member));
}

void LuaState::flushPlacements() {
    if (isStopped_) return;
    // Inside Lua a failure passes on to the surrounding serve. From outside, protect catches it
    // and the message is dropped.
    if (depth_ > 0) return proxies_->flush(current());
    protect([this](LuaStack stack) { proxies_->flush(stack); });
}

void LuaState::afterNative(lua_State* thread) {
    if (proxies_->hasNews()) proxies_->publish(LuaStack(thread));
}

void LuaState::pushFunction(LuaStack stack, NativeFunction function) {
    // The closure keeps a bare pointer to the function. A deque does not move its elements when it
    // grows at the end, so earlier pointers stay valid.
    lua_pushlightuserdata(stack.raw(), &functions_.emplace_back(std::move(function)));
    lua_pushcclosure(stack.raw(), callNative, 1);
}

std::optional<std::string> LuaState::protect(const std::function<void(LuaStack)>& work) {
    if (isStopped_) return stoppedMessage;
    for (const int reference : std::exchange(releasedValues_, {})) luaL_unref(current_, LUA_REGISTRYINDEX, reference);

    // A nested call leaves the watch running, so a binding that calls back into Lua does not end
    // it for the script around it.
    const bool isOutermost = depth_ == 0;
    if (isOutermost) watchdog_->startWatching();
    const int status = lua_cpcall(current_, doWork, const_cast<void*>(static_cast<const void*>(&work)));
    if (isOutermost) watchdog_->stopWatching();
    if (status == 0) return std::nullopt;

    // Lua can raise any value, and only a string is taken as the message: error({}) answers
    // "error". It is copied before the pop lets Lua collect it.
    std::string message = lua_type(current_, -1) == LUA_TSTRING ? lua_tostring(current_, -1) : "error";
    lua_pop(current_, 1);
    return message;
}

std::optional<std::string> LuaState::run(std::string_view source, const char* name) {
    return protect([&](LuaStack stack) {
        // The "=" makes Lua show the name as it stands. lua_error raises whatever is on top of the
        // stack, so compileText has to leave its message there.
        if (!compileText(stack, source, std::string("=") + name)) raise(stack.raw());
        lua_call(stack.raw(), 0, 0);
        // What the text has placed is shown even before the first frame.
        proxies_->flush(stack);
    });
}

void LuaState::setCompilerOn(bool isOn) {
    luaJIT_setmode(main_, 0, LUAJIT_MODE_ENGINE | (isOn ? LUAJIT_MODE_ON : LUAJIT_MODE_OFF));
}

void LuaState::raise(lua_State* thread) {
    lua_error(thread);
    std::abort();
}

void LuaState::stop() {
    // Set before the summons, so that the hook finds it.
    isStopped_ = true;
    watchdog_->summon();
}

void LuaState::stopBecause(StopReason reason) {
    // The listener hears of one stop at most, and of none after a direct call to stop.
    if (isStopped_) return;
    stop();
    if (limits_.onStopped) limits_.onStopped(reason);
}

void LuaState::askWhetherToStop() {
    // The limit is asked only after an alarm, so frequent checkpoints stay cheap.
    if (watchdog_->takeAlarm() && limits_.shouldStop(watchdog_->busyMs())) stopBecause(StopReason::tookTooLong);
}

void LuaState::checkpoint() {
    askWhetherToStop();
    if (isStopped_) throw std::runtime_error(stoppedMessage);
}

// The hook. Once the interpreter has stopped it stays set, so whatever catches the error fails at its next instruction.
void LuaState::attend(lua_State* thread) {
    if (!isStopped_) watchdog_->dismiss();
    if (needsCollection_ && !isStopped_) {
        // Each collection only halves the interpreter's scratch buffer.
        for (int round = 0; round < 2 && (round == 0 || usedBytes_ > limits_.liveBytes); ++round) {
            lua_gc(thread, LUA_GCCOLLECT, 0);
        }
        // Cleared only after the collections, since an allocation during them can set it again.
        needsCollection_ = false;
        // Garbage alone never stops a script: what counts is what is still in use after
        // collecting.
        if (usedBytes_ > limits_.liveBytes) stopBecause(StopReason::outOfMemory);
    }
    askWhetherToStop();
    if (isStopped_) luaL_error(thread, stoppedMessage);
}

// Garbage cannot be collected in the middle of an allocation. So a request beyond the cap is granted up to an
// overdraft, and the hook then finds out how much is really alive.
void* LuaState::allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
    LuaState& state = *static_cast<LuaState*>(self);
    const std::size_t cap = state.limits_.liveBytes;
    const std::size_t total = state.usedBytes_ - oldSize + newSize;
    // The watchdog is still missing while lua_newstate makes its first allocations. Frees and
    // shrinking blocks pass whatever the total.
    if (newSize > oldSize && total > cap && state.watchdog_) {
        state.needsCollection_ = true;
        // With a cap of 100 MB, growth to 120 MB in all is granted, while growth to 160 MB or a
        // single block of 101 MB is refused inside a protected call.
        state.watchdog_->summon();
        // Outside a protected call a refusal would end the process.
        if (state.depth_ > 0 && (newSize > cap || total > cap + cap / 2)) return nullptr;
    }
    void* moved = nullptr;
    if (newSize == 0) {
        std::free(block);
    } else if (moved = std::realloc(block, newSize); !moved) {
        // realloc leaves the old block as it was when it fails, so the count must stay too.
        return nullptr;
    }
    state.usedBytes_ = total;
    return moved;
}

}  // namespace brimlake
