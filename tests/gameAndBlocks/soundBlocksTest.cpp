/*
 * Runs block scripts against a fake audio device and checks which sounds can be heard as game time
 * moves on. The fixture gives the hero three sounds, and the tests turn them into blocks, advance
 * the clock by frames or milliseconds, then read the device. Decoding counts as background work,
 * which two tests hold back to see what happens before a sound is ready.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "support/gameTest.h"

namespace brimlake {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SoundBlocks : public GameTest {
protected:
    // Ids follow the order of adding: 1 lasts 2.5 seconds, 2 lasts 60 and 3 cannot be decoded. The
    // waits in the tests are chosen around these lengths.
    SoundBlocks() { hero.sound("short", fakeMedium(2.5)).sound("long", fakeMedium(60)).sound("broken", "noise"); }

    static BlockRecord sound(const std::string& type, int id) { return block(type, {pick("sounds", id)}); }
    static auto is(int id) { return EndsWith("/sound_" + std::to_string(id) + ".mp3"); }

    FakeAudio& audio = testHost.media.audio;
};

TEST_F(SoundBlocks, EachBlockTouchesOnlyItsOwnSound) {
    run({sound("playSound", 1), sound("playSound", 2), sound("playSound", 1), sound("stopSound", 3),
         block("wait", {num(1)}), sound("stopSound", 2), block("wait", {num(1)}), block("stopAllSounds")});
    frames(1);
    EXPECT_THAT(audio.audible(), UnorderedElementsAre(is(2), is(1)));
    wait(1100);
    EXPECT_THAT(audio.audible(), ElementsAre(is(1)));
    wait(1100);
    // Sound 1 would last until 2.5 seconds and this is 2.2, so the silence comes from
    // stopAllSounds.
    EXPECT_THAT(audio.audible(), IsEmpty());
}

TEST_F(SoundBlocks, TheWaitLastsAsLongAsTheSoundEvenIfItIsStopped) {
    play({block("start"), sound("playSoundAndWait", 3), addTo(1), sound("playSoundAndWait", 1), addTo(1),
          block("start"), block("wait", {num(1)}), block("stopAllSounds")})
        .frames(2);
    EXPECT_EQ(variable(1), "1") << "a sound that cannot be loaded is not waited for";
    wait(2400);
    EXPECT_EQ(variable(1), "1");
    // 2400 + 200 passes the 2500 ms of sound 1, though the second script silenced it after one
    // second.
    wait(200);
    EXPECT_EQ(variable(1), "2");
}

TEST_F(SoundBlocks, ASoundFileDamagedAnyWayIsNotWaitedFor) {
    std::string garbled = fakeMedium(2.5);
    std::ranges::replace_if(
        garbled, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }, '?');
    const std::string damaged[] = {garbled, fakeMedium(std::numeric_limits<double>::infinity())};
    // The fixture has used ids 1 to 3, so the damaged files become 4 and 5.
    int id = 3;
    for (const std::string& content : damaged) {
        hero.sound("damaged", content);
        play({block("start"), sound("playSoundAndWait", ++id), addTo(1)}).frames(2);
        EXPECT_EQ(variable(1), "1") << content;
        leave();
    }
}

TEST_F(SoundBlocks, ASoundStartsOnceItIsDecodedUnlessItWasStoppedMeanwhile) {
    testHost.holdsBackgroundWork = true;
    const std::pair<Script, bool> cases[] = {
        {{sound("playSound", 2)}, true},
        {{sound("playSound", 2), sound("stopSound", 2)}, false},
        {{sound("playSound", 2), block("stopAllSounds")}, false},
    };
    for (const auto& [script, isHeard] : cases) {
        // A stop that arrives during decoding has to cancel the pending start, or the sound would
        // begin after it.
        run(script);
        frames(10);
        EXPECT_THAT(audio.audible(), IsEmpty());
        testHost.finishBackgroundWork();
        EXPECT_EQ(audio.audible().size(), isHeard ? 1 : 0) << script.size();
        leave();
    }
}

TEST_F(SoundBlocks, AWaitForASoundBeingDecodedBeginsWithTheSound) {
    testHost.holdsBackgroundWork = true;
    play({block("start"), sound("playSoundAndWait", 1), addTo(1)}).frames(1);
    wait(1000);
    EXPECT_EQ(variable(1), "0");
    testHost.finishBackgroundWork();
    // Counted from the block, 3400 ms would already exceed the sound's 2500. Counted from the end
    // of decoding, 2400 is still short.
    wait(2400);
    EXPECT_EQ(variable(1), "0");
    wait(200);
    EXPECT_EQ(variable(1), "1");
}

TEST_F(SoundBlocks, AGameLeavesNoSoundAndFullVolumeBehind) {
    run({sound("playSound", 2), block("setVolumeSound", {num(50)}), block("editVolumeSound", {num(-10)})});
    EXPECT_DOUBLE_EQ(audio.volume(), 0.4);
    leave();
    EXPECT_EQ(audio.volume(), 1);
    EXPECT_THAT(audio.audible(), IsEmpty());
}

TEST_F(SoundBlocks, SoundsPauseWithTheirSceneAndEndWithIt) {
    const auto other = project.scene("Other");
    const Selector first = pick("scenes", project.firstScene.entry.id), second = pick("scenes", other.entry.id);
    other.background().script({block("start"), block("wait", {num(5)}), block("continueScene", {first}),
                               block("touchScreen"), block("deleteScene", {first})});
    play({block("start"), sound("playSound", 1), block("touchScreen"), block("continueScene", {second})}).frames(1);
    tap(gamePoint(0, 300));
    EXPECT_THAT(audio.audible(), IsEmpty());
    // Five seconds exceed the sound's 2.5, so hearing it again shows that it stood still
    // meanwhile.
    wait(5000);
    EXPECT_THAT(audio.audible(), ElementsAre(is(1)));
    tap(gamePoint(0, 300));
    EXPECT_TRUE(audio.isActive(1));
    // This tap lands in the other scene, whose touch script deletes the first one and its paused
    // sound.
    tap(gamePoint(0, 300));
    EXPECT_FALSE(audio.isActive(1));
}

}  // namespace
}  // namespace brimlake
