/*
 * Spoils file contents in two ways: at the level of bytes, and at the level of JSON values so that
 * the result still parses. withWrongValues() falls back to withDamagedBytes() for content that is
 * not JSON. Both take their choices from the dice passed in, so equal rolls on equal content give
 * equal damage.
 */
#include "mutations.h"

#include <nlohmann/json.hpp>

namespace brimlake {

namespace {

using Json = nlohmann::json;

// The paths that climb out with ".." and name project_2 aim at the bystander of the stress tests.
// The nested arrays have the shape of formulas, such as 1e308 × 10, which overflows a double.
const Json& oddValues() {
    static const Json values = Json::parse(R"json([
        null, true, false, 0, -1, 0.5, 1, 2, 3, 1e308, -1e308, 1e-300, 4294967296, 9007199254740992, 18446744073709551615,
        "", "open", "closed", "off", "horizontal", "../../project_2", "../project_2/scene_1", "/", "\u0000", "\\",
        "'); os.exit() --", "]]", "endIf", "else", "cycleForever", "start", "number", "text", "function", "[1,2,3]",
        [], [[]], {}, {"size": -1e99, "path": "../../settingsSave.txt"}, ["images", 99], ["shapeHitbox", "[0,0,0,0,0,0]"],
        [["number", 1e308], ["×", "×"], ["number", 10]], [["number", 0], ["÷", "÷"], ["number", 0]], [["number", -1e9]],
        [["number", 1e9]], [["number", 0]], [["text", ""]], [["globalArray", 1]], [["function", "true"]]
    ])json");
    return values;
}

void collectContainers(Json& value, std::vector<Json*>& found) {
    // Empty containers are left out, so a container that is found has at least one element to
    // choose as victim.
    if (!value.is_structured() || value.empty()) return;
    found.push_back(&value);
    for (Json& element : value) collectContainers(element, found);
}

void spoilOneValue(Json& document, Dice& dice) {
    // Collected anew for each change, because erasing or replacing an element can leave the
    // pointers dangling.
    std::vector<Json*> containers;
    collectContainers(document, containers);
    if (containers.empty()) {
        document = dice.among(oddValues());
        return;
    }
    Json& container = *dice.among(containers);
    const auto victim = std::next(container.begin(), dice.below(container.size()));
    // Cases 0, 1 and 2 each come one time in six, and an odd value takes the remaining half.
    switch (dice.below(6)) {
        case 0: container.erase(victim); break;
        // The chosen container may be the one that holds the victim, so it is copied before the
        // victim is overwritten.
        case 1: *victim = Json(*dice.among(containers)); break;
        case 2: container.is_array() ? container.push_back(Json(*victim)) : container.clear(); break;
        default: *victim = dice.among(oddValues());
    }
}

}  // namespace

std::string withDamagedBytes(std::string bytes, Dice& dice) {
    // Does one to four changes, but stops early when a cut at position 0 or an erasure leaves
    // nothing.
    for (std::size_t count = 1 + dice.below(4); count > 0 && !bytes.empty(); --count) {
        const std::size_t at = dice.below(bytes.size());
        switch (dice.below(8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, dice.below(16)); break;
            case 2: bytes.insert(at, bytes.substr(dice.below(bytes.size()), dice.below(64))); break;
            default: bytes[at] = static_cast<char>(dice.below(256));
        }
    }
    return bytes;
}

std::string withWrongValues(const std::string& content, Dice& dice) {
    // With exceptions turned off, a parse error yields a discarded value.
    Json document = Json::parse(content, nullptr, false);
    if (document.is_discarded()) return withDamagedBytes(content, dice);
    for (std::size_t count = 1 + dice.below(3); count > 0; --count) spoilOneValue(document, dice);
    return document.dump();
}

}  // namespace brimlake
