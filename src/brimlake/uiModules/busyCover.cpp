/*
 * Lays a dimmer, a ring and a caption over a screen's chrome and swaps the global Back handler for
 * one that does nothing. The returned action undoes both, and takes the cover's removal as the
 * sign that there is nothing left to undo. Archive work gets the same cover through a small
 * adapter that supplies the caption.
 */
#include "brimlake/uiModules/busyCover.h"

#include <numbers>
#include <utility>

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/engine.h"
#include "platform/host.h"

namespace brimlake {
namespace {

constexpr int dotCount = 12;
constexpr double stepMs = 80;

// The dots fade around the ring, and the ring turns one dot a step, so the brightest one seems to run round.
void addRing(Group& parent, Point centre) {
    const auto ring = parent.add<Group>();
    ring->setPosition(centre);
    const double radius = contentWidth / 14;
    for (int dot = 0; dot < dotCount; ++dot) {
        const double angle = 2 * std::numbers::pi * dot / dotCount;
        const auto circle = ring->add<Circle>(contentWidth / 110, colors::accent);
        circle->setPosition(radius * std::sin(angle), -radius * std::cos(angle));
        // Runs evenly from 0.15 at dot 0 to 1 at dot 11, so the brightest dot stands next to the
        // faintest.
        circle->setAlpha(0.15 + 0.85 * dot / (dotCount - 1));
    }
    // A step is 30 degrees, so twelve steps, or 960 ms, make a full turn.
    timers().every(ring, stepMs, [ring] { ring->setRotation(ring->rotation() + 360.0 / dotCount); });
}

}  // namespace

Action coverWhileBusy(const Screen& screen, const Wording& caption) {
    if (screen.chrome->isRemoved()) return [] {};
    const auto [width, height] = stage()->contentSize();
    const auto cover = screen.chrome->add<Group>();
    const auto dimmer = cover->add<Rect>(width, height, colors::dimmer);
    dimmer->setAnchor(0, 0);
    dimmer->setCoversNativeViews(true);
    swallowTouches(dimmer);

    addRing(*cover, {width / 2, height / 2});
    const auto label =
        cover->add<Text>(caption.text, TextStyle{.size = app.fontSize1, .width = width / 1.2, .align = Align::center});
    label->setPosition(width / 2, height / 2 + contentWidth / 7);

    host().clearKeyboardFocus();
    BackAction back = std::exchange(funBack, [](BackSource) {});
    return [screen, cover, back = std::move(back)] {
        if (cover->isRemoved()) return;
        cover->remove();
        // Once the screen has gone, funBack may belong to another one, so the saved handler is
        // dropped.
        if (!screen.chrome->isRemoved()) funBack = back;
    };
}

funsP::ShowBusy busyCover(const Screen& screen) {
    return [screen](WordId doing) { return coverWhileBusy(screen, doing); };
}

}  // namespace brimlake
