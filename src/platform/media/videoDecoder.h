// The host's side of a video. It decodes and sounds on its own time and is asked once a frame for what is new.
#pragma once

#include <optional>

#include "platform/render/bitmap.h"

namespace brimlake {

// `ready` comes once, when the duration is known; `failed` when the file is missing or cannot be decoded.
enum class VideoPhase { ready, ended, failed };

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    // These may be called before the video is ready. After the end, `play` starts from the beginning.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double seconds) = 0;

    // In seconds; 0 until the video is ready.
    virtual double duration() const = 0;
    virtual double position() const = 0;

    // The oldest phase that has not been taken yet.
    virtual std::optional<VideoPhase> takePhase() = 0;
    // The newest frame, or null when there has been none since the last call.
    virtual Picture takeFrame() = 0;
};

}  // namespace brimlake
