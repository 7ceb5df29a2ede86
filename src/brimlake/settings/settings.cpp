/*
 * Sets up the shared globals from the running engine and answers which screen is on show.
 */
#include "brimlake/settings/settings.h"

#include "brimlake/settings/colors.h"
#include "platform/engine.h"
#include "platform/host.h"

namespace brimlake {

const ScreenGroups* App::currentScreen() const {
    const auto found = scenes.find(scene);
    if (found == scenes.end()) return nullptr;
    const ScreenGroups& groups = found->second;
    // The chrome decides when there is one. A screen whose group was removed counts as gone, even
    // while its entry is still registered.
    const Ref<Group>& root = groups.chrome ? groups.chrome : groups.content;
    return root && !root->isRemoved() ? &groups : nullptr;
}

void setFontSizes(App& target, double width) {
    target.fontSizeBlock = std::min(width / 15, 32.5);
    target.fontSize1 = std::min(width / 20, 32.5);
    target.fontSize2 = std::min(width / 24, 25.0);
    // This and the radius follow fontSize1, so they come after it. A width of 360 gives 24, 18 and
    // 15 above, then 20.25 and 2.25.
    target.fontSize0 = target.fontSize1 * 1.125;
    target.roundedRect = target.fontSize1 / 8;
}

void loadSettings() {
    // The words are moved into the new value before it replaces the old one; all else, registered
    // screens included, returns to its defaults.
    app = App{.words = std::move(app.words)};
    const SystemInfo system = host().system();
    utils = {.isWin = !system.isAndroid, .isSim = system.isSimulator};

    contentWidth = stage()->contentSize().width;
    contentHeight = stage()->contentSize().height;
    CENTER_X = contentWidth / 2;
    CENTER_Y = contentHeight / 2;
    setFontSizes(app, contentWidth);

    stage()->setBackground(colors::background);
    host().setStatusBar(StatusBar::standard);
}

}  // namespace brimlake
