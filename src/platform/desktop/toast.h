// A short notice near the bottom of the window that goes away by itself.
#pragma once

#include "platform/host.h"

class QWidget;

namespace brimlake {

// Replaces the notice on show, if there is one.
void showToastOver(QWidget& window, const std::string& text, ToastLength length);

}  // namespace brimlake
