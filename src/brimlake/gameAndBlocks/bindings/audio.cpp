#include "platform/media/audio.h"

#include <map>
#include <set>

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "platform/background.h"
#include "platform/host.h"

namespace brimlake {
namespace {

// The sounds that a game has loaded, by path. One that cannot be loaded is remembered as null, and not tried again.
//
// A long sound would stop the game for a while to decode, so its first play decodes it in the background and starts it
// once it is ready. Until then the play has a channel of its own below zero, which pausing, resuming and stopping act
// on as on a playing one: the sound then starts paused, or not at all.
class GameSounds {
public:
    explicit GameSounds(GameRun& run) : run_(run) {}

    // Answers the channel and the sound's length in milliseconds, which is unknown while it is decoded.
    std::tuple<Channel, std::optional<double>> play(const FilePath& file) {
        if (const auto found = loaded_.find(file.path); found != loaded_.end()) {
            if (!found->second) return {noChannel, 0};
            return {audio().play(found->second), found->second->durationMs()};
        }
        if (decoding_.insert(file.path).second) decode(file);
        early_[--lastEarly_] = {.path = file.path};
        return {lastEarly_, std::nullopt};
    }

    // Nothing while the sound is decoded.
    std::optional<double> duration(const std::string& path) const {
        if (decoding_.contains(path)) return std::nullopt;
        const auto found = loaded_.find(path);
        return found != loaded_.end() && found->second ? found->second->durationMs() : 0;
    }

    void unload(const std::string& path) { loaded_.erase(path); }

    void pause(Channel channel) {
        if (EarlyPlay* play = earlyPlay(channel)) play->isPaused = true;
        audio().pause(actual(channel));
    }

    void resume(Channel channel) {
        if (EarlyPlay* play = earlyPlay(channel)) play->isPaused = false;
        audio().resume(actual(channel));
    }

    void stop(Channel channel) {
        if (EarlyPlay* play = earlyPlay(channel)) play->isStopped = true;
        audio().stop(actual(channel));
    }

    void stopAll() {
        for (auto& [channel, play] : early_) play.isStopped = true;
        audio().stopAll();
    }

private:
    struct EarlyPlay {
        std::string path;
        bool isPaused = false;
        bool isStopped = false;
        Channel channel = noChannel;  // once it has started
    };

    static Audio& audio() { return host().audio(); }

    void decode(const FilePath& file) {
        inBackground<std::shared_ptr<Sound>>(
            audio().loader(file), whileAlive(run_.root(), [this, path = file.path](std::shared_ptr<Sound> sound) {
                decoding_.erase(path);
                loaded_[path] = sound;
                if (sound) startWaitingPlays(path, sound);
            }));
    }

    void startWaitingPlays(const std::string& path, const std::shared_ptr<Sound>& sound) {
        for (auto& [early, play] : early_) {
            if (play.path != path || play.isStopped || play.channel != noChannel) continue;
            play.channel = audio().play(sound);
            if (play.isPaused) audio().pause(play.channel);
        }
    }

    EarlyPlay* earlyPlay(Channel channel) {
        const auto found = early_.find(channel);
        return found == early_.end() ? nullptr : &found->second;
    }

    Channel actual(Channel channel) {
        const EarlyPlay* play = earlyPlay(channel);
        return play ? play->channel : channel;
    }

    GameRun& run_;
    std::map<std::string, std::shared_ptr<Sound>> loaded_;
    std::set<std::string> decoding_;
    std::map<Channel, EarlyPlay> early_;
    Channel lastEarly_ = noChannel;
};

}  // namespace

void bindAudio(GameRun& run) {
    auto& sounds = run.keep<GameSounds>(run);
    Audio& audio = host().audio();
    run.lua()
        .library("audio")
        .function("play", [&](const std::string& path) { return sounds.play(run.files().readable(path)); })
        .function("duration", [&](const std::string& path) { return sounds.duration(path); })
        .function("unload", [&](const std::string& path) { sounds.unload(path); })
        .function("pause", [&](Channel channel) { sounds.pause(channel); })
        .function("resume", [&](Channel channel) { sounds.resume(channel); })
        .function("stop", [&](std::optional<Channel> channel) { sounds.stop(channel.value_or(noChannel)); })
        .function("stopAll", [&] { sounds.stopAll(); })
        .function("volume", [&] { return audio.volume(); })
        .function("setVolume", [&](double volume) { audio.setVolume(volume); });

    run.onEnd([&] {
        audio.stopAll();
        audio.setVolume(1);
    });
}

}  // namespace brimlake
