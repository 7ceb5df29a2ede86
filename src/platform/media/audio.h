// Sounds, mixed on channels. Reach it as `host().audio()`; the sound device opens with the first sound, and without
// one everything plays on silently.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/files.h"

namespace brimlake {

// A decoded sound, freed with its last handle. A channel holds one while it plays.
class Sound {
public:
    virtual ~Sound() = default;

    virtual double durationMs() const = 0;
};

// Names one playback and is never given out again, so a channel that has finished cannot reach another sound.
using Channel = std::int64_t;
inline constexpr Channel noChannel = 0;

class Audio {
public:
    static constexpr int channelCount = 32;

    virtual ~Audio() = default;

    // Recognises the format by content. Null when the file is missing or cannot be decoded.
    virtual std::shared_ptr<Sound> load(const FilePath& file) = 0;
    // The same load as work for the background (background.h), for a sound that may take long to decode. Ask for it on
    // the event thread.
    virtual std::function<std::shared_ptr<Sound>()> loader(const FilePath& file) = 0;
    // Plays a loaded sound once, from its start. Answers `noChannel` when all channels are busy.
    virtual Channel play(const std::shared_ptr<Sound>& sound) = 0;

    // Playing or paused; false once it has ended or been stopped.
    virtual bool isActive(Channel channel) const = 0;
    // These do nothing to a channel that is not active.
    virtual void pause(Channel channel) = 0;
    virtual void resume(Channel channel) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;

    // The master volume, kept within 0..1.
    double volume() const { return volume_; }
    void setVolume(double volume) {
        volume_ = volume > 0 ? (volume < 1 ? volume : 1) : 0;
        applyVolume();
    }

protected:
    virtual void applyVolume() = 0;

private:
    double volume_ = 1;
};

}  // namespace brimlake
