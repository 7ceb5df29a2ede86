/*
 * Captures the game's group on white and stores it as a PNG under the scene's icon file, cropped
 * to the first visible child unless the whole screen is asked for.
 */
#include "brimlake/gameAndBlocks/scenePicture.h"

#include "brimlake/modules/projectPaths.h"
#include "platform/engine.h"
#include "platform/storage/disk.h"

namespace brimlake {
namespace {

Box shownPart(const Group& game, const Box& screen) {
    const auto shown = std::ranges::find_if(game.children(), &DisplayObject::isVisible);
    const Box part = shown == game.children().end() ? screen : (*shown)->boundsOnStage().intersected(screen);
    // A part under one unit wide or high falls back to the whole screen, so no sliver is captured.
    return part.width() >= 1 && part.height() >= 1 ? part : screen;
}

}  // namespace

void saveScenePicture(const Group& game, const std::string& scenePath, bool wholeScreen) {
    const Size size = stage()->contentSize();
    const Box screen{0, 0, size.width, size.height};
    const Bitmap picture = stage()->capture(game, wholeScreen ? screen : shownPart(game, screen), Color::white());
    disk::replaceFile(absolutePath(documentFile(funsP::iconFile(scenePath))), encodePng(picture), disk::Flush::later);
}

}  // namespace brimlake
