// A web page on the display list, with its own history.
#pragma once

#include "platform/network/webControl.h"

namespace brimlake {

class WebView : public NativeView {
public:
    WebView(double width, double height);

    // Anything but a web address is ignored.
    void load(const std::string& address);
    void perform(WebCommand command);

protected:
    void placeControl(const std::optional<NativePlacement>& placement) override;
    void drawStandIn(Painter& painter, const Upright& place) const override;
    void release() override { control_.reset(); }

private:
    std::unique_ptr<WebControl> control_;
};

}  // namespace brimlake
