// A script as one line of its blocks' types, with "-" before those that are switched off: "start -if -endIf show".
#pragma once

#include "brimlake/modules/records.h"
#include "platform/core/strings.h"

namespace brimlake {

// The blocks have no parameters.
inline Script outlined(const std::string& outline) {
    Script script;
    for (const std::string& word : split(outline, " ")) {
        const bool isOff = word.starts_with('-');
        if (!word.empty()) script.push_back({.type = word.substr(isOff), .isOn = !isOff});
    }
    return script;
}

inline std::string outlineOf(const Script& script) {
    std::string outline;
    for (const BlockRecord& record : script) outline += (record.isOn ? " " : " -") + record.type;
    return trimmed(outline);
}

}  // namespace brimlake
