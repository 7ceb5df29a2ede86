// A Lua value that C++ holds: a callback, or a table of settings. It is cheap to copy and safe to keep anywhere for any
// length of time; once its game has ended, calling it does nothing.
#pragma once

#include "brimlake/gameAndBlocks/lua/luaStack.h"

namespace brimlake {

class LuaState;

class LuaValue {
public:
    LuaValue() = default;
    LuaValue(LuaStack stack, int index);

    // False for nil.
    explicit operator bool() const { return slot_ != nullptr; }

    // Calls a function and tells whether it answered something true. An error in it goes no further.
    template <typename... Arguments>
    bool operator()(const Arguments&... arguments) const {
        return call([&](LuaStack stack) { stack.push(std::tie(arguments...)); });
    }

    // These two are for use inside a binding, where a wrong type is a Lua error: `settings.field<double>("speed")`.
    template <typename T>
    T as() const {
        return take<T>(pushed());
    }
    template <typename T>
    T field(const char* name) const {
        const LuaStack stack = pushed();
        stack.pushField(-1, name);
        T value = take<T>(stack);
        stack.pop();
        return value;
    }

    void pushOnto(LuaStack stack) const;

private:
    struct Slot;

    bool call(const std::function<void(LuaStack)>& pushArguments) const;
    LuaStack pushed() const;

    template <typename T>
    static T take(LuaStack stack) {
        T value = stack.get<T>(-1);
        stack.pop();
        return value;
    }

    std::shared_ptr<const Slot> slot_;
};

}  // namespace brimlake
