/*
 * Lets scripts open videos, control their playback and hear of their phases. Videos are created
 * through a `ViewQuota`, so at most `mostVideos` are open in a run at once and removing one makes
 * room for another.
 */
#include "platform/media/video.h"

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/gameAndBlocks/bindings/viewQuota.h"

namespace brimlake {
namespace {

constexpr int mostVideos = 64;

// Whatever is neither ready nor ended is reported as failed, so a phase added to the enum needs a
// name here.
std::string_view nameOf(VideoPhase phase) {
    return phase == VideoPhase::ready ? "ready" : phase == VideoPhase::ended ? "ended" : "failed";
}

}  // namespace

void bindVideo(GameRun& run) {
    // Kept by the run because the function below refers to it after this one has returned.
    auto& quota = run.keep<ViewQuota<Video>>(run, mostVideos);
    run.lua().library("views").function(
        "video", [&](const std::optional<Ref<Group>>& parent, const std::string& path, double width, double height) {
            return quota.add(parent, width, height, run.files().readable(path));
        });

    run.lua()
        .displayClass<Video>()
        .method("play", [](Video& video) { video.play(); })
        .method("pause", [](Video& video) { video.pause(); })
        .method("seek", [](Video& video, double seconds) { video.seek(seconds); })
        .method("onPhase", [](Video& video, const LuaValue& listener) {
            video.onPhase([listener](VideoPhase phase) { listener(nameOf(phase)); });
        });
}

}  // namespace brimlake
