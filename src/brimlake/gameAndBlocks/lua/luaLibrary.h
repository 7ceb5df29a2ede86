// Gives C++ lambdas their Lua names:
//
//   lua.library("audio").function("setVolume", [&mixer](double volume) { mixer.setVolume(volume); });
//   lua.displayClass<Line>()
//       .property("color", &Line::color, &Line::setColor)
//       .method("append", [](Line& line, double x, double y) { line.append({x, y}); });
//
// luaStack.h lists the types that a lambda may take and answer.
#pragma once

#include "brimlake/gameAndBlocks/lua/luaValue.h"

namespace brimlake {

// Finds its arguments on the stack, pushes its results and answers their number.
using NativeFunction = std::function<int(LuaStack)>;

template <typename Lambda, typename Result, typename... Parameters>
NativeFunction nativeFunction(Lambda lambda, Result (Lambda::*)(Parameters...) const) {
    return [lambda = std::move(lambda)](LuaStack stack) {
        return [&]<int... at>(std::integer_sequence<int, at...>) {
            if constexpr (std::is_void_v<Result>) {
                lambda(stack.get<std::remove_cvref_t<Parameters>>(at + 1)...);
                return 0;
            } else {
                return stack.push(lambda(stack.get<std::remove_cvref_t<Parameters>>(at + 1)...));
            }
        }
        (std::make_integer_sequence<int, sizeof...(Parameters)>());
    };
}

// A lambda that takes the stack itself does its own converting.
template <typename Lambda>
NativeFunction nativeFunction(Lambda lambda, int (Lambda::*)(LuaStack) const) {
    return lambda;
}

// A global table, or one inside it.
class LuaLibrary {
public:
    LuaLibrary(LuaState& state, LuaValue table) : state_(state), table_(std::move(table)) {}

    template <typename Lambda>
    LuaLibrary& function(const char* name, Lambda lambda) {
        return native(name, nativeFunction(std::move(lambda), &Lambda::operator()));
    }
    LuaLibrary& native(const char* name, NativeFunction function);

    template <typename T>
    LuaLibrary& value(const char* name, const T& value) {
        return set(name, [&](LuaStack stack) { stack.push(value); });
    }

private:
    LuaLibrary& set(const char* name, const std::function<void(LuaStack)>& pushValue);

    LuaState& state_;
    LuaValue table_;
};

// A property or a method of the display objects of one class and its subclasses.
struct DisplayMember {
    std::string name;
    bool (*appliesTo)(const DisplayObject*);
    std::function<void(DisplayObject&, LuaStack)> get;  // pushes one value
    std::function<void(DisplayObject&, LuaStack)> set;  // finds the value on top; empty for a read-only property
    NativeFunction method;
};

// In Lua a display object is a table that takes any other field as well. Once it is removed its properties read nil and
// ignore writes. Any facility may add members to any class; the last one under a name holds.
template <typename Object>
class DisplayClass {
public:
    explicit DisplayClass(std::function<void(DisplayMember)> add) : add_(std::move(add)) {}

    // The getter and the setter are member functions, or lambdas that take the object first.
    template <typename Getter>
    DisplayClass& property(const char* name, Getter getter) {
        add_({name, isOfClass, reader(getter)});
        return *this;
    }
    template <typename Getter, typename Setter>
    DisplayClass& property(const char* name, Getter getter, Setter setter) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter, Object&>>;
        add_({name, isOfClass, reader(getter), [setter](DisplayObject& object, LuaStack stack) {
                  std::invoke(setter, static_cast<Object&>(object), stack.get<T>(-1));
              }});
        return *this;
    }

    // The lambda takes the object first.
    template <typename Lambda>
    DisplayClass& method(const char* name, Lambda lambda) {
        add_({name, isOfClass, {}, {}, nativeFunction(std::move(lambda), &Lambda::operator())});
        return *this;
    }

private:
    static bool isOfClass(const DisplayObject* object) { return dynamic_cast<const Object*>(object) != nullptr; }

    template <typename Getter>
    static auto reader(Getter getter) {
        return [getter](DisplayObject& object, LuaStack stack) {
            stack.push(std::invoke(getter, static_cast<Object&>(object)));
        };
    }

    std::function<void(DisplayMember)> add_;
};

}  // namespace brimlake
