// JSON to and from text, for the files of this folder. No header that others include may include this one.
#pragma once

#include <nlohmann/json.hpp>

#include "brimlake/modules/records.h"

namespace brimlake {

using Json = nlohmann::json;

// Text that is not JSON, or JSON of another shape than its file should have. Whoever knows the file words the error.
class WrongShape : public std::runtime_error {
public:
    WrongShape() : std::runtime_error("unexpected JSON") {}
};

inline void requireShape(bool holds) {
    if (!holds) throw WrongShape();
}

Json parseJson(std::string_view text);
// Bytes that are not UTF-8 are replaced.
std::string jsonText(const Json& value);

// A whole number is written without a point.
Json jsonNumber(double number);
Id idFrom(const Json& value);
const std::string& textFrom(const Json& value);

using OtherKeys = std::vector<std::pair<std::string, RawJson>>;
OtherKeys keysOf(const Json& object);
Json objectOf(const OtherKeys& keys);

// Takes a key out of an object if it holds a text.
std::optional<std::string> takeText(Json& object, const std::string& key);

}  // namespace brimlake
