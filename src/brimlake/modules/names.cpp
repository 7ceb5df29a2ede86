/*
 * Finds free names by counting upwards and keeps names to a single line.
 */
#include "brimlake/modules/names.h"

#include <unordered_set>

#include "platform/core/strings.h"

namespace brimlake {

std::string uniqueName(const std::string& name, const std::vector<std::string>& taken) {
    const std::unordered_set<std::string> names(taken.begin(), taken.end());
    std::string candidate = name;
    // With "cat" and "cat (1)" taken, "cat (2)" is answered.
    for (int number = 1; names.contains(candidate); ++number) candidate = name + " (" + std::to_string(number) + ")";
    return candidate;
}

std::string onOneLine(const std::string& name) {
    // The pair goes first; otherwise its "\r" would stay behind.
    return replaceAll(replaceAll(name, "\r\n", " "), "\n", " ");
}

}  // namespace brimlake
