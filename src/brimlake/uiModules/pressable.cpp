/*
 * Turns the touches on a target into a press that shows feedback, may give way to a scroll view
 * and may run an action. The tracker follows one touch by its id, and an empty id means that moves
 * and releases are ignored until the next press. The target's touch handler holds the tracker, so
 * the state lasts from one event to the next.
 */
#include "brimlake/uiModules/pressable.h"

#include "platform/widgets/scrollView.h"

namespace brimlake {

namespace {

class PressTracker {
public:
    PressTracker(DisplayObject& target, Press press) : target_(target), press_(std::move(press)) {}

    void handle(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) return begin(event);
        if (touch_ != event.id) return;
        if (event.isRelease()) return end(event);
        if (!hasDrifted(event)) return;
        showPressed(false);
        // Once the touch is let go, its release no longer reaches end, so the action cannot run.
        // Otherwise it is still followed, and coming back over the target can act.
        if (press_.scroll || press_.disarms) touch_.reset();
        if (press_.scroll) press_.scroll->takeTouch(event);
    }

private:
    void begin(const TouchEvent& event) {
        // A press on a gliding list means "stop".
        if (press_.scroll && press_.scroll->isMoving()) press_.scroll->scrollTo(press_.scroll->offset());
        target_.takeFocus(event);
        touch_.reset();
        // Leaving the id empty here makes the release of a disabled press pass without effect. The
        // question is asked again at the release, as the answer may have changed.
        if (!isEnabled()) return;
        touch_ = event.id;
        showPressed(true);
    }

    // A touch is cancelled when the window loses the focus, and nobody means to delete something by that.
    void end(const TouchEvent& event) {
        touch_.reset();
        showPressed(false);
        const bool isOnTarget =
            press_.scroll || !hasDrifted(event) || target_.boundsOnStage().contains(event.position());
        // The action runs last, after the id and the pressed look are cleared, so one that opens
        // another screen leaves no press behind.
        if (event.phase == TouchPhase::ended && isOnTarget && target_.isShown() && isEnabled() && press_.action)
            press_.action();
    }

    bool isEnabled() const { return !press_.isEnabled || press_.isEnabled(); }

    bool hasDrifted(const TouchEvent& event) const {
        return press_.onlyVerticalDrift ? std::abs(event.y - event.yStart) > press_.slop
                                        : event.driftedBeyond(press_.slop);
    }

    void showPressed(bool pressed) {
        if (pressed == isPressed_) return;
        isPressed_ = pressed;
        if (press_.feedback) press_.feedback(pressed);
    }

    DisplayObject& target_;
    Press press_;
    std::optional<int> touch_;
    bool isPressed_ = false;
};

}  // namespace

void pressable(const Ref<DisplayObject>& target, Press press) {
    target->onTouch([tracker = std::make_shared<PressTracker>(*target, std::move(press))](const TouchEvent& event) {
        tracker->handle(event);
        return true;
    });
}

void swallowTouches(const Ref<DisplayObject>& target) {
    pressable(target, {});
}

}  // namespace brimlake
