// The root of the display tree: the content area, 720 units across the screen's short side, origin at the top left.
#pragma once

#include "platform/display/group.h"
#include "platform/render/drawList.h"

namespace brimlake {

enum class Orientation { portrait, landscape };

class Stage : public Group {
public:
    explicit Stage(Size portraitSize);

    // Width and height change places in landscape.
    Size contentSize() const;
    Orientation orientation() const { return orientation_; }
    void lockOrientation(Orientation orientation);

    Color background() const { return background_; }
    void setBackground(Color color) { change(background_, color); }
    bool isWireframe() const { return wireframe_; }
    void setWireframe(bool wireframe) { change(wireframe_, wireframe); }

    // Where the content area lies in a target of that many pixels: as large as fits, centred.
    Transform letterbox(Size pixels) const;

    // Draws the window's frame into a list whose size is set, moves the native views, and clears `displayChanged`.
    void drawFrame(DrawList& list);

    // The colour that the screen shows at a point.
    Color sampleColor(Point point) const;

    // A picture of an area of the stage that shows `object` alone, one pixel a unit. Save it with `encodePng`.
    Bitmap capture(const DisplayObject& object, const Box& area, Color background) const;

private:
    Size portraitSize_;
    Orientation orientation_ = Orientation::portrait;
    Color background_ = Color::black();
    bool wireframe_ = false;
};

}  // namespace brimlake
