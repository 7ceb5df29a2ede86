// The desktop's sound, video and HTTP. None of them needs a window, and making one opens no device or connection.
#pragma once

#include "platform/media/audio.h"
#include "platform/media/videoDecoder.h"
#include "platform/network/network.h"

namespace brimlake {

// One at a time: the mixer is the process's.
std::unique_ptr<Audio> makeMixerAudio();

std::unique_ptr<VideoDecoder> makeDesktopVideoDecoder(const FilePath& file);

// Requests that are still running when it is destroyed never call back.
std::unique_ptr<Network> makeHttpClient();

}  // namespace brimlake
