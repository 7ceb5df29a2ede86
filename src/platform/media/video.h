// A video on the display list. Its frames are drawn like any picture, so it is clipped, covered, turned and hidden
// with its group. It starts paused, is black until its first frame, and falls silent when it is removed.
#pragma once

#include "platform/core/signal.h"
#include "platform/display/displayObject.h"
#include "platform/media/videoDecoder.h"

namespace brimlake {

class Video : public DisplayObject {
public:
    // Frames are stretched to the size.
    Video(double width, double height, const FilePath& file);

    // After the end, `play` starts from the beginning.
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    // A time outside the video stands for its nearer end. A paused video shows the frame at that time.
    void seek(double seconds);

    // In seconds; 0 until the video is ready.
    double duration() const { return decoder_ ? decoder_->duration() : 0; }
    double time() const { return decoder_ ? decoder_->position() : 0; }

    // The listener hears between frames, never from inside one of the calls above.
    void onPhase(std::function<void(VideoPhase)> listener) { listener_ = std::move(listener); }

protected:
    void draw(Painter& painter, const Placement& at) const override;
    void release() override;

private:
    void step();

    std::unique_ptr<VideoDecoder> decoder_;
    Picture frame_;
    std::function<void(VideoPhase)> listener_;
    Subscription stepping_;
    bool playing_ = false;
};

}  // namespace brimlake
