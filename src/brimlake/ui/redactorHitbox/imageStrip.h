// The row of an object's pictures from which the one under the hit-box is chosen.
#pragma once

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/widgets/scrollView.h"

namespace brimlake {

class ImageStrip {
public:
    // The first picture is the chosen one to begin with.
    ImageStrip(Group& parent, double top, const std::vector<Picture>& pictures,
               std::function<void(const Picture&)> onChosen);

    double bottom() const { return scroll_->y() + scroll_->height(); }

private:
    void addCell(const Picture& picture);
    void highlight(std::size_t index, bool isLit);
    void hintAtMore();

    Ref<ScrollView> scroll_;
    std::vector<Ref<Rect>> frames_;
    std::size_t chosen_ = 0;
    std::function<void(const Picture&)> onChosen_;
    bool wasTouched_ = false;
};

}  // namespace brimlake
