// The application's fonts in the toolkit's own form, for the host's native views.
#pragma once

#include <QFont>

#include "platform/render/textLayout.h"

namespace brimlake {

// Unhinted and with the same fallbacks, as the stage draws its texts: a native view then shows a text as the stage
// would at the same size.
QFont toolkitFont(Font font, int pixels);

}  // namespace brimlake
