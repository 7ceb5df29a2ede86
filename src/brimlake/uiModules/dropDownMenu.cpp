#include "brimlake/uiModules/dropDownMenu.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/banner.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/engine.h"

namespace brimlake {

namespace {

constexpr double openingMs = 150;
constexpr double openingScale = 0.3;
constexpr double doubleClickMs = 500;
constexpr double rippleMs = 150;
constexpr double restingRippleScale = 0.25;
constexpr double pressedRippleScale = 1.1;

double itemHeight() {
    return contentWidth / 7;
}

double screenMargin() {
    return contentWidth - contentWidth / 1.02;
}

void addItem(Group& menu, const std::string& text, double width, double top, Action choose) {
    const auto item = menu.add<Container>(width, itemHeight());
    item->setPosition(-width / 2, top + itemHeight() / 2);
    item->add<Rect>(width, itemHeight(), colors::menu);

    const auto ripple = item->add<Circle>(width / 2, colors::halo);
    ripple->setAlpha(0);
    ripple->setScale(restingRippleScale);
    const double indent = width / 11;
    item->add<Text>(text, TextStyle{.size = app.fontSize1, .width = width - 1.5 * indent, .height = app.fontSize0})
        ->setX(indent / 4);

    const auto feedback = [ripple](bool pressed) {
        transitions().start(
            ripple,
            {.ms = rippleMs, .scale = pressed ? pressedRippleScale : restingRippleScale, .alpha = pressed ? 1 : 0});
    };
    pressable(item, {.feedback = feedback, .action = std::move(choose)});
}

void openMenu(const Ref<Group>& parent, Point topRight, double width, std::vector<MenuItem> items, Action onClosed) {
    const auto root = parent->add<Group>();
    const auto closeThen = [&](Action action) {
        return [root, onClosed, action] {
            fadeAway(root);
            if (onClosed) onClosed();
            if (action) action();
        };
    };
    addTouchCatcher(root, closeThen({}));

    const auto menu = root->add<Group>();
    const double lowestTop = stage()->contentSize().height - itemHeight() * items.size();
    menu->setPosition(topRight.x, std::max(std::min(topRight.y, lowestTop), 0.0));
    menu->setCoversNativeViews(true);
    for (std::size_t i = 0; i < items.size(); ++i) {
        addItem(*menu, items[i].label.text, width, itemHeight() * i, closeThen(std::move(items[i].action)));
    }
    menu->setScale(openingScale);
    fadeIn(menu, {.ms = openingMs, .easing = Easing::outQuad, .scale = 1});
}

}  // namespace

void openTopBarMenu(const Ref<Group>& parent, std::vector<MenuItem> items, Action onClosed) {
    const Point corner{stage()->contentSize().width - screenMargin(), screenMargin()};
    openMenu(parent, corner, contentWidth / 1.5, std::move(items), std::move(onClosed));
}

void openRowMenu(const Ref<Group>& parent, double top, std::vector<MenuItem> items, Action onClosed) {
    openMenu(parent, {stage()->contentSize().width, top}, contentWidth / 1.8, std::move(items), std::move(onClosed));
}

void absorbSecondClick(const DisplayObject& opener) {
    const Box place = opener.boundsOnStage();
    const auto shield = stage()->add<Rect>(place.width(), place.height(), Color::clear());
    shield->setPosition(place.centre());
    swallowTouches(shield);
    timers().after(shield, doubleClickMs, [shield] { shield->remove(); });
}

Ref<DisplayObject> addTouchCatcher(const Ref<Group>& parent, Action onTap) {
    const auto [width, height] = stage()->contentSize();
    const auto catcher = parent->add<Rect>(width, height, Color::clear());
    catcher->setAnchor(0, 0);
    pressable(catcher, {.action = std::move(onTap)});
    return catcher;
}

}  // namespace brimlake
