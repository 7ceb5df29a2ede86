#include "platform/media/video.h"

#include "brimlake/gameAndBlocks/bindings/bindings.h"

namespace brimlake {
namespace {

std::string_view nameOf(VideoPhase phase) {
    return phase == VideoPhase::ready ? "ready" : phase == VideoPhase::ended ? "ended" : "failed";
}

}  // namespace

void bindVideo(GameRun& run) {
    run.lua().library("views").function(
        "video", [&run](const std::optional<Ref<Group>>& parent, const std::string& path, double width, double height) {
            return run.add<Video>(parent, width, height, run.files().readable(path));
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
