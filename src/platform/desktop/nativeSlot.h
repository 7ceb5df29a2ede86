// Holds a widget over the stage at the place, clipping and opacity of its `NativeView`.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/display/nativeView.h"

namespace brimlake {

class StageWindow;

// Keys and clicks that the widget leaves unused stop here and never reach the stage. When the widget is hidden or
// destroyed, the stage has the keyboard again.
//
// Each widget over the stage costs the toolkit a picture the size of the window whenever it is drawn. So a slot may
// rest: its widget then waits out of sight while the stage draws a likeness of it, and a press on its place wakes it
// before the window looks for the widget under the press, which then goes to it.
class NativeSlot {
public:
    enum class Rest { never, whenAsked };

    // Takes ownership of the widget, and deletes it only after the event in progress: a slot may be destroyed from
    // inside one of the widget's own signals. A slot that may rest starts at rest.
    NativeSlot(StageWindow& window, QWidget* widget, Rest rest = Rest::never);
    NativeSlot(const NativeSlot&) = delete;
    NativeSlot& operator=(const NativeSlot&) = delete;
    ~NativeSlot();

    // Nothing hides the widget, which is how it starts.
    void place(const std::optional<NativePlacement>& placement);

    // The widget's own (device-independent) pixels in one stage unit, as last placed.
    double scale() const { return scale_; }
    // Where the widget is in the window, clipped or not, as last placed.
    QRect widgetBox() const { return widgetBox_; }

    // Works before the first placement too.
    void focus();

    // Either change redraws the stage, whose likeness of the widget shows only while it rests. One that never rests
    // stays awake.
    bool isAwake() const { return isAwake_; }
    void wake();
    void rest();
    // Where a press would wake the slot, in the window's pixels: empty while it is awake or out of sight.
    QRect restingArea() const { return isAwake_ ? QRect() : area_; }

private:
    void show();
    void redrawStage();
    void moveFrame(const QRect& area);
    void hide();
    void setOpacity(double alpha);

    StageWindow& window_;
    QPointer<QWidget> frame_;
    QWidget* widget_;
    QRect area_;  // what shows of the widget, in the window's pixels, as last placed
    QRect widgetBox_;
    double alpha_ = 1;
    double scale_ = 1;
    Rest rest_;
    bool isAwake_;
};

}  // namespace brimlake
