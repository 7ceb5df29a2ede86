/*
 * Shows a decoder's frames as a picture. Each simulation step takes the newest frame and at most
 * one phase from the decoder, and passes the phase to the listener. Once `release` has dropped the
 * decoder, `play`, `pause` and `seek` do nothing.
 */
#include "platform/media/video.h"

#include "platform/engine.h"
#include "platform/host.h"
#include "platform/render/painter.h"

namespace brimlake {

Video::Video(double width, double height, const FilePath& file)
    : decoder_(host().makeVideoDecoder(file)), stepping_(engine().simulation.listen([this] { step(); })) {
    DisplayObject::setSize(width, height);
}

void Video::play() {
    if (!decoder_) return;
    playing_ = true;
    decoder_->play();
}

void Video::pause() {
    if (!decoder_) return;
    playing_ = false;
    decoder_->pause();
}

void Video::seek(double seconds) {
    // Negative and NaN times both fail the comparison and become 0.
    if (decoder_) decoder_->seek(seconds > 0 ? seconds : 0);
}

void Video::step() {
    // Converting a frame is the costly part, and a hidden video has no use for it.
    if (isShown()) {
        // With no new frame the last one stays on show.
        if (Picture frame = decoder_->takeFrame()) change(frame_, frame);
    }
    const auto phase = decoder_->takePhase();
    if (!phase) return;
    // `ready` leaves the flag alone, since `play` may have been called before it.
    if (phase != VideoPhase::ready) playing_ = false;
    // A copy, because the listener may remove the video.
    if (const auto listener = listener_) listener(*phase);
}

void Video::draw(Painter& painter, const Placement& at) const {
    const Box box = anchoredBox(size());
    constexpr Color blank = Color::black();
    if (frame_) {
        painter.picture(at, box, frame_, {.smooth = true});
    } else {
        painter.fillBox(at, box, {blank, blank, blank, blank});
    }
}

void Video::release() {
    // Stops the steps first, as `step` uses the decoder unchecked.
    stepping_.reset();
    decoder_.reset();
    frame_.reset();
    listener_ = nullptr;
    playing_ = false;
}

}  // namespace brimlake
