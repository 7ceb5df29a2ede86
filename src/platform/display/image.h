// A picture on screen. Resources are drawn smoothly; a project's pictures keep hard pixel edges.
#pragma once

#include "platform/core/files.h"
#include "platform/display/displayObject.h"
#include "platform/render/bitmap.h"

namespace brimlake {

class Image : public DisplayObject {
public:
    // At the picture's own size, one unit a pixel. Throws when the file is missing or no picture: ask `loadPicture`
    // first where that is to be expected.
    explicit Image(const FilePath& file);
    explicit Image(Picture picture, bool smooth = false);

    // These keep the object's size.
    void setFile(const FilePath& file);
    void setPicture(Picture picture, bool smooth = false);

    const Picture& picture() const { return picture_; }
    // Empty when the picture was not given as a file.
    const FilePath& file() const { return file_; }

    // Shows one frame of an image sheet, given in the picture's pixels, at that frame's size.
    void setFrame(const Box& pixels);

    Color tint() const { return tint_; }
    void setTint(Color tint) { change(tint_, tint); }
    // From -1 (black) to 1 (white).
    double brightness() const { return brightness_; }
    void setBrightness(double intensity) { change(brightness_, intensity); }
    // From 0 (as it is) to 1 (grey).
    double desaturation() const { return desaturation_; }
    void setDesaturation(double intensity) { change(desaturation_, intensity); }

protected:
    void draw(Painter& painter, const Placement& at) const override;
    void release() override { picture_.reset(); }

private:
    Picture picture_;
    FilePath file_;
    std::optional<Box> frame_;
    Color tint_;
    // Doubles, so that a game reads back what it wrote.
    double brightness_ = 0;
    double desaturation_ = 0;
    bool smooth_ = false;
};

}  // namespace brimlake
