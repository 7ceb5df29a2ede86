// The way from any layer to the one-button message box, which only the UI kit can draw.
#pragma once

#include <exception>
#include <string>

#include "platform/core/signal.h"

namespace brimlake {

// Start-up listens and shows each text over the current screen.
inline Signal<void, const std::string&> userMessages;

inline void tellUser(const std::string& text) {
    userMessages.emit(text);
}

// A sentence in the user's language that says what failed, and on which file.
std::string describeFailure(const std::exception& failure);

}  // namespace brimlake
