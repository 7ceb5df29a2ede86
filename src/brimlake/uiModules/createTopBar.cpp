/*
 * Draws a screen's top bar, shortens titles to its width and fits a scroll view below it. `topBar`
 * reads the stage's width once, places its parts from that and replaces the global Back handler
 * with the screen's own. The width test for titles uses the bar's own title style, so the two
 * agree on font size and room. `scrollViewBelow` needs the finished bar, whose height gives the
 * view its offset.
 */
#include "brimlake/uiModules/createTopBar.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/core/utf8.h"
#include "platform/engine.h"

namespace brimlake {

namespace {

constexpr double haloMs = 100;
constexpr double restingHaloScale = 0.75;

TextStyle titleStyle() {
    return {.size = app.fontSize1, .width = contentWidth / 1.4, .height = app.fontSize0 * 1.1};
}

bool fitsTheBar(const std::string& title) {
    // Measured without a width limit, to get the title's length on a single line.
    return measureText(title, {.size = titleStyle().size}).size.width <= titleStyle().width;
}

Ref<Image> addIcon(Group& group, const std::string& picture, double side, Point place, double haloRadius,
                   Action action) {
    const auto icon = group.add<Image>(resourceFile(picture));
    icon->setSize(side, side);
    icon->setPosition(place);

    const auto halo = group.add<Circle>(haloRadius, colors::halo);
    halo->setAlpha(0);
    halo->setScale(restingHaloScale);
    const auto feedback = [icon, halo](bool pressed) {
        // Read at each press and release, since the icon may have moved after the halo was made.
        halo->setPosition(icon->position());
        transitions().start(halo, {.ms = haloMs, .scale = pressed ? 1 : restingHaloScale, .alpha = pressed ? 1 : 0});
    };
    pressable(icon, {.feedback = feedback, .action = std::move(action)});
    return icon;
}

}  // namespace

TopBar topBar(const Ref<Group>& group, TopBarOptions options) {
    const double frameWidth = stage()->contentSize().width;
    const double height = contentWidth / 6.5;
    const double backSide = height / 1.5;
    const double menuSide = backSide / 1.75;
    // With contentWidth 650 and a stage 690 wide, the bar is 100 high, back is at x = 45, menu
    // mirrors it at 645 and check is near 550.
    const Point back{frameWidth / 2 - frameWidth / 2.3, height / 2};
    const Point menu{frameWidth - back.x, back.y};
    const Point check{menu.x - 2.5 * menuSide, menu.y};

    TopBar parts;
    parts.bar = group->add<Rect>(frameWidth, height, colors::topBar);
    parts.bar->setPosition(frameWidth / 2, height / 2);
    swallowTouches(parts.bar);

    // Copies the action, because `options.back` is moved into `funBack` at the end.
    parts.backIcon = addIcon(*group, "images/back.png", backSide, back, backSide / 2, [action = options.back] {
        if (action) action(BackSource::icon);
    });
    parts.title = group->add<Text>(options.title.text, titleStyle());
    parts.title->setAnchor(0, 0.5);
    parts.title->setPosition(back.x + backSide, back.y);
    parts.menuIcon = addIcon(*group, "images/menu.png", menuSide, menu, backSide / 2, options.menu);
    parts.menuIcon->setVisible(options.menu != nullptr);
    parts.checkIcon = addIcon(*group, "images/check.png", menuSide, check, backSide / 2, options.check);
    parts.checkIcon->setVisible(false);

    funBack = std::move(options.back);
    return parts;
}

std::string titleKeepingEnd(const std::string& first, const std::string& kept) {
    if (first.empty() || fitsTheBar(first + kept)) return first + kept;
    // Counts characters, not bytes, so a cut never splits one. Spaces before the cut go too: "My
    // game" cut to 3 gives "My…".
    const auto shortened = [&](std::size_t characters) {
        std::string start(utf8::substring(first, 0, characters));
        while (!start.empty() && start.back() == ' ') start.pop_back();
        return start + "…" + kept;
    };
    // The most characters that fit, found by halving: a name may be long, and each try lays the title out.
    std::size_t fitting = 0;
    // `tooMany` starts at the full length, which has just failed the test. If 6 of 10 characters
    // fit, the tries are 5, 7 and 6. Zero is taken to fit without a try, so a `kept` too long for
    // the bar still comes back whole, after the ellipsis.
    for (std::size_t tooMany = utf8::length(first); tooMany - fitting > 1;) {
        const std::size_t middle = (fitting + tooMany) / 2;
        (fitsTheBar(shortened(middle)) ? fitting : tooMany) = middle;
    }
    return shortened(fitting);
}

Ref<ScrollView> scrollViewBelow(const TopBar& bar, const Screen& screen, const ScrollOptions& options) {
    const auto [width, height] = stage()->contentSize();
    const auto view = screen.chrome->add<ScrollView>(width, height - bar.height(), options);
    view->setY(bar.height());
    view->content()->insert(screen.content);
    return view;
}

}  // namespace brimlake
