// What the web engine's module offers. The engine's libraries are large and slow to load, so the executable does not
// link them: it carries this small module, which does, and loads it with the first web view.
#pragma once

#include "platform/network/webControl.h"

class QWidget;

namespace brimlake {

class PageWidget {
public:
    // Deleting the widget deletes this object too.
    virtual QWidget* widget() = 0;
    virtual void load(const std::string& address) = 0;
    virtual void perform(WebCommand command) = 0;
    virtual void setZoom(double factor) = 0;

protected:
    ~PageWidget() = default;
};

extern "C" PageWidget* brimlakeMakePageWidget();

}  // namespace brimlake
