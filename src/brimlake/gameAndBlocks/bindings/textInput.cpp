/*
 * Gives scripts single-line and multi-line text inputs and the methods to style, fill, focus and
 * listen to them. The `views` library creates an input through the run, and the methods bound to
 * its display class then act on it. Those that change the look share `lookSetter`, which copies
 * the whole look, replaces one member and sets it again, so they can be called in any order
 * without undoing each other. Sizes, names and texts from a script pass through a converting
 * function before they reach the input.
 */
#include "platform/widgets/textInput.h"

#include <map>

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/gameAndBlocks/bindings/texts.h"
#include "platform/display/shapes.h"
#include "platform/host.h"

namespace brimlake {
namespace {

constexpr double largestFont = 1000;

// An unknown name makes `at` throw `std::out_of_range`, unlike `alignNamed`, which falls back to
// left. The map is built once, on the first call.
InputType inputTypeNamed(const std::string& name) {
    static const std::map<std::string, InputType> types = {
        {"default", InputType::standard}, {"number", InputType::number}, {"decimal", InputType::decimal},
        {"phone", InputType::phone},      {"url", InputType::url},       {"email", InputType::email},
        {"no-emoji", InputType::noEmoji},
    };
    return types.at(name);
}

// Keeps sizes from 1 to `largestFont`: 0.5 becomes 1, 24 stays, 5000 becomes 1000. NaN also
// becomes 1, because the comparison is false for it.
double usableFontSize(double size) {
    return size > 1 ? std::min(size, largestFont) : 1;
}

// Methods that set one member of the look: to the given value, or to what `convert` makes of it.
template <typename T>
auto lookSetter(T TextInputLook::*member) {
    return [member](TextInput& input, const T& value) {
        TextInputLook look = input.look();
        look.*member = value;
        input.setLook(look);
    };
}
template <typename T, typename Given>
auto lookSetter(T TextInputLook::*member, T (*convert)(Given)) {
    // The bound method takes what `convert` takes, not the member's type: `setAlign` accepts a
    // name though the member is an `Align`. `convert` has to return exactly the member's type, or
    // `T` cannot be deduced.
    return [=](TextInput& input, Given given) { lookSetter(member)(input, convert(given)); };
}

// The two ends may come in either order, so they are sorted first: a start of 5 and an end of 2
// give 3 characters from position 2. Equal ends give an empty string. The result is a copy, as a
// view would depend on the input's text.
std::string selectedText(TextInput& input) {
    const Selection selection = input.selection();
    const auto [start, end] = std::minmax(selection.start, selection.end);
    return std::string(utf8::substring(input.text(), start, end - start));
}

}  // namespace

void bindTextInput(GameRun& run) {
    // `maker` itself is gone when this function returns. The inner lambdas hold the run and their
    // own copy of `lines`, so only the run has to outlive them.
    const auto maker = [&run](Lines lines) {
        return [&run, lines](const std::optional<Ref<Group>>& parent, double width, double height) {
            return run.add<TextInput>(parent, width, height, lines);
        };
    };
    run.lua()
        .library("views")
        .function("textField", maker(Lines::single))
        .function("textBox", maker(Lines::multiple))
        .function("clearKeyboardFocus", [] { host().clearKeyboardFocus(); });

    run.lua()
        .displayClass<TextInput>()
        .property("text", &TextInput::text,
                  [](TextInput& input, const std::string& text) { input.setText(shownPart(text)); })
        .method("setFontSize", lookSetter(&TextInputLook::fontSize, usableFontSize))
        .method("setInputType", lookSetter(&TextInputLook::inputType, inputTypeNamed))
        .method("setAlign", lookSetter(&TextInputLook::align, alignNamed))
        .method("setTextColor", lookSetter(&TextInputLook::color))
        .method("setBackground", lookSetter(&TextInputLook::hasBackground))
        .method("setSecure", lookSetter(&TextInputLook::isSecure))
        .method("setPlaceholder", lookSetter(&TextInputLook::placeholder, shownPart))
        .method("focus", [](TextInput& input) { input.focus(); })
        .method("select",
                [](TextInput& input, std::size_t start, std::size_t end) {
                    // Passed on in the order given, since `selectedText` sorts the ends itself.
                    input.setSelection({start, end});
                })
        .method("selectedText", [](TextInput& input) { return selectedText(input); })
        .method("onEdit", [](TextInput& input, const LuaValue& listener) {
            // The listener is copied into the callback, as the reference ends with this call. Only
            // the editing phase reaches the script, with the text as its one argument; other
            // phases are dropped.
            input.onEdit([listener](const EditEvent& event) {
                if (event.phase == EditPhase::editing) listener(event.text);
            });
        });

    run.lua().displayClass<Rect>().method("coverNativeViews", [](Rect& rect) { rect.setCoversNativeViews(true); });
}

}  // namespace brimlake
