#include "brimlake/uiModules/banner.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/engine.h"

namespace brimlake {

namespace {

constexpr double fadeInMs = 150;
constexpr double fadeOutMs = 200;
constexpr Color disabledLabel = Color::white().withAlpha(0.25);

Ref<Group> dialogParent() {
    const ScreenGroups* screen = app.currentScreen();
    return screen && screen->chrome ? screen->chrome : stage();
}

void stopTouches(DisplayObject& object) {
    object.clearTouchListeners();
    if (const auto* group = dynamic_cast<Group*>(&object)) {
        for (const auto& child : group->children()) stopTouches(*child);
    }
}

BannerButton addBannerButton(Group& row, const Wording& wording, double padding, Action action) {
    const auto group = row.add<Group>();
    const auto label = group->add<Text>(wording.text, TextStyle{.size = app.fontSize1}, colors::accent);
    const auto face = group->add<RoundedRect>(label->width() + padding, label->height() + contentWidth / 30,
                                              app.roundedRect, colors::panel);
    face->setAnchor(1, 0);
    face->toBack();
    label->setPosition(face->boundsInParent().centre());
    pressable(face, {.feedback =
                         [face](bool pressed) { face->setFill(pressed ? colors::pressedPanelButton : colors::panel); },
                     .action = std::move(action),
                     .isEnabled = [label] { return label->color() != disabledLabel; }});
    return {group, label};
}

}  // namespace

void BannerButton::setEnabled(bool enabled) const {
    label->setColor(enabled ? colors::accent : disabledLabel);
}

void Banner::setHeight(double height) const {
    panel->setHeight(height);
    body->setY((stage()->contentSize().height - height) / 2);
}

void Banner::onTapOutside(Action action) const {
    dimmer->clearTouchListeners();
    pressable(dimmer, {.action = std::move(action)});
}

BannerButtons Banner::addButtons(const Wording& confirm, Action onConfirm, const Wording& decline,
                                 Action onDecline) const {
    BannerButtons buttons{.group = body->add<Group>()};
    buttons.decline = addBannerButton(*buttons.group, decline, contentWidth / 20, std::move(onDecline));
    buttons.confirm = addBannerButton(*buttons.group, confirm, contentWidth / 10, std::move(onConfirm));
    buttons.decline.group->setX(-buttons.confirm.group->width() - contentWidth / 40);
    return buttons;
}

void Banner::close() const {
    fadeAway(root);
}

Banner openBanner(double panelWidth) {
    const auto [width, height] = stage()->contentSize();
    Banner banner{.root = dialogParent()->add<Group>()};
    banner.dimmer = banner.root->add<Rect>(width, height, colors::dimmer);
    banner.dimmer->setAnchor(0, 0);
    banner.dimmer->setCoversNativeViews(true);
    swallowTouches(banner.dimmer);

    banner.body = banner.root->add<Group>();
    banner.body->setPosition(width / 2, height / 2);
    banner.panel = banner.body->add<RoundedRect>(panelWidth, 0, app.roundedRect, colors::panel);
    banner.panel->setAnchor(0.5, 0);
    swallowTouches(banner.panel);

    // A dialog opens on a click, often on a menu that is still fading, and the second half of a double click would
    // otherwise land on the dialog: on its Cancel, or on the dimmer, which closes it.
    input().noteOpening();
    fadeIn(banner.root, {.ms = fadeInMs});
    return banner;
}

double tallestBanner() {
    return stage()->contentSize().height - contentWidth / 12;
}

void fadeIn(const Ref<DisplayObject>& object, Tween tween) {
    // Not 0, at which the object would let a quick second tap through to the screen.
    constexpr double barelyVisible = 0.001;
    object->setAlpha(barelyVisible);
    tween.alpha = 1;
    transitions().start(object, std::move(tween));
}

void fadeAway(const Ref<DisplayObject>& object) {
    stopTouches(*object);
    // What still shows of it is still in the way: a quick second click on its button must not reach what lies beneath.
    swallowTouches(object);
    transitions().start(object, {.ms = fadeOutMs, .alpha = 0, .onComplete = [object] { object->remove(); }});
}

}  // namespace brimlake
