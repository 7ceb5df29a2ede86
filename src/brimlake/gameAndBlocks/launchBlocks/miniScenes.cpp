/*
 * Maps each mini scene block to the Lua that carries it out. Most templates go through
 * `onMiniScene`, which looks up the scene named by $1 and leaves it in the local `mini` for the
 * statements after it; creating, deleting, hiding and showing use scene.miniScenes directly.
 * Positions negate y.
 */
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

namespace {

// The statements find the named mini scene in `mini`.
BlockHandler onMiniScene(const std::string& statements) {
    // The lookup and the statements form one template, so `mini` is in scope for them. $1 is taken
    // by the name, so the block's own values start at $2.
    return guarded("local mini = scene.miniScenes[$1] " + statements);
}

}  // namespace

BlockHandlers miniSceneBlocks() {
    // The alpha blocks count transparency: 30 hands 1 - 30 / 100 = 0.7 to `opacity`, and an edit
    // by 10 then hands it 0.6. A size of 150 is a scale of 1.5; yScale is copied from xScale, so
    // the two stay equal.
    return {
        {"createMiniScene", guarded("blocks.views.createMiniScene(scene, $1)")},
        {"deleteMiniScene", guarded("blocks.views.delete(scene.miniScenes, $1)")},
        {"miniSceneInsert", onMiniScene("mini:insert(target) target.group = mini")},
        {"setPositionMiniScene", onMiniScene("mini.x, mini.y = placed($2), -placed($3)")},
        {"editPositionMiniScene", onMiniScene("mini:translate(placed($2), -placed($3))")},
        {"setSizeMiniScene", onMiniScene("mini.xScale = placed($2 / 100) mini.yScale = mini.xScale")},
        {"editSizeMiniScene", onMiniScene("mini.xScale = placed(mini.xScale + $2 / 100) mini.yScale = mini.xScale")},
        {"setRotationMiniScene", onMiniScene("mini.rotation = placed($2)")},
        {"editRotationMiniScene", onMiniScene("mini.rotation = placed(mini.rotation + $2)")},
        {"setAlphaMiniScene", onMiniScene("mini.alpha = brimlakeFuns.opacity(1 - $2 / 100)")},
        {"editAlphaMiniScene", onMiniScene("mini.alpha = brimlakeFuns.opacity(mini.alpha - $2 / 100)")},
        {"miniSceneHide", plain("scene.miniScenes[$1].isVisible = false")},
        {"miniSceneShow", plain("scene.miniScenes[$1].isVisible = true")},
        {"miniSceneInsertMiniScene", onMiniScene("mini:insert(scene.miniScenes[$2])")},
        {"miniSceneInsertCamera", onMiniScene("cameraGroup:insert(mini)")},
        {"miniSceneRemoveCamera", onMiniScene("notCameraGroup:insert(mini)")},
        {"insertWebInMiniScene", onMiniScene("mini:insert(scene.WebViews[$2])")},
    };
}

}  // namespace brimlake
