// Web views in the window. The web engine is loaded with the first of them.
#pragma once

#include "platform/network/webControl.h"

class QWidget;

namespace brimlake {

// `window` is the widget that shows the stage. The application needs `Qt::AA_ShareOpenGLContexts` from its start.
std::unique_ptr<WebControl> makeDesktopWebControl(QWidget& window);

}  // namespace brimlake
