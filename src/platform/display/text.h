// Text on screen, sharp at any window size: `group->add<Text>("Hello", TextStyle{.size = 30})`.
#pragma once

#include "platform/display/displayObject.h"
#include "platform/render/textLayout.h"

namespace brimlake {

class Text : public DisplayObject {
public:
    Text(std::string text, const TextStyle& style, Color color = Color::white());
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }

    // Some of the text does not fit its box.
    bool isCut() const { return metrics().isCut; }

    // Sets the box within which the text wraps.
    void setSize(double width, double height) override;
    std::optional<Box> localBounds() const override;
    bool hasOwnSize() const override { return false; }

protected:
    void draw(Painter& painter, const Placement& at) const override;
    void release() override { setRaster({}); }

private:
    const TextMetrics& metrics() const;
    void forgetLayout();
    void setRaster(TextPicture raster) const;

    std::string text_;
    TextStyle style_;
    Color color_;
    // Both are made on first use, so that a long list pays only for what is seen.
    mutable std::optional<TextMetrics> metrics_;
    mutable TextPicture raster_;
    mutable double rasterScale_ = 0;
    mutable double lastScale_ = 0;
};

}  // namespace brimlake
