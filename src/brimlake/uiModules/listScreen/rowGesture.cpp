/*
 * Sorts the touch on a row into a tap, a scroll or a drag with one small state machine. A press
 * starts a timer if the row may be lifted; drifting before it fires hands the touch to the scroll
 * view, while the timer firing first turns later moves into drags.
 */
#include "brimlake/uiModules/listScreen/rowGesture.h"

#include <utility>

#include "platform/engine.h"
#include "platform/widgets/scrollView.h"

namespace brimlake {
namespace {

class GestureReader {
public:
    GestureReader(DisplayObject& target, RowGesture gesture) : target_(target), gesture_(std::move(gesture)) {}

    void touch(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            press(event);
        } else if (event.isRelease()) {
            // Worked out first, because `finish` resets the state; a release other than `ended` is
            // no tap.
            const bool isTap = state_ == State::pressed && event.phase == TouchPhase::ended;
            finish();
            if (isTap) gesture_.tap();
        } else if (event.driftedBeyond(gesture_.slop)) {
            move(event);
        }
    }

private:
    enum class State { idle, pressed, dragging };

    void press(const TouchEvent& event) {
        // A press on a gliding list means "stop".
        if (gesture_.scroll->isMoving()) gesture_.scroll->scrollTo(gesture_.scroll->offset());
        state_ = State::pressed;
        target_.takeFocus(event);
        gesture_.feedback(true);
        if (!gesture_.canLift()) return;
        longPress_ = timers().after(target_.shared_from_this(), longPressOnRowMs, [this, at = event.position()] {
            state_ = State::dragging;
            gesture_.lift(at);
        });
    }

    void move(const TouchEvent& event) {
        if (state_ == State::pressed) {
            // Cancels the long press too, and leaves the state idle, so the rest of this touch
            // moves nothing here.
            finish();
            gesture_.scroll->takeTouch(event);
        } else if (state_ == State::dragging) {
            try {
                gesture_.drag(event.position());
            } catch (...) {
                // Otherwise every further move would fail, and say so, again.
                finish();
                throw;
            }
        }
    }

    // Ends any state and can be called again: the exchange lets `drop` run once per lift, so the
    // release after a failed drag does not drop the row twice.
    void finish() {
        longPress_.cancel();
        gesture_.feedback(false);
        if (std::exchange(state_, State::idle) == State::dragging) gesture_.drop();
    }

    DisplayObject& target_;
    RowGesture gesture_;
    State state_ = State::idle;
    Timer longPress_;
};

}  // namespace

void onRowGesture(const Ref<DisplayObject>& target, RowGesture gesture) {
    GestureReader& reader = target->keep<GestureReader>(*target, std::move(gesture));
    target->onTouch([&reader](const TouchEvent& event) {
        reader.touch(event);
        return true;
    });
}

}  // namespace brimlake
