/*
 * Draws a colour picker from stacked gradient layers and turns marker positions into a colour by
 * arithmetic that mirrors those layers. The bar sets the hue, which is stored as the fill of the
 * bottom square; the aim's place on the square then mixes that hue with white across and with
 * black downwards. Both kinds of touch end in moveAim, which reads the hue back from the fill and
 * hands the result to the callback.
 */
#include "brimlake/uiModules/paletteAndHex.h"

#include "platform/display/shapes.h"
#include "platform/host.h"

namespace brimlake {

namespace {

constexpr double side = pickerColorSize.height;
// Flush with the picker's left edge: about -316.7 to 183.3 across and -250 to 250 down. The bar is
// centred on x = 275 and 83.3 wide, which leaves a gap of 50 between the two.
constexpr Box square{-pickerColorSize.width / 2, -side / 2, side - pickerColorSize.width / 2, side / 2};
constexpr double segmentSide = side / 6;
constexpr double barX = pickerColorSize.width / 2 - segmentSide / 2;
constexpr double markerOutline = 5;
constexpr double aimRadius = 25;
constexpr Size selectorSize{100, side / 30};
// The markers stop this far inside the edges.
constexpr double edgeInset = 1;

// Red stands at both ends, so the bar closes the colour circle. Seven stops make six segments,
// which is why segmentSide is a sixth of the height; the two must change together.
constexpr std::array<Color, 7> hues{{{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}};

Color mix(Color from, Color to, double share) {
    const auto part = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
    return {part(from.red, to.red), part(from.green, to.green), part(from.blue, to.blue)};
}

// 0 and 1 at the markers' two stops, so that pure colours, white and black are all within reach.
double shareAlong(double position, double start) {
    // With a start of -250, position -249 gives 0, 0 gives 0.5 and 249 gives 1.
    return std::clamp((position - start - edgeInset) / (side - 2 * edgeInset), 0.0, 1.0);
}

class ColorPicker {
public:
    ColorPicker(Group& group, std::function<void(Color)> callback) : group_(group), callback_(std::move(callback)) {
        hue_ = addSquare();
        hue_->setFill(hues.front());
        addSquare()->setGradient(Color::white(), Color::clear(), GradientDirection::right);
        addSquare()->setGradient(Color::clear(), Color::black(), GradientDirection::down);
        track(hue_, [this](TouchPhase phase, Point point) {
            if (phase == TouchPhase::moved) moveAim(point);
        });
        for (std::size_t i = 0; i + 1 < hues.size(); ++i) addSegment(i);

        // The markers start where the first fill puts them: the top of the bar is red, and the top
        // right of the square is pure hue. The callback is not told of this opening colour.
        aim_ = addMarker({2 * aimRadius, 2 * aimRadius}, aimRadius, {square.right, square.top});
        selector_ = addMarker(selectorSize, selectorSize.height / 3, {barX, square.top});
    }

private:
    Ref<Rect> addSquare() const {
        const auto layer = group_.add<Rect>(side, side);
        layer->setPosition(square.centre());
        return layer;
    }

    void addSegment(std::size_t index) {
        const auto segment = group_.add<Rect>(segmentSide, segmentSide);
        segment->setPosition(barX, square.top + (index + 0.5) * segmentSide);
        segment->setGradient(hues[index], hues[index + 1], GradientDirection::down);
        track(segment, [this](TouchPhase, Point point) { moveSelector(point.y); });
    }

    Ref<Rect> addMarker(Size size, double radius, Point place) const {
        const auto marker = group_.add<RoundedRect>(size.width, size.height, radius, Color::clear());
        marker->setOutline(markerOutline, Color::white());
        marker->setPosition(place);
        return marker;
    }

    // `follow` hears the press and the moves, at the nearest point in the picker that a marker may take.
    void track(const Ref<Rect>& target, std::function<void(TouchPhase, Point)> follow) {
        // Without a callback no handler is installed, so moveAim can call callback_ without
        // testing it.
        if (!callback_) return;
        target->onTouch([this, target, follow, isHeld = false](const TouchEvent& event) mutable {
            if (event.phase == TouchPhase::began) {
                host().clearKeyboardFocus();
                target->takeFocus(event);
            }
            // Moves count only after a press that began on this target. A release clears the flag
            // first, so it is not followed itself.
            isHeld = event.phase == TouchPhase::began || (isHeld && !event.isRelease());
            const Point point = group_.stageToLocal(event.position());
            // The square's limits serve the bar as well, because moveSelector uses only y and both
            // have the same height.
            const Box reach = square.grownBy(-edgeInset);
            if (isHeld)
                follow(event.phase,
                       {std::clamp(point.x, reach.left, reach.right), std::clamp(point.y, reach.top, reach.bottom)});
            return true;
        });
    }

    void moveAim(Point point) const {
        aim_->setPosition(point);
        const Color tinted = mix(Color::white(), hue_->fill(), shareAlong(point.x, square.left));
        callback_(mix(tinted, Color::black(), shareAlong(point.y, square.top)));
    }

    void moveSelector(double y) const {
        selector_->setY(y);
        const double along = shareAlong(y, square.top) * (hues.size() - 1);
        // A share of 0.25 gives along = 1.5, so the hue lies halfway from stop 1, magenta, to stop
        // 2, blue. At the very bottom along is 6, and the limit of 5 keeps stop + 1 inside the
        // array while the mix still reaches the last hue.
        const auto stop = std::min(static_cast<std::size_t>(along), hues.size() - 2);
        hue_->setFill(mix(hues[stop], hues[stop + 1], along - stop));
        // The aim stays where it is; this reports the colour that now lies under it.
        moveAim(aim_->position());
    }

    Group& group_;
    std::function<void(Color)> callback_;
    Ref<Rect> hue_;
    Ref<Rect> aim_;
    Ref<Rect> selector_;
};

}  // namespace

Ref<Group> newPickerColor(const Ref<Group>& parent, std::function<void(Color)> callback) {
    const auto group = parent->add<Group>();
    group->keep<ColorPicker>(*group, std::move(callback));
    return group;
}

}  // namespace brimlake
