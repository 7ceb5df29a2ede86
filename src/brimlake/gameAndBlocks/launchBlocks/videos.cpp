/*
 * Maps the video blocks to Lua statements on object.listVideos, where an object's videos are kept
 * by id. Putting a video into a mini scene, into the camera or out of it is an insert into another
 * display group.
 */
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

BlockHandlers videoBlocks() {
    // The blocks for a single axis carry the amount first and the video second, hence $1 with
    // $id2; the others name the video first, as $id1. A y of 40 is written as -40.
    return {
        {"createVideo", guarded("blocks.videos.create(object, $id1, $video1, $2, $3, $4, -$5)")},
        {"setPositionVideo",
         guarded("local video = object.listVideos[$id1] video.x, video.y = placed($2), -placed($3)")},
        {"setPositionXVideo", guarded("object.listVideos[$id2].x = placed($1)")},
        {"setPositionYVideo", guarded("object.listVideos[$id2].y = -placed($1)")},
        {"editPositionXVideo", guarded("object.listVideos[$id2]:translate(placed($1), 0)")},
        {"editPositionYVideo", guarded("object.listVideos[$id2]:translate(0, -placed($1))")},
        {"playVideo", guarded("object.listVideos[$id1]:play()")},
        {"pauseVideo", guarded("object.listVideos[$id1]:pause()")},
        {"seekVideo", guarded("object.listVideos[$id1]:seek($2)")},
        {"deleteVideo", guarded("blocks.views.delete(object.listVideos, $id1)")},
        {"insertVideoToMiniScene", guarded("scene.miniScenes[$2]:insert(object.listVideos[$id1])")},
        {"insertVideoToCamera", guarded("cameraGroup:insert(object.listVideos[$id1])")},
        {"removeVideoToCamera", guarded("notCameraGroup:insert(object.listVideos[$id1])")},
        {"eventListenerVideo", guarded("blocks.videos.listen(object, $id1, $store2)")},
    };
}

}  // namespace brimlake
