/*
 * Builds a sideways scrolling row of framed pictures and reports a newly chosen one. A cell's
 * index ties its frame to its handlers, and chosen_ decides which frame stays lit. When the row is
 * wider than the screen, a timer slides it once to show that there is more, unless the user has
 * already touched or scrolled it.
 */
#include "brimlake/ui/redactorHitbox/imageStrip.h"

#include <utility>

#include "brimlake/settings/colors.h"
#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr Color chosenFrame = Color::hex(0xF1DBAB);
constexpr double frameWidth = 3;
constexpr double hintMs = 500;

void addFadingEnds(Group& parent, double top, double side) {
    // The background colour at zero alpha keeps its hue, so the fade does not pass through another
    // colour.
    const Color clear = colors::background.withAlpha(0);
    for (const bool isLeft : {true, false}) {
        const auto end = parent.add<Rect>(side, side);
        end->setGradient(isLeft ? colors::background : clear, isLeft ? clear : colors::background,
                         GradientDirection::right);
        end->setPosition(isLeft ? side / 2 : contentWidth - side / 2, top + side / 2);
    }
}

}  // namespace

ImageStrip::ImageStrip(Group& parent, double top, const std::vector<Picture>& pictures,
                       std::function<void(const Picture&)> onChosen)
    : scroll_(parent.add<ScrollView>(contentWidth, contentWidth / 4,
                                     ScrollOptions{.axis = ScrollAxis::horizontal, .scrollBar = false})),
      onChosen_(std::move(onChosen)) {
    scroll_->setPosition(0, top);
    addFadingEnds(parent, top, scroll_->height());
    for (const Picture& picture : pictures) addCell(picture);
    // Needs at least one picture, as it reads the last frame. With a contentWidth of 880 the
    // centres are at 160, 360, 560 and so on; four pictures end at 760 + 176 - 10 = 926, which is
    // wider than the screen and starts the hint.
    const double length = frames_.back()->x() + contentWidth / 5 - contentWidth / 88;
    scroll_->setScrollLength(std::max(contentWidth, length));
    if (length > contentWidth) timers().after(scroll_, hintMs, [this] { hintAtMore(); });
}

void ImageStrip::addCell(const Picture& picture) {
    const std::size_t index = frames_.size();
    const double side = contentWidth / 4.8;
    const auto frame = frames_.emplace_back(scroll_->content()->add<Rect>(side, side, Color::clear()));
    frame->setPosition(contentWidth / 5.5 + index * contentWidth / 4.4, scroll_->height() / 2);
    // chosen_ starts at 0, so this lights the first frame although it passes false.
    highlight(index, false);

    const auto image = scroll_->content()->add<Image>(picture);
    // The longer side fills the cell and the proportions stay: for a side of 100, a picture of 200
    // by 100 becomes 100 by 50.
    image->setScale(side / std::max(image->width(), image->height()));
    image->setPosition(frame->position());

    const auto showPressed = [this, index](bool pressed) {
        wasTouched_ = true;
        // A press stops a hint that is under way, so the row does not slide beneath the finger.
        transitions().cancel(*scroll_->content());
        highlight(index, pressed);
    };
    const auto choose = [this, index, picture] {
        if (index == chosen_) return;
        // The exchange sets chosen_ before highlight runs; otherwise the old frame would still
        // count as chosen and stay lit.
        highlight(std::exchange(chosen_, index), false);
        highlight(index, true);
        onChosen_(picture);
    };
    pressable(frame, {.feedback = showPressed, .action = choose, .scroll = scroll_});
}

void ImageStrip::highlight(std::size_t index, bool isLit) {
    frames_[index]->setOutline(frameWidth, isLit || index == chosen_ ? chosenFrame : colors::accent);
}

void ImageStrip::hintAtMore() {
    if (wasTouched_ || scroll_->offset() != 0) return;
    const auto slide = [this](double offset, Action then) {
        transitions().start(scroll_->content(),
                            {.ms = hintMs, .easing = Easing::inOutQuad, .x = offset, .onComplete = std::move(then)});
    };
    // A short strip is carried past its end, and comes back to it.
    const double hint = -contentWidth * 3 / 8;
    // With a contentWidth of 880 the hint goes to -330. A row 926 long ends at 880 - 926 = -46 and
    // slides back there; one of 2126 ends at -1246, so it rests at -330. The callback copies what
    // it needs, as this function has returned by then.
    slide(hint, [=, end = scroll_->width() - scroll_->scrollLength()] { slide(std::max(hint, end), {}); });
}

}  // namespace brimlake
