// A display object that stands for one of the host's own controls, which follows its place, scale, visibility and
// clipping.
#pragma once

#include "platform/display/displayObject.h"
#include "platform/render/painter.h"

namespace brimlake {

// In the pixels of the frame being drawn.
struct NativePlacement {
    Box box;
    Box clip;
    double pixelsPerUnit = 1;
    double alpha = 1;
    // How many controls were placed before this one in the frame: one placed later lies above it.
    int layer = 0;

    friend bool operator==(const NativePlacement&, const NativePlacement&) = default;
};

class NativeView : public DisplayObject {
public:
    NativeView(double width, double height);
    ~NativeView() override;

    // The stage brackets the drawing of each window frame with these.
    static void beginFrame();
    static void endFrame();

protected:
    // A control can neither turn nor stretch its contents. So it stands upright on its object's centre, as wide and as
    // high as the object shows, with the object's height scale for all within it; and what stands for it is drawn so
    // too. `box` is the control's place in the units of `at`.
    struct Upright {
        Placement at;
        Box box;
    };
    Upright upright(const Placement& at) const;

    // Called when the placement changes; nothing hides the control.
    virtual void placeControl(const std::optional<NativePlacement>& placement) = 0;
    // What shows while the control is hidden or covered, and in saved pictures.
    virtual void drawStandIn(Painter& /*painter*/, const Upright& /*place*/) const {}
    // What shows in the place of a control that is on screen as far as the stage knows, above everything else like
    // the control itself: a host may leave the control out of sight for a while.
    virtual void drawAtRest(Painter& /*painter*/, const Upright& /*place*/) const {}

    void draw(Painter& painter, const Placement& at) const final;
    bool isControlOnScreen() const;

private:
    mutable std::optional<NativePlacement> wanted_;
    std::optional<NativePlacement> applied_;
};

}  // namespace brimlake
