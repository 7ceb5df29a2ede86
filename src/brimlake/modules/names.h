// The rules that the names of projects, scenes, objects and media share.
#pragma once

#include <string>
#include <vector>

namespace brimlake {

// The name itself when it is free, else "name (n)" with the smallest free n from 1.
std::string uniqueName(const std::string& name, const std::vector<std::string>& taken);

// Each line break becomes one space.
std::string onOneLine(const std::string& name);

template <typename Entry>
std::vector<std::string> namesOf(const std::vector<Entry>& entries) {
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.name);
    return names;
}

}  // namespace brimlake
