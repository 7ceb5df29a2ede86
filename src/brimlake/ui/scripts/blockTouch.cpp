/*
 * Sorts a touch on a block into a tap, a lift or a scroll. A press starts a timer, and whichever
 * comes first decides: the release, a drift beyond the slop or the timer. Each of these ends the
 * press before it acts, so one touch has one outcome.
 */
#include "brimlake/ui/scripts/blockTouch.h"

#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr double longPressOnBlockMs = 200;

// Nobody with a mouse waits before dragging a thing by its handle, and the wheel is there for scrolling.
bool isMouseOnHandle(const TouchEvent& event) {
    return utils.isWin && event.xStart < contentWidth / 6;
}

class BlockListener {
public:
    BlockListener(DisplayObject& block, BlockTouch touch) : block_(block), touch_(std::move(touch)) {}

    void hear(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            press(event);
        } else if (isPressed_ && event.isRelease()) {
            forgetPress();
            // A release in another phase, such as a cancelled touch, ends the press without a tap.
            if (event.phase == TouchPhase::ended) touch_.tapped();
        } else if (isPressed_ && event.driftedBeyond(listSlop)) {
            forgetPress();
            // A mouse drag that starts on the handle lifts at once; other drags go to the scroll
            // view, which takes over the touch.
            if (touch_.lifted && isMouseOnHandle(event)) return touch_.lifted(event);
            touch_.scroll->takeTouch(event);
        }
    }

private:
    void press(const TouchEvent& event) {
        isPressed_ = true;
        block_.takeFocus(event);
        touch_.scroll->scrollTo(touch_.scroll->offset());  // stops a glide
        if (!touch_.lifted) return;
        // The event is copied, so lifted() gets the touch as it began. With 200 ms, a release
        // after 150 is a tap; after 250 the block is already lifted and the release finds no
        // press.
        longPress_ = timers().after(block_.shared_from_this(), longPressOnBlockMs, [this, event] {
            forgetPress();
            touch_.lifted(event);
        });
    }

    void forgetPress() {
        isPressed_ = false;
        longPress_.cancel();
    }

    DisplayObject& block_;
    BlockTouch touch_;
    Timer longPress_;
    bool isPressed_ = false;
};

}  // namespace

void listenToBlock(const Ref<DisplayObject>& block, BlockTouch touch) {
    // The block keeps the listener, so the callback needs just a plain reference to it.
    block->onTouch([&listener = block->keep<BlockListener>(*block, std::move(touch))](const TouchEvent& event) {
        listener.hear(event);
        return true;
    });
}

}  // namespace brimlake
