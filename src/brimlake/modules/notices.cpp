/*
 * Hands notices, clipboard text and quitting to the host, choosing the kind of notice by platform.
 */
#include "brimlake/modules/notices.h"

#include "brimlake/settings/messages.h"
#include "brimlake/settings/settings.h"
#include "platform/host.h"

namespace brimlake::funsP {

void toast(const std::string& text) {
    if (!utils.onDesktopRoad()) host().showToast(text, ToastLength::prolonged);
}

void showRefusal(const std::string& text) {
    // On the desktop toast drops its text without a word, so a refusal takes the other way.
    if (utils.onDesktopRoad()) return tellUser(text);
    toast(text);
}

void copyToClipboard(const std::string& text) {
    host().setClipboard(text);
}

void quit() {
    host().quit(0);
}

}  // namespace brimlake::funsP
