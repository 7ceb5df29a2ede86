/*
 * Turns JSON text into values and back for code that must not trust the shape of a file. Text is
 * measured for nesting before it is parsed and after it is written, and parsing runs without
 * exceptions, so that bad text and wrong types alike end in WrongShape through requireShape.
 */
#include "brimlake/modules/jsonText.h"

#include <cmath>

namespace brimlake {

namespace {

// Copying and writing a value recurse, so a file of nothing but brackets would overflow the stack.
constexpr int deepestNesting = 500;

// Works on raw text, before any parser has seen it. Brackets inside a string do not count, and a
// backslash skips the next character, so an escaped quote does not end the string. 500 open
// brackets pass and the 501st is refused.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"') {
            inText = !inText;
        } else if (inText) {
            if (character == '\\') ++at;
        } else if (character == '[' || character == '{') {
            if (++depth > deepestNesting) return true;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Json parseJson(std::string_view text) {
    requireShape(!nestsTooDeep(text));
    Json value = Json::parse(text, nullptr, false);
    requireShape(!value.is_discarded());
    return value;
}

std::string jsonText(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Never write what could not be read back.
    requireShape(!nestsTooDeep(text));
    return text;
}

Json jsonNumber(double number) {
    // The absolute value is tested, so -3 takes the same branch as 3.
    if (Value(std::abs(number)).id()) return static_cast<std::int64_t>(number);
    return number;
}

// The number is read as a double, so 5 and 5.0 give the same id.
Id idFrom(const Json& value) {
    requireShape(value.is_number());
    const std::optional<Id> id = Value(value.get<double>()).id();
    requireShape(id.has_value());
    return *id;
}

const std::string& textFrom(const Json& value) {
    requireShape(value.is_string());
    return value.get_ref<const std::string&>();
}

OtherKeys keysOf(const Json& object) {
    OtherKeys keys;
    for (const auto& [key, value] : object.items()) keys.emplace_back(key, RawJson{jsonText(value)});
    return keys;
}

Json objectOf(const OtherKeys& keys) {
    Json object = Json::object();
    // A key that occurs twice keeps its last value.
    for (const auto& [key, value] : keys) object[key] = parseJson(value.text);
    return object;
}

std::optional<std::string> takeText(Json& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return {};
    // Copied before the erase, which destroys the string that textFrom refers to.
    std::string text = textFrom(*found);
    object.erase(found);
    return text;
}

}  // namespace brimlake
