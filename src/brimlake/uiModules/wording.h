// A text for the screen, given as it stands or by its number in the language table.
#pragma once

#include "brimlake/settings/settings.h"

namespace brimlake {

struct Wording {
    Wording() = default;
    Wording(WordId id) : text(app.words[id]) {}
    Wording(std::string value) : text(std::move(value)) {}
    Wording(const char* value) : text(value) {}

    std::string text;
};

}  // namespace brimlake
