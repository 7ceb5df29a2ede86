// The list picker: a dialog that offers texts to choose from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brimlake {

// The callback gets the zero-based row, or nothing after a tap outside the panel.
void newVatiants(const std::vector<std::string>& items, std::function<void(std::optional<std::size_t>)> callback);

}  // namespace brimlake
