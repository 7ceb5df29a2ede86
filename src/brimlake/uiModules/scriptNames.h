// The names of the things that a script can refer to, as seen from the object being edited (`app.idObject`).
// Each list is read when it is first asked for and then remembered: keep one snapshot for a whole script, and assign it
// a fresh one (`names = {}`) after anything has been created, renamed or deleted.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "brimlake/modules/records.h"

namespace brimlake {

class ScriptNames {
public:
    // `kind` is what a selector pair or a formula token stores: "function", "objects", "backgrounds", "scenes",
    // "images", "sounds", "videos", "globalVariable", "localVariable", "globalArray" or "localArray".
    // A list that cannot be read is reported once and counts as empty, so that the script can still be seen.
    std::optional<std::string> find(const std::string& kind, std::optional<Id> id) const;

private:
    mutable std::map<std::string, std::map<Id, std::string>> lists_;
};

}  // namespace brimlake
