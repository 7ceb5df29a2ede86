/*
 * Plays generated and broken clips through the desktop's real video decoder. The clip is red and
 * then blue, so the colour sampled on the stage tells which second is showing, while the recorded
 * phases tell what the player reported. The last test runs in a child process with an empty plugin
 * folder.
 */
#include "platform/media/video.h"

#include <gmock/gmock.h>

#include "media/realMediaTest.h"
#include "platform/core/error.h"
#include "platform/storage/disk.h"

namespace brimlake {
namespace {

using testing::ElementsAre;

class RealVideo : public RealMediaTest<> {
protected:
    // Red for a second, then blue for a second, with a sound track.
    FilePath clip() {
        // No shell is involved: the text is cut at spaces, and the quotes reach ffmpeg, where they
        // protect the comma in gte(t,1). The sine is a second input, placed here because this text
        // follows the first one.
        return synthesize("video.mp4", "color=red:s=64x48:d=2,drawbox=c=blue:t=fill:enable='gte(t,1)'",
                          "-f lavfi -i sine=d=2 -pix_fmt yuv420p");
    }

    void show(const FilePath& file) {
        phases.clear();
        video = stage()->add<Video>(200, 100, file);
        video->setPosition(middle);
        video->onPhase([this](VideoPhase phase) { phases.push_back(phase); });
    }

    // Encoding shifts colours a little, so the three differences may add up to almost 0.3; red and
    // blue are 2 apart.
    bool turns(Color wanted) {
        return eventually([&] {
            const Color seen = stage()->sampleColor(middle);
            return std::abs(seen.red - wanted.red) + std::abs(seen.green - wanted.green) +
                       std::abs(seen.blue - wanted.blue) <
                   0.3;
        });
    }

    static constexpr Point middle{300, 300};
    static constexpr Color red{1, 0, 0}, blue{0, 0, 1};
    Ref<Video> video;
    std::vector<VideoPhase> phases;
};

TEST_F(RealVideo, PlaysItsFramesToTheEndAndStartsOver) {
    show(clip());
    video->play();
    ASSERT_TRUE(turns(red));
    ASSERT_TRUE(turns(blue));
    ASSERT_TRUE(eventually([&] { return !video->isPlaying(); }));
    EXPECT_THAT(phases, ElementsAre(VideoPhase::ready, VideoPhase::ended));
    video->play();
    ASSERT_TRUE(turns(red));
    ASSERT_TRUE(eventually([&] { return !video->isPlaying(); }));
    EXPECT_THAT(phases, ElementsAre(VideoPhase::ready, VideoPhase::ended, VideoPhase::ended));
}

TEST_F(RealVideo, APausedVideoShowsTheFrameThatItIsSoughtTo) {
    show(clip());
    // Asked for before any event has run, so the position has to be kept until the file is ready.
    video->seek(1.2);
    ASSERT_TRUE(turns(blue));
    EXPECT_NEAR(video->duration(), 2, 0.1);
    video->seek(-5);
    ASSERT_TRUE(turns(red));
    video->seek(1e300);
    ASSERT_TRUE(turns(blue));
    idle(300);
    // Seeking to the last frame must not count as playing to the end.
    EXPECT_THAT(phases, ElementsAre(VideoPhase::ready));
}

TEST_F(RealVideo, AMissingOrBrokenFileFailsOnce) {
    put("broken.mp4", std::string(5000, 'x'));
    put("empty.mp4", "");
    for (const char* name : {"broken.mp4", "empty.mp4", "missing.mp4"}) {
        show(documentFile(name));
        video->play();
        ASSERT_TRUE(eventually([&] { return !phases.empty(); })) << name;
        // Leaves time for a second report, which would break the next check.
        idle(50);
        EXPECT_THAT(phases, ElementsAre(VideoPhase::failed)) << name;
    }
}

// As on a machine that has the toolkit's libraries but not the framework's plugins, where making the toolkit's player
// would end the process. The framework reads its settings once, so this runs in a process of its own.
TEST_F(RealVideo, IsRefusedWhereTheMediaFrameworkLacksThePluginsOfAPlayer) {
    // This style starts the test program afresh in the child and runs this test up to EXPECT_EXIT
    // again, so the framework has not yet read its settings there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const FilePath file = clip();
    const std::string noPlugins = testHost.outside("no plugins");
    disk::makeFolder(noPlugins);
    EXPECT_EXIT(
        {
            setenv("GST_PLUGIN_PATH_1_0", noPlugins.c_str(), 1);
            setenv("GST_PLUGIN_SYSTEM_PATH_1_0", noPlugins.c_str(), 1);
            setenv("GST_REGISTRY_1_0", testHost.outside("registry.bin").c_str(), 1);
            try {
                show(file);
            } catch (const Error&) {
                // Exit code 0 means that show threw an Error. The expected message is compared
                // with what the child wrote to stderr.
                std::_Exit(0);
            }
            std::_Exit(1);
        },
        testing::ExitedWithCode(0), "Videos are not available: GStreamer lacks input-selector");
}

}  // namespace
}  // namespace brimlake
