// Short notices to the user, the clipboard, and quitting.
#pragma once

#include <string>

namespace brimlake::funsP {

// Only Android has toasts.
void toast(const std::string& text);
// A notice that the user must not miss, because it says why nothing happened: a toast on Android, and a message box
// on the desktop.
void showRefusal(const std::string& text);

void copyToClipboard(const std::string& text);
void quit();

}  // namespace brimlake::funsP
