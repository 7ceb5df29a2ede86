#include "brimlake/uiModules/dropDownMenu.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/banner.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/engine.h"

namespace brimlake {

namespace {

constexpr double openingMs = 150;
constexpr double openingScale = 0.3;
constexpr double rippleMs = 150;
constexpr double restingRippleScale = 0.25;
constexpr double pressedRippleScale = 1.1;

double itemHeight() {
    return contentWidth / 7;
}

double screenMargin() {
    return contentWidth - contentWidth / 1.02;
}

// The place of the labels, which stays where it is in a menu that has to be wider than usual.
struct ItemLook {
    double width;
    double indent;

    double labelWidth() const { return width - 1.5 * indent; }
};

// As wide as the longest label needs, with as much room after it as before it, within `room`. A label that is
// longer still wraps onto more lines.
ItemLook lookFor(const std::vector<MenuItem>& items, double usualWidth, double room) {
    const double indent = usualWidth / 11;
    double widest = 0;
    for (const MenuItem& item : items) {
        widest = std::max(widest, measureText(item.label.text, {.size = app.fontSize1}).size.width);
    }
    return {std::clamp(widest + 2 * indent, usualWidth, std::max(usualWidth, room)), indent};
}

// Answers the item's height.
double addItem(Group& menu, const std::string& text, const ItemLook& look, double top, Action choose) {
    const auto label = std::make_shared<Text>(text, TextStyle{.size = app.fontSize1, .width = look.labelWidth()});
    const double oneLine = measureText("x", {.size = app.fontSize1}).size.height;
    const double height = std::max(itemHeight(), label->height() - oneLine + itemHeight());

    const auto item = menu.add<Container>(look.width, height);
    item->setPosition(-look.width / 2, top + height / 2);
    item->add<Rect>(look.width, height, colors::menu);

    const auto ripple = item->add<Circle>(look.width / 2, colors::halo);
    ripple->setAlpha(0);
    ripple->setScale(restingRippleScale);
    item->insert(label);
    label->setX(look.indent / 4);

    const auto feedback = [ripple](bool pressed) {
        transitions().start(
            ripple,
            {.ms = rippleMs, .scale = pressed ? pressedRippleScale : restingRippleScale, .alpha = pressed ? 1 : 0});
    };
    pressable(item, {.feedback = feedback, .action = std::move(choose)});
    return height;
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
    menu->setCoversNativeViews(true);
    const ItemLook look = lookFor(items, width, topRight.x - screenMargin());
    double height = 0;
    for (MenuItem& item : items)
        height += addItem(*menu, item.label.text, look, height, closeThen(std::move(item.action)));
    const double lowestTop = stage()->contentSize().height - height;
    menu->setPosition(topRight.x, std::max(std::min(topRight.y, lowestTop), 0.0));
    menu->setScale(openingScale);
    fadeIn(menu, {.ms = openingMs, .easing = Easing::outQuad, .scale = 1});
    // A menu opens over its icon, and the second click of a double click on the icon would choose whichever item has
    // come to lie there, and that may be one that deletes.
    input().noteOpening();
}

}  // namespace

void openTopBarMenu(const Ref<Group>& parent, std::vector<MenuItem> items, Action onClosed) {
    const Point corner{stage()->contentSize().width - screenMargin(), screenMargin()};
    openMenu(parent, corner, contentWidth / 1.5, std::move(items), std::move(onClosed));
}

void openRowMenu(const Ref<Group>& parent, double top, std::vector<MenuItem> items, Action onClosed) {
    openMenu(parent, {stage()->contentSize().width, top}, contentWidth / 1.8, std::move(items), std::move(onClosed));
}

Ref<DisplayObject> addTouchCatcher(const Ref<Group>& parent, Action onTap) {
    const auto [width, height] = stage()->contentSize();
    const auto catcher = parent->add<Rect>(width, height, Color::clear());
    catcher->setAnchor(0, 0);
    pressable(catcher, {.action = std::move(onTap)});
    return catcher;
}

}  // namespace brimlake
