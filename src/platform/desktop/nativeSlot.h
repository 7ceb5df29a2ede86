// Holds a widget over the stage at the place, clipping and opacity of its `NativeView`.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/display/nativeView.h"

namespace brimlake {

class StageWindow;

// Keys and clicks that the widget leaves unused stop here and never reach the stage. When the widget is hidden or
// destroyed, the stage has the keyboard again.
//
// Each widget over the stage costs the toolkit a picture the size of the window whenever it is drawn. So a slot may
// rest: its widget then waits out of sight while the stage draws a likeness of it, and a press on its place wakes it
// before the window looks for the widget under the press, so that the press goes to it.
class NativeSlot {
public:
    enum class Rest { never, whenAsked };

    // Takes ownership of the widget, and deletes it only after the event in progress: a slot may be destroyed from
    // inside one of the widget's own signals. A slot that may rest starts at rest; `shown` is called whenever its
    // widget comes back into sight.
    NativeSlot(StageWindow& window, QWidget* widget, Rest rest = Rest::never, std::function<void()> shown = {});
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

    // While the widget is awake the stage leaves out its likeness, and either change redraws the stage. A slot stays
    // awake while it never rests, is woken, or lies over another awake widget, which would otherwise hide it.
    bool isAwake() const { return rest_ == Rest::never || isWoken_ || liesOverAWidget_; }
    void wake();
    void rest();

    // The window orders the slots as their views were drawn, the topmost last, and tells each whether it lies over
    // an awake widget, once the stage's picture has been made.
    int layer() const { return layer_; }
    const QRect& area() const { return area_; }
    QWidget* frame() const { return frame_; }
    void settle(bool liesOverAWidget);

private:
    void change(const std::function<void()>& step);
    void show();
    void redrawStage();
    void moveFrame(const QRect& area);
    void hide();
    void setOpacity(double alpha);

    StageWindow& window_;
    QPointer<QWidget> frame_;
    QWidget* widget_;
    std::function<void()> shown_;
    QRect area_;  // what shows of the widget, in the window's pixels, as last placed
    QRect widgetBox_;
    double alpha_ = 1;
    double scale_ = 1;
    int layer_ = 0;
    Rest rest_;
    bool isWoken_ = false;
    bool liesOverAWidget_ = false;
};

}  // namespace brimlake
