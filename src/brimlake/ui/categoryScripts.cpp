/*
 * Lists the ready-made blocks of one category in an overlay and passes the pressed one's record to
 * `onPick` after closing the overlay. The rows are stacked by their own heights, so `bottom` is
 * the top edge of the next row and, after the loop, the end of the list.
 */
#include "brimlake/ui/categoryScripts.h"

#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"
#include "brimlake/uiModules/createBlock.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/pressable.h"

namespace brimlake {

void scene_categoryScripts(const std::string& categoryKey, WordId title, BlockPicked onPick) {
    const Script offered = categoriesBlocks(preparePaletteDefaults())[categoryKey];
    showOverlay("categoryScripts", [&](const Overlay& screen) {
        const TopBar bar = topBar(screen.chrome, {.title = title, .back = [screen](BackSource) { screen.close(); }});
        const Ref<ScrollView> list = scrollViewBelow(bar, screen);
        // Made after `preparePaletteDefaults`, which may write the scene's first function; names
        // gathered earlier could lack it.
        const ScriptNames names;
        double bottom = 0;
        for (const BlockRecord& record : offered) {
            const Ref<DrawnBlock> row = createBlock(record, names);
            screen.content->insert(row);
            // A row is placed by its centre: heights of 60 and 80 give centres at 30 and 100.
            row->setPosition(contentWidth / 2, bottom + row->height() / 2);
            bottom += row->height();
            const auto pick = [screen, onPick, record] {
                screen.close();
                onPick(record);
            };
            pressable(row, {.action = pick, .scroll = list});
        }
        list->setScrollLength(bottom + contentWidth / 2);
    });
}

}  // namespace brimlake
