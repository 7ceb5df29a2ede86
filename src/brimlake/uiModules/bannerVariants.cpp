/*
 * Builds a dialog with a tappable row for each item and reports which one was chosen. The list's
 * full height is worked out first, the panel takes that height up to the screen's limit, and the
 * rows go into a scroll view inside it. The handlers of the rows and of the dimmer come from one
 * helper, which closes the dialog before it calls back.
 */
#include "brimlake/uiModules/bannerVariants.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/banner.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/widgets/scrollView.h"

namespace brimlake {

namespace {

void addRow(const Ref<ScrollView>& list, const std::string& item, Size size, double top, Action choose) {
    const auto row = list->content()->add<Rect>(size.width, size.height, colors::panel);
    row->setPosition(size.width / 2, top + size.height / 2);
    // With a row 0.862 of contentWidth wide, the text gets 0.724, which leaves 0.069 free on
    // either side.
    const TextStyle oneLine{.size = app.fontSize1, .width = 2 * size.width - contentWidth, .height = app.fontSize0};
    list->content()->add<Text>(item, oneLine)->setPosition(row->position());
    pressable(row,
              {.feedback = [row](bool pressed) { row->setFill(pressed ? colors::pressedPanelRow : colors::panel); },
               .action = std::move(choose),
               .scroll = list});
}

}  // namespace

void newVatiants(const std::vector<std::string>& items, std::function<void(std::optional<std::size_t>)> callback) {
    const Size row{contentWidth / 1.16, contentWidth / 8};
    const double margin = contentWidth / 50;
    const Banner banner = openBanner(row.width);
    // The references last only as long as this function, so the handlers it returns, which run
    // later, hold copies of the banner and the callback.
    const auto answer = [&](std::optional<std::size_t> choice) {
        return [banner, callback, choice] {
            banner.close();
            if (callback) callback(choice);
        };
    };
    const double listHeight = row.height * items.size();
    banner.setHeight(std::min(listHeight + 2 * margin, tallestBanner()));
    banner.onTapOutside(answer(std::nullopt));

    const auto list = banner.body->add<ScrollView>(row.width, banner.panel->height() - 2 * margin);
    list->setPosition(-row.width / 2, margin);
    list->setScrollLength(listHeight);
    for (std::size_t i = 0; i < items.size(); ++i) addRow(list, items[i], row, row.height * i, answer(i));
}

}  // namespace brimlake
