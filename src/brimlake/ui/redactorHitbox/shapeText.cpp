/*
 * Converts a polygon to and from a JSON array of numbers; text that does not give a usable polygon
 * decodes to an empty one.
 */
#include "brimlake/ui/redactorHitbox/shapeText.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace brimlake {

Polygon decodeShape(const std::string& text) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an array and so
    // fails the next test.
    const auto list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const auto& each) { return each.is_number(); })) {
        return {};
    }
    const Polygon vertices = polygonFromNumbers(list.get<std::vector<double>>());
    return vertices.size() < fewestVertices ? Polygon() : vertices;
}

std::string encodeShape(const Polygon& vertices) {
    return fmt::format("[{}]", fmt::join(numbersOfPolygon(vertices), ","));
}

}  // namespace brimlake
