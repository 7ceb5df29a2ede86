/*
 * Draws a whole picture or one frame of a sheet, stretched to the object's size. Files pass
 * through setFile to setPicture, which drops the old frame, so a frame has to be set after the
 * picture it belongs to.
 */
#include "platform/display/image.h"

#include "platform/core/error.h"
#include "platform/render/painter.h"

namespace brimlake {

Image::Image(const FilePath& file) {
    setFile(file);
    DisplayObject::setSize(picture_->width(), picture_->height());
}

Image::Image(Picture picture, bool smooth) : picture_(std::move(picture)), smooth_(smooth) {
    if (picture_) DisplayObject::setSize(picture_->width(), picture_->height());
}

void Image::setFile(const FilePath& file) {
    Picture picture = loadPicture(file);
    // Thrown before anything is changed, so the old picture stays.
    if (!picture) throw Error(Problem::cannotRead, file.path);
    setPicture(std::move(picture), file.directory == Directory::resources);
    // Must follow setPicture, which clears the file.
    file_ = file;
}

void Image::setPicture(Picture picture, bool smooth) {
    if (isRemoved()) return;
    change(picture_, picture);
    change(smooth_, smooth);
    change(frame_, std::nullopt);
    file_ = {};
}

void Image::setFrame(const Box& pixels) {
    change(frame_, pixels);
    setSize(pixels.width(), pixels.height());
}

void Image::draw(Painter& painter, const Placement& at) const {
    if (!picture_) return;
    PictureStyle style{.tint = tint_,
                       .brightness = static_cast<float>(brightness_),
                       .desaturation = static_cast<float>(desaturation_),
                       .smooth = smooth_};
    if (frame_) {
        // Filtering must not reach into the next frame, so it stops at the centres of the frame's outer texels.
        const Box sheet{0, 0, double(picture_->width()), double(picture_->height())};
        Box texels = smooth_ ? frame_->grownBy(-0.5) : *frame_;
        // A frame of the full sheet height has no neighbour above or below, so only its sides stay
        // drawn in.
        if (frame_->height() == sheet.height()) texels = {texels.left, sheet.top, texels.right, sheet.bottom};
        // Turns pixels into fractions of the sheet: a smooth frame from 32 to 64 on a sheet 128
        // wide runs from 32.5 / 128 to 63.5 / 128.
        style.source = Transform::placed({}, 0, 1 / sheet.width(), 1 / sheet.height()).map(texels);
    }
    painter.picture(at, anchoredBox(size()), picture_, style);
}

}  // namespace brimlake
