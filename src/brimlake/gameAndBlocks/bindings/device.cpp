/*
 * Passes the calls of Lua's `device` library on to the host, with a condition in front of links
 * and toasts. The idle timer and system bars belong to the host, not to the game, so an end
 * handler sets them back.
 */
#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/settings/settings.h"
#include "platform/host.h"
#include "platform/network/address.h"

namespace brimlake {

void bindDevice(GameRun& run) {
    run.lua()
        .library("device")
        .function("openLink",
                  [](const std::string& address) {
                      // A refused address is dropped without an error, so the game is not told.
                      if (isOpenableAddress(address)) host().openInBrowser(address);
                  })
        .function("showToast",
                  [](const std::string& text) {
                      if (!utils.onDesktopRoad()) host().showToast(text, ToastLength::brief);
                  })
        .function("vibrate", [] { host().vibrate(); })
        .function("setSystemBarsHidden", [](bool hidden) { host().setSystemBarsHidden(hidden); })
        .function("setIdleTimer", [](bool enabled) { host().setIdleTimer(enabled); })
        .function("setTapDelay", [](double delay) { host().setTapDelay(delay); });

    run.onEnd([] {
        host().setIdleTimer(true);
        host().setSystemBarsHidden(false);
    });
}

}  // namespace brimlake
