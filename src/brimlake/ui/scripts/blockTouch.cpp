#include "brimlake/ui/scripts/blockTouch.h"

#include "brimlake/uiModules/pressable.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr double longPressOnBlockMs = 200;

class BlockListener {
public:
    BlockListener(DisplayObject& block, BlockTouch touch) : block_(block), touch_(std::move(touch)) {}

    void hear(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            press(event);
        } else if (isPressed_ && event.isRelease()) {
            forgetPress();
            if (event.phase == TouchPhase::ended) touch_.tapped();
        } else if (isPressed_ && event.driftedBeyond(listSlop)) {
            forgetPress();
            touch_.scroll->takeTouch(event);
        }
    }

private:
    void press(const TouchEvent& event) {
        isPressed_ = true;
        block_.takeFocus(event);
        touch_.scroll->scrollTo(touch_.scroll->offset());  // stops a glide
        if (!touch_.longPressed) return;
        longPress_ = timers().after(block_.shared_from_this(), longPressOnBlockMs, [this, event] {
            forgetPress();
            touch_.longPressed(event);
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
    block->onTouch([&listener = block->keep<BlockListener>(*block, std::move(touch))](const TouchEvent& event) {
        listener.hear(event);
        return true;
    });
}

}  // namespace brimlake
