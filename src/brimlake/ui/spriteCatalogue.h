// The ready-sprite service's catalogue, "sprites.json". It comes from outside, so whatever is unusable is left out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "brimlake/settings/words.h"

namespace brimlake {

struct SpriteRecord {
    std::string name;
    std::string link;  // a whole address
};

// Nothing when the text is no JSON array or object. Only a catalogue among the resources may link to resources, which
// it does relative to its own address.
std::optional<std::vector<SpriteRecord>> decodeSpriteCatalogue(const std::string& text, const std::string& baseAddress,
                                                               Language language);

}  // namespace brimlake
