#include "platform/media/audio.h"

#include <map>

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "platform/host.h"

namespace brimlake {
namespace {

// The sounds that a game has loaded, by path. One that cannot be loaded is remembered as null, and not tried again.
using LoadedSounds = std::map<std::string, std::shared_ptr<Sound>>;

// Answers the channel and the sound's length in milliseconds.
std::tuple<Channel, double> play(LoadedSounds& loaded, const FilePath& file) {
    if (!loaded.contains(file.path)) loaded[file.path] = host().audio().load(file);
    const auto& sound = loaded[file.path];
    if (!sound) return {noChannel, 0};
    return {host().audio().play(sound), sound->durationMs()};
}

}  // namespace

void bindAudio(GameRun& run) {
    auto& loaded = run.keep<LoadedSounds>();
    Audio& audio = host().audio();
    run.lua()
        .library("audio")
        .function("play", [&](const std::string& path) { return play(loaded, run.files().readable(path)); })
        .function("unload", [&](const std::string& path) { loaded.erase(path); })
        .function("pause", [&](Channel channel) { audio.pause(channel); })
        .function("resume", [&](Channel channel) { audio.resume(channel); })
        .function("stop", [&](std::optional<Channel> channel) { audio.stop(channel.value_or(noChannel)); })
        .function("stopAll", [&] { audio.stopAll(); })
        .function("volume", [&] { return audio.volume(); })
        .function("setVolume", [&](double volume) { audio.setVolume(volume); });

    run.onEnd([&] {
        audio.stopAll();
        audio.setVolume(1);
    });
}

}  // namespace brimlake
