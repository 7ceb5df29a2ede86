/*
 * Checks the mixer by letting SDL's disk driver write the mix to a file and reading its newest
 * sample. The sounds used for this hold one constant value, so sums, pauses and volume show up as
 * plain numbers. Other tests cover formats, stale channels and playing without a device.
 */
#include <cstring>

#include "media/realMediaTest.h"

namespace brimlake {
namespace {

class Mixer : public RealMediaTest<> {
protected:
    Mixer() {
        // The audio member is built before this body runs, so these settings count only because
        // the device is opened later.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", absolutePath(documentFile("mix.raw")).c_str());
    }

    // Every sample has the same value, so what the mix holds at any moment shows what is playing.
    std::shared_ptr<Sound> level(int value, double seconds) {
        // ffmpeg's samples run from -1 to 1, so 1000/32768 becomes 1000 once stored in 16 bits;
        // the two expressions are left and right.
        const std::string samples = std::to_string(value) + "/32768";
        return audio->load(synthesize(
            "sound.mp3", "aevalsrc=" + samples + "|" + samples + ":s=44100:d=" + std::to_string(seconds), "-f wav"));
    }

    bool mixBecomes(int value) {
        return eventually([&] {
            const std::string mix = exists("mix.raw") ? get("mix.raw") : "";
            if (mix.size() < 4) return false;
            std::int16_t last;
            // Rounds down to whole samples, since the file may be read while it grows: 7 bytes
            // give offset 4, where the last complete sample starts.
            std::memcpy(&last, &mix[mix.size() / 2 * 2 - 2], sizeof last);
            return last == value;
        });
    }

    std::unique_ptr<Audio> audio = makeMixerAudio();
};

TEST_F(Mixer, AddsChannelsUpAndObeysPauseVolumeAndStop) {
    const Channel low = audio->play(level(1000, 60));
    // This overwrites the file of the first sound, which must go on playing regardless.
    const Channel high = audio->play(level(4000, 60));
    ASSERT_TRUE(mixBecomes(5000));
    audio->pause(low);
    ASSERT_TRUE(mixBecomes(4000));
    audio->setVolume(0.5);
    ASSERT_TRUE(mixBecomes(2000));
    audio->resume(low);
    ASSERT_TRUE(mixBecomes(2500));
    audio->stop(high);
    ASSERT_TRUE(mixBecomes(500));
    audio->stopAll();
    ASSERT_TRUE(mixBecomes(0));
}

TEST_F(Mixer, AFinishedChannelCannotStopTheSoundThatTookItsPlace) {
    const Channel finished = audio->play(level(1000, 0.05));
    ASSERT_TRUE(eventually([&] { return !audio->isActive(finished); }));
    const Channel next = audio->play(level(3000, 60));
    audio->pause(finished);
    audio->stop(finished);
    EXPECT_TRUE(audio->isActive(next));
    EXPECT_TRUE(mixBecomes(3000));
}

TEST_F(Mixer, RecognisesFormatsByContentAndRefusesTheRest) {
    // The file name says mp3 throughout, and the last variant has no ID3 tag to recognise it by.
    for (const char* format : {"-f wav", "-f ogg", "-f mp3", "-f mp3 -id3v2_version 0"}) {
        const auto sound = audio->load(synthesize("sound.mp3", "sine=d=1.5:r=22050", format));
        ASSERT_TRUE(sound) << format;
        EXPECT_NEAR(sound->durationMs(), 1500, 120) << format;
    }
    // OggS and ID3 are real signatures with nothing valid behind them.
    for (const char* content : {"", "no sound at all", "OggS and then nonsense", "ID3"}) {
        put("sound.mp3", content);
        EXPECT_FALSE(audio->load(documentFile("sound.mp3"))) << content;
    }
    EXPECT_FALSE(audio->load(documentFile("missing.mp3")));
}

TEST_F(Mixer, WithoutADeviceSoundsStillLastAndEnd) {
    // No device can be opened under this name, so the channel has to end without one once its 250
    // ms are over.
    qputenv("SDL_AUDIODRIVER", "none such");
    const auto sound = level(1000, 0.25);
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->durationMs(), 250, 1);
    const Channel channel = audio->play(sound);
    EXPECT_NE(channel, noChannel);
    EXPECT_TRUE(eventually([&] { return !audio->isActive(channel); }));
}

}  // namespace
}  // namespace brimlake
