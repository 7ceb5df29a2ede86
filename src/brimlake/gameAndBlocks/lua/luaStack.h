// Values crossing between C++ and Lua. Bindings rarely touch the stack: their lambdas' parameter and result types say
// what is wanted.
//
//   bool                     Lua's truth: anything but nil and false
//   double, float            a number, or a text that reads as one; it may be NaN or infinite
//   int, std::size_t, Id     the same without its fraction, held to the type's range; NaN is 0
//   std::string              a text or a number (std::string_view too, valid until the binding returns)
//   Color                    a list of red, green, blue and perhaps alpha, each held to 0..1
//   Image&, Ref<Image>       a display object of that class that has not been removed; a null Ref goes as nil
//   std::optional<T>         T or nil
//   std::vector<T>           a list
//   LuaValue                 anything, held for later
//   std::tuple<...>          as a result: several values
//
// A value of the wrong type, or any exception that a binding throws, is a Lua error.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/display/displayObject.h"

struct lua_State;

namespace brimlake {

class LuaValue;

template <typename T, template <typename...> class Template>
inline constexpr bool isInstanceOf = false;
template <template <typename...> class Template, typename... Arguments>
inline constexpr bool isInstanceOf<Template<Arguments...>, Template> = true;

// The stack of the Lua thread that is running. Indexes count from 1, or from -1 at the top.
class LuaStack {
public:
    explicit LuaStack(lua_State* thread) : thread_(thread) {}

    lua_State* raw() const { return thread_; }
    int size() const;
    void pop() const;
    bool isNil(int index) const;

    template <typename T>
    decltype(auto) get(int index) const {
        if constexpr (std::is_same_v<T, bool>) {
            return truth(index);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(number(index));
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(whole(index, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return T(text(index));
        } else if constexpr (std::is_same_v<T, Color>) {
            return color(index);
        } else if constexpr (std::is_base_of_v<DisplayObject, T>) {
            return objectOfClass<T>(index);
        } else if constexpr (isInstanceOf<T, std::shared_ptr>) {
            return std::static_pointer_cast<typename T::element_type>(
                objectOfClass<typename T::element_type>(index).shared_from_this());
        } else if constexpr (isInstanceOf<T, std::optional>) {
            return isNil(index) ? T() : T(get<typename T::value_type>(index));
        } else if constexpr (isInstanceOf<T, std::vector>) {
            return list<typename T::value_type>(index);
        } else {
            return T(*this, index);
        }
    }

    // Answers how many values it pushed.
    template <typename T>
    int push(const T& value) const {
        if constexpr (isInstanceOf<T, std::tuple>) {
            std::apply([this](const auto&... each) { (push(each), ...); }, value);
            return std::tuple_size_v<T>;
        } else if constexpr (std::is_same_v<T, bool>) {
            pushTruth(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            pushNumber(static_cast<double>(value));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            pushText(value);
        } else if constexpr (std::is_same_v<T, Color>) {
            push(std::vector{value.red, value.green, value.blue, value.alpha});
        } else if constexpr (isInstanceOf<T, std::shared_ptr>) {
            pushObject(value);
        } else if constexpr (isInstanceOf<T, std::optional>) {
            if (value) return push(*value);
            pushNil();
        } else if constexpr (isInstanceOf<T, std::vector>) {
            pushTable();
            for (std::size_t at = 0; at < value.size(); ++at) push(value[at]), setElement(at + 1);
        } else {
            value.pushOnto(*this);
        }
        return 1;
    }
    void pushNil() const;
    // Reads the table at `index` without its metatable.
    void pushField(int index, const char* name) const;

    // Null for anything but a display object that has not been removed.
    DisplayObject* findObject(int index) const;

private:
    bool truth(int index) const;
    double number(int index) const;
    double whole(int index, double least, double most) const;
    std::string_view text(int index) const;
    Color color(int index) const;
    std::size_t listLength(int index) const;
    void pushElement(int index, std::size_t position) const;
    void pushTruth(bool value) const;
    void pushNumber(double value) const;
    void pushText(std::string_view value) const;
    void pushObject(const Ref<DisplayObject>& object) const;
    void pushTable() const;
    void setElement(std::size_t position) const;
    [[noreturn]] void refuse(int index, const char* expected) const;

    template <typename Object>
    Object& objectOfClass(int index) const {
        auto* object = dynamic_cast<Object*>(findObject(index));
        if (!object) refuse(index, "fitting display object");
        return *object;
    }

    template <typename Element>
    std::vector<Element> list(int index) const {
        std::vector<Element> elements;
        for (std::size_t position = 1, length = listLength(index); position <= length; ++position) {
            pushElement(index, position);
            elements.push_back(get<Element>(-1));
            pop();
        }
        return elements;
    }

    lua_State* thread_;
};

}  // namespace brimlake
