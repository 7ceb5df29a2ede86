/*
 * Builds round buttons in numbered slots up the right edge and works out how much empty room a
 * list needs to scroll clear of them. Each button comes from roundButton, which lays a halo over a
 * circular face and makes the face pressable; the public functions then add a symbol to the
 * returned group. Radius and spacing are fractions of contentWidth, so they grow together.
 */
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

double radius() {
    return contentWidth / 11.5;
}

double symbolSize() {
    return app.fontSize0 * 1.75;
}

double slotInset() {
    return contentWidth / 8;
}

// Up the right edge; slot 0 is the lowest.
Point slotPosition(int slot) {
    const double inset = slotInset();
    // With a contentWidth of 800 the inset is 100: slot 0 is centred at x = 700, 175 above the
    // bottom, and slot 1 lies 350 above it.
    return {contentWidth - inset, contentHeight - inset - liftAboveEdge - slot * inset * 1.75};
}

Ref<Group> roundButton(Group& parent, int slot, Action action, std::function<bool()> isEnabled) {
    const auto button = parent.add<Group>();
    button->setPosition(slotPosition(slot));
    const auto face = button->add<Circle>(radius(), colors::roundButton);

    const auto halo = button->add<Circle>(radius(), colors::halo);
    // At rest the halo is invisible and shrunk, the same state that the feedback returns it to on
    // release.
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

double roomForRoundButtons() {
    // Has to be raised if a button is ever given a higher slot, or lists will end beneath it.
    constexpr int highestSlot = 1;
    const double reach = contentHeight - slotPosition(highestSlot).y + radius();
    // Clear of the highest button by as much as the buttons stand in from the side, and never less than the room that
    // lists have always had after their end.
    return std::max(contentWidth / 1.5, reach + slotInset());
}

Ref<Group> pageButton(const Ref<Group>& parent, PageTurn turn, Action action) {
    // A triangle looks centred only when it stands a little towards its tip.
    constexpr double nudge = 5;
    const int side = turn == PageTurn::forward ? 1 : -1;
    // An empty isEnabled counts as enabled.
    const auto button = roundButton(*parent, 0, std::move(action), {});
    // Mirrors the slot to the left side: at a width of 800, x = 700 becomes 100.
    if (turn == PageTurn::back) button->setX(contentWidth - button->x());
    const auto triangle = button->add<Image>(resourceFile("images/triangle.png"));
    triangle->setScale(contentWidth / 2500);
    triangle->setRotation(90 * side);
    triangle->setX(nudge * side);
    return button;
}

}  // namespace brimlake
