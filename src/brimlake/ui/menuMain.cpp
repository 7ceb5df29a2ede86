// The main menu: the first screen of the editor.
#include "brimlake/modules/names.h"
#include "brimlake/modules/notices.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/settings/colors.h"
#include "brimlake/ui/helpLinks.h"
#include "brimlake/ui/openProject.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/core/utf8.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

constexpr double entryGap = 5;
constexpr double secondLineRoom = 100;
// With a second line the label moves up by this much and the second line sits as far below the
// middle.
constexpr double secondLineOffset = 20;
constexpr double iconSize = 128;
constexpr double iconX = 79;
constexpr double labelX = 158;
constexpr double labelSize = 35;
constexpr double secondLineSize = 30;
constexpr double scrollSlop = 10;

struct MenuEntry {
    WordId label;
    const char* icon;
    Action action;
    // An empty string still counts as a second line and makes the entry tall; only a missing value
    // gives the low one. The first menu entry has one even when there is no last project.
    std::optional<std::string> secondLine;
};

// The limit is in bytes, not letters. A contentWidth of 720 allows 36 bytes, which is 36 Latin
// letters but only 18 Cyrillic ones, and the dots come on top of that.
std::string shortened(const std::string& name) {
    const auto mostBytes = static_cast<std::size_t>(contentWidth / 20);
    return name.size() > mostBytes ? std::string(utf8::prefixWithin(name, mostBytes)) + "..." : name;
}

void addShadowedText(Group& entry, const std::string& text, const TextStyle& style, Color color, double y) {
    constexpr double shadowDrop = 2;
    // The shadow is added first, so that the coloured text is drawn over it.
    for (const bool isShadow : {true, false}) {
        const auto layer = entry.add<Text>(text, style, isShadow ? Color::black().withAlpha(0.4) : color);
        layer->setAnchor(0, 0.5);
        layer->setPosition(labelX, isShadow ? y + shadowDrop : y);
    }
}

// Answers the entry's height.
double addEntry(const Ref<ScrollView>& scroll, Group& parent, double top, const MenuEntry& entry) {
    // With a contentWidth of 720 an entry is 216 high, or 316 with a second line.
    const double height = 0.3 * contentWidth + (entry.secondLine ? secondLineRoom : 0);
    const auto group = parent.add<Group>();
    // The group stands at the entry's middle, so the parts inside it take 0 as their vertical
    // centre.
    group->setY(top + height / 2);

    const auto ground = group->add<Image>(resourceFile("images/menubutton.jpg"));
    ground->setSize(contentWidth, height);
    ground->setX(CENTER_X);
    const auto icon = group->add<Image>(resourceFile(entry.icon));
    icon->setSize(iconSize, iconSize);
    icon->setX(iconX);
    const auto arrow = group->add<Image>(resourceFile("images/arrow.png"));
    arrow->setSize(arrow->width() / 4, arrow->height() / 4);
    arrow->setAnchor(1, 0.5);
    arrow->setX(contentWidth);

    addShadowedText(*group, app.words[entry.label], {.size = labelSize}, colors::accent,
                    entry.secondLine ? -secondLineOffset : 0);
    if (entry.secondLine) {
        // Runs from the label's left edge to the arrow, whose width has already been cut to a
        // quarter by now, and is one line high: 30 * 1.15 = 34.5.
        const TextStyle clearOfArrow{
            .size = secondLineSize, .width = contentWidth - arrow->width() - labelX, .height = secondLineSize * 1.15};
        addShadowedText(*group, *entry.secondLine, clearOfArrow, Color::white(), secondLineOffset);
    }

    // Plain pointers, so that the callback does not itself hold the two pictures; they belong to
    // the same group.
    const auto dim = [ground = ground.get(), arrow = arrow.get()](bool pressed) {
        ground->setAlpha(pressed ? 0.5 : 1);
        arrow->setAlpha(pressed ? 0.5 : 1);
    };
    pressable(
        ground,
        {.feedback = dim, .action = entry.action, .scroll = scroll, .slop = scrollSlop, .onlyVerticalDrift = true});
    return height;
}

void continueProject(const Screen& screen, const std::optional<LastProject>& last) {
    // `scenes` is also empty when there is no last project or it has no name. Past the check
    // below, `last` therefore holds a project and may be read.
    const auto scenes = last && !last->name.empty() ? funsP::readScenes(last->id) : std::vector<SceneEntry>();
    if (scenes.empty()) {
        funsP::showRefusal(app.words[Word::nothingToContinue]);
    } else {
        screen.leaveTo([&] { openScene(last->id, last->name, scenes.front()); });
    }
}

}  // namespace

void scene_menu() {
    const Screen screen = registerScreen("menu");
    const TopBar bar = topBar(screen.chrome, {.title = "Brimlake", .menu = [] {}});
    bar.backIcon->setFile(resourceFile("sprites/icon.png"));
    const auto scroll = scrollViewBelow(bar, screen);

    // Read once, when the menu is built. The entry's text and its action both use this copy.
    const std::optional<LastProject> last = funsP::readLastProject();
    const MenuEntry entries[] = {
        {Word::continueProject, "images/continue.png", [screen, last] { continueProject(screen, last); },
         last ? shortened(onOneLine(last->name)) : ""},
        {Word::myProjects, "images/programs.png", [screen] { screen.leaveTo(scene_projects); }},
        {Word::communityChat, "images/teleg.png", [] { openHelpLink(chatLink); }},
        {Word::tutorials, "images/tutorials.png", [] { openHelpLink(tutorialsLink); }},
        {Word::appSettings, "images/setting.png", [] {}},
    };
    double top = entryGap;
    // `top` is the upper edge of the next entry. With a contentWidth of 720 the first starts at 5
    // and is 316 high, so the second starts at 326.
    for (const MenuEntry& entry : entries) top += addEntry(scroll, *screen.content, top, entry) + entryGap;
    scroll->setScrollLength(top);
}

}  // namespace brimlake
