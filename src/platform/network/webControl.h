// The host's side of a web view. It shows web addresses only and has no access to local files.
#pragma once

#include <string>

#include "platform/display/nativeView.h"

namespace brimlake {

enum class WebCommand { back, forward, stop, reload };

class WebControl {
public:
    virtual ~WebControl() = default;

    virtual void place(const std::optional<NativePlacement>& placement) = 0;
    virtual void load(const std::string& address) = 0;
    virtual void perform(WebCommand command) = 0;
};

}  // namespace brimlake
