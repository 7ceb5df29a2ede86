// The toolkit's line editor settles where it shows its text only as it draws itself. These work that out while it is
// out of sight, so that the stage can draw a line that nobody types into exactly as the editor would show it.
#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

#include "platform/desktop/textEditors.h"
#include "platform/render/textLayout.h"

namespace brimlake {

// For a text that was set by code, the editor shows the end of it when it does not fit. Otherwise the editor shows
// it scrolled as the user left it, and `settledStart` says where its text starts then.
LinePlace placeOfLine(QLineEdit& editor, const std::optional<QString>& setByCode,
                      const std::function<double(const QString& shown)>& settledStart);

// Where the editor starts its text, scrolled as it is: it is drawn out of sight to settle that.
double settledStart(QLineEdit& editor, const QString& shown);

// The glyphs of the line as the editor draws them, in white: only what shows within its clip, in pixels `density` times
// its own. The box is in its own pixels.
TextPicture glyphsOf(const LinePlace& line, const QFont& font, double density);

// Scrolls the editor back to the start of its text, as a new one is: a text set next then ends in view where
// `placeOfLine` puts it.
void rewind(QLineEdit& editor);

}  // namespace brimlake
