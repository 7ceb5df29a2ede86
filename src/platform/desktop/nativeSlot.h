// Holds a widget over the stage at the place, clipping and opacity of its `NativeView`.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/display/nativeView.h"

namespace brimlake {

class StageWindow;

// Keys and clicks that the widget leaves unused stop here and never reach the stage. When the widget is hidden or
// destroyed, the stage has the keyboard again.
class NativeSlot {
public:
    // Takes ownership of the widget, and deletes it only after the event in progress: a slot may be destroyed from
    // inside one of the widget's own signals.
    NativeSlot(StageWindow& window, QWidget* widget);
    NativeSlot(const NativeSlot&) = delete;
    NativeSlot& operator=(const NativeSlot&) = delete;
    ~NativeSlot();

    // Nothing hides the widget, which is how it starts.
    void place(const std::optional<NativePlacement>& placement);

    // The widget's own (device-independent) pixels in one stage unit, as last placed.
    double scale() const { return scale_; }

    // Works before the first placement too.
    void focus();

private:
    void moveFrame(const QRect& area);
    void hide();
    void setOpacity(double alpha);

    StageWindow& window_;
    QPointer<QWidget> frame_;
    QWidget* widget_;
    double scale_ = 1;
};

}  // namespace brimlake
