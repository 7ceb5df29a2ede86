/*
 * Forwards loads, commands and placement to the host's web control, and does nothing once
 * `release` has dropped it.
 */
#include "platform/network/webView.h"

#include "platform/host.h"
#include "platform/network/address.h"
#include "platform/render/painter.h"

namespace brimlake {

WebView::WebView(double width, double height) : NativeView(width, height), control_(host().makeWebControl()) {}

void WebView::load(const std::string& address) {
    // The check sits here because the control receives its addresses through this call.
    if (control_ && isWebAddress(address)) control_->load(address);
}

void WebView::perform(WebCommand command) {
    if (control_) control_->perform(command);
}

void WebView::placeControl(const std::optional<NativePlacement>& placement) {
    if (control_) control_->place(placement);
}

void WebView::drawStandIn(Painter& painter, const Upright& place) const {
    // One colour at all four corners gives a plain white page.
    constexpr Color page = Color::white();
    painter.fillBox(place.at, place.box, {page, page, page, page});
}

}  // namespace brimlake
