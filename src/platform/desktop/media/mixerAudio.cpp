/*
 * Loads sounds with SDL_mixer and plays them on its channels. The first load opens the device, and
 * each sound then shares ownership of it. Playing gives the caller a fresh number rather than the
 * mixer's channel index, because the mixer reuses its channels. The slots link the two, and a
 * number is active only while its slot still carries it and the mixer still plays there.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <mutex>

#include "platform/desktop/media/desktopMedia.h"

namespace brimlake {
namespace {

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int bufferSamples = 1024;
// 44100 samples * 2 speakers * 2 bytes / 1000 = 176.4, so a chunk of 352800 bytes lasts 2000 ms.
constexpr double bytesPerMs = sampleRate * speakers * sizeof(Sint16) / 1000.0;

// Every loaded sound shares it, because a sound has to be freed before the device closes.
class Device {
public:
    Device() {
        // SDL may otherwise turn interrupt and termination signals into quit events. The hint has
        // to be set before SDL starts.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The silent driver keeps time as a real one does, so sounds still have a length and an end.
        if (!open(nullptr)) open("dummy");
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

private:
    static bool open(const char* driver) {
        // The override priority wins over a driver named in the environment.
        if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // The last argument allows no change of format, which durationMs() relies on: SDL converts
        // for the hardware instead.
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferSamples, nullptr, 0) != 0) {
            // SDL counts its initialisations. Without this the next attempt would only raise the
            // count and keep the driver already chosen.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(Audio::channelCount);
        return true;
    }
};

struct MixerSound : Sound {
    MixerSound(std::shared_ptr<Device> device, Mix_Chunk* chunk) : device(std::move(device)), chunk(chunk) {}

    double durationMs() const override { return chunk->alen / bytesPerMs; }

    // Members are destroyed in reverse order, so the chunk is freed before the device can close.
    std::shared_ptr<Device> device;
    std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })> chunk;
};

class MixerAudio : public Audio {
public:
    // Sounds held elsewhere can keep the device open after this object is gone, so whatever still
    // plays is halted here.
    ~MixerAudio() override { MixerAudio::stopAll(); }

    std::shared_ptr<Sound> load(const FilePath& file) override { return loader(file)(); }

    // The device is opened during this call, while decoding waits for the returned function. That
    // captures no `this`, so it can run later or on another thread, and it gives null for a file
    // that the mixer cannot load.
    std::function<std::shared_ptr<Sound>()> loader(const FilePath& file) override {
        if (!device_) {
            device_ = std::make_shared<Device>();
            applyVolume();
        }
        return [device = device_, path = absolutePath(file)]() -> std::shared_ptr<Sound> {
            // The mixer's decoders keep some state of their own.
            static std::mutex decoding;
            const std::lock_guard lock(decoding);
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            return chunk ? std::make_shared<MixerSound>(device, chunk) : nullptr;
        };
    }

    Channel play(const std::shared_ptr<Sound>& sound) override {
        const int slot = Mix_PlayChannel(anySlot, static_cast<MixerSound&>(*sound).chunk.get(), 0);
        if (slot < 0) return noChannel;
        // The sound that last used this slot is let go only now, when the mixer has already moved
        // on to the new chunk.
        slots_.at(slot) = {++lastChannel_, sound};
        return lastChannel_;
    }

    bool isActive(Channel channel) const override { return slotOf(channel).has_value(); }

    void pause(Channel channel) override {
        if (const auto slot = slotOf(channel)) Mix_Pause(*slot);
    }

    void resume(Channel channel) override {
        if (const auto slot = slotOf(channel)) Mix_Resume(*slot);
    }

    void stop(Channel channel) override {
        for (int slot = 0; slot < channelCount; ++slot) {
            // Unlike slotOf(), this does not ask whether the mixer still plays, so a sound that
            // has ended by itself is released too.
            if (slots_[slot].sound && slots_[slot].channel == channel) clear(slot);
        }
    }

    void stopAll() override {
        for (int slot = 0; slot < channelCount; ++slot) {
            if (slots_[slot].sound) clear(slot);
        }
    }

private:
    static constexpr int anySlot = -1;

    // One of the mixer's own channels, which it uses over and over.
    struct Slot {
        Channel channel = noChannel;
        std::shared_ptr<Sound> sound;
    };

    // If number 7 has ended and its slot now carries 8, a search for 7 finds nothing. A paused
    // channel still counts as playing.
    std::optional<int> slotOf(Channel channel) const {
        for (int slot = 0; slot < channelCount; ++slot) {
            if (slots_[slot].sound && slots_[slot].channel == channel && Mix_Playing(slot)) return slot;
        }
        return std::nullopt;
    }

    void clear(int slot) {
        // Halting comes first, because letting go of the sound may free the chunk being played.
        Mix_HaltChannel(slot);
        slots_[slot] = {};
    }

    void applyVolume() override {
        // A volume of 0.5 becomes 64 of the mixer's 128. Before there is a device nothing is set,
        // and loader() calls this again once it has made one.
        if (device_) Mix_MasterVolume(static_cast<int>(std::lround(volume() * MIX_MAX_VOLUME)));
    }

    std::shared_ptr<Device> device_;
    std::array<Slot, channelCount> slots_;
    Channel lastChannel_ = noChannel;
};

}  // namespace

std::unique_ptr<Audio> makeMixerAudio() {
    return std::make_unique<MixerAudio>();
}

}  // namespace brimlake
