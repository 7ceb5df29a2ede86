// Asking the user for the name of a list entry. `uniqueName`, `onOneLine` and `namesOf` come along with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "brimlake/modules/names.h"
#include "brimlake/settings/words.h"

namespace brimlake {

// Why the name is refused (it is empty, or exactly one of `taken`), or "" when it will do.
std::string nameCheck(const std::string& name, const std::vector<std::string>& taken);

struct NameQuestion {
    WordId title;
    WordId description;
    std::vector<std::string> taken;  // when renaming, the old name is among them
    std::string initial;
    // Gets the confirmed name, trimmed and on one line.
    std::function<void(const std::string&)> named;
    // Runs however the dialog closes, before `named`.
    std::function<void()> closed;
};

// Opens the input line over the current screen.
void askForName(NameQuestion question);

}  // namespace brimlake
