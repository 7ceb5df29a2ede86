#include "brimlake/uiModules/roundButtons.h"

#include "brimlake/settings/colors.h"
#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/engine.h"

namespace brimlake {

namespace {

constexpr double liftAboveEdge = 75;
constexpr double haloMs = 100;
constexpr double restingHaloScale = 0.75;

double symbolSize() {
    return app.fontSize0 * 1.75;
}

// Slot 0 is the lowest.
Ref<Group> roundButton(Group& parent, int slot, Action action, std::function<bool()> isEnabled) {
    const double radius = contentWidth / 11.5, inset = contentWidth / 8;
    const auto button = parent.add<Group>();
    button->setPosition(contentWidth - inset, contentHeight - inset - liftAboveEdge - slot * inset * 1.75);
    const auto face = button->add<Circle>(radius, colors::roundButton);

    const auto halo = button->add<Circle>(radius, colors::halo);
    halo->setAlpha(0);
    halo->setScale(restingHaloScale);
    const auto feedback = [halo](bool pressed) {
        transitions().start(halo, {.ms = haloMs, .scale = pressed ? 1 : restingHaloScale, .alpha = pressed ? 1 : 0});
    };
    pressable(face, {.feedback = feedback, .action = std::move(action), .isEnabled = std::move(isEnabled)});
    return button;
}

}  // namespace

Ref<Group> addButton(const Ref<Group>& parent, Action action, std::function<bool()> isEnabled) {
    const auto button = roundButton(*parent, 0, std::move(action), std::move(isEnabled));
    button->add<Text>("+", TextStyle{.size = symbolSize()});
    return button;
}

Ref<Group> runButton(const Ref<Group>& parent, Action action, std::function<bool()> isEnabled) {
    const auto button = roundButton(*parent, 1, std::move(action), std::move(isEnabled));
    button->add<Image>(resourceFile("images/play.png"))->setSize(symbolSize(), symbolSize());
    return button;
}

}  // namespace brimlake
