/*
 * Shows the block categories as a column of tiles in an overlay and opens `scene_categoryScripts`
 * for the tile that is pressed. The list of blocks then lies over this one, so a pick closes the
 * block list first, then this list, and only then reaches the caller's `onPick`. The back button
 * closes this overlay without calling `onPick`.
 */
#include "brimlake/ui/categoriesScripts.h"

#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"
#include "brimlake/ui/categoryScripts.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/pressable.h"
#include "words/palette.h"

namespace brimlake {
namespace {

// The last column of a two-row block picture.
constexpr Box tileColumn{108, 0, 109, 142};
// Each tile covers the clear strip that its picture keeps for the joint.
constexpr double tileOverlap = 1.0625;

Ref<Group> addTile(Group& list, const BlockCategory& category, std::size_t position) {
    const double height = contentWidth / 5;
    const auto tile = list.add<Group>();
    // The rows are closer together than they are high. With a contentWidth of 720 a tile is 144
    // high, the first two centres are at about 67.8 and 203.3, and so each tile covers about 8.5
    // of its neighbour.
    tile->setY(height * (position + 0.5) / tileOverlap);

    const auto band = tile->add<Image>(resourceFile(std::string("blocks/block_") + category.colour + "_2.png"));
    band->setFrame(tileColumn);
    band->setSize(contentWidth, height);
    band->setAnchor(0, 0.5);
    if (position == 0) band->setDesaturation(1);

    const auto title = tile->add<Text>(app.words[category.title], TextStyle{.size = app.fontSize0 * 1.25});
    title->setAnchor(0, 0.5);
    title->setX(contentWidth / 22);
    title->setAlpha(0.75);
    return tile;
}

}  // namespace

void scene_categoriesScripts(BlockPicked onPick) {
    showOverlay("categoriesScripts", [&](const Overlay& screen) {
        const TopBar bar =
            topBar(screen.chrome, {.title = Word::blockCategories, .back = [screen](BackSource) { screen.close(); }});
        const Ref<ScrollView> list = scrollViewBelow(bar, screen);
        // Holds copies of `screen` and `onPick`, because a pick comes after this function has
        // returned.
        const BlockPicked closeAndPick = [screen, onPick](const BlockRecord& record) {
            screen.close();
            onPick(record);
        };
        std::size_t position = 0;
        for (const BlockCategory& category : blockCategories()) {
            const auto open = [category, closeAndPick] {
                scene_categoryScripts(category.key, category.title, closeAndPick);
            };
            pressable(addTile(*screen.content, category, position++), {.action = open, .scroll = list});
        }
        // The extra half width leaves empty room below the last tile.
        list->setScrollLength(screen.content->height() + contentWidth / 2);
    });
}

}  // namespace brimlake
