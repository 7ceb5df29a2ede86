// The toolkit's two text editing widgets behind one interface. Positions are in UTF-16 units, as the toolkit counts.
#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/widgets/textControl.h"

class QWidget;

namespace brimlake {

// Where a single line shows its text, in the widget's own pixels.
struct LinePlace {
    QString text;  // as shown: masked, or the placeholder
    bool isPlaceholder = false;
    QRect clip;      // none of the text shows beyond it
    QPointF origin;  // the top left corner of its line

    friend bool operator==(const LinePlace&, const LinePlace&) = default;
};

class TextEditor {
public:
    virtual ~TextEditor() = default;

    virtual QWidget* widget() = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual Selection selection() const = 0;
    virtual void select(int start, int end) = 0;
    virtual void setPadding(int pixels) = 0;
    // All but the font and the colours, which every widget takes in the same way.
    virtual void setBehaviour(const TextInputLook& look) = 0;
    // For a single line: where it shows its text now, or where it will show `setByCode` once that is set.
    virtual std::optional<LinePlace> linePlace(const std::optional<QString>& /*setByCode*/) { return {}; }
};

struct EditorListeners {
    // Follows every change, by code too.
    std::function<void()> changed;
    // Follows a press of the mouse, once the widget has put the cursor down.
    std::function<void()> pressed;
};

// The editor is itself the widget: whoever owns one owns the other.
TextEditor* newTextEditor(Lines lines, EditorListeners listeners);

}  // namespace brimlake
