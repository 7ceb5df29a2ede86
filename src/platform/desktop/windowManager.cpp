#include "platform/desktop/windowManager.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace brimlake {

bool hasWindowManager() {
#if QT_CONFIG(xcb)
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* server = x11->connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
        auto* reply = xcb_get_window_attributes_reply(server, xcb_get_window_attributes(server, root), nullptr);
        // A window manager is the client to which the root window's requests are redirected.
        const bool isManaged = !reply || (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
        std::free(reply);
        return isManaged;
    }
#endif
    return true;
}

}  // namespace brimlake
