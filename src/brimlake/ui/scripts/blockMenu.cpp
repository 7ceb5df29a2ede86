/*
 * Shows a menu for a block in a banner: a preview on top and a row for each item below. Each
 * helper answers the height it took up, which gives the next row its top and finally the banner
 * its size.
 */
#include "brimlake/ui/scripts/blockMenu.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/banner.h"
#include "brimlake/uiModules/pressable.h"

namespace brimlake {
namespace {

// The panel is as wide as a block at this scale.
constexpr double menuScale = 1 / 1.1;

// Answers its height.
double addPreview(Group& body, const Ref<DrawnBlock>& block) {
    const double fullHeight = block->height() * menuScale;
    const auto box = body.add<Container>(contentWidth * menuScale, std::min(fullHeight, contentHeight / 5));
    box->setAnchor(0.5, 0);
    box->insert(block);
    // Placed by its full height, so a block taller than the box is lined up at the top and runs
    // over at the bottom.
    block->setScale(menuScale);
    block->setPosition(0, fullHeight / 2);
    return box->height();
}

// Answers its height.
double addRow(const Banner& banner, double top, const MenuItem& item) {
    const auto row = banner.body->add<Rect>(contentWidth * menuScale, contentWidth / 8, colors::panel);
    row->setY(top + row->height() / 2);
    const auto feedback = [&row = *row](bool pressed) {
        row.setFill(pressed ? colors::pressedPanelRow : colors::panel);
    };
    // The banner closes before the action runs, so the menu is not left in the way of what the
    // action opens.
    pressable(row, {.feedback = feedback, .action = [banner, action = item.action] {
                        banner.close();
                        action();
                    }});

    const auto label = banner.body->add<Text>(item.label.text, TextStyle{.size = app.fontSize1 * menuScale});
    label->setAnchor(0, 0.5);
    label->setPosition(-row->width() / 2.3, row->y());
    return row->height();
}

}  // namespace

void openBlockMenu(const Ref<DrawnBlock>& preview, const std::vector<MenuItem>& items) {
    const Banner banner = openBanner(contentWidth * menuScale);
    banner.onTapOutside([banner] { banner.close(); });
    double height = addPreview(*banner.body, preview);
    for (const MenuItem& item : items) height += addRow(banner, height, item);
    // With a contentWidth of 320, a preview of 80 and three rows of 40 make 200, plus 8 of margin.
    banner.setHeight(height + contentWidth / 40);
}

}  // namespace brimlake
