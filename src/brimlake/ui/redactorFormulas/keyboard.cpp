/*
 * Lays out rows of keys and runs a key's action on press, repeating it for keys marked isSpam.
 * Each key has one timer, which first waits out the delay and then drives the repeats until
 * release cancels it.
 */
#include "brimlake/ui/redactorFormulas/keyboard.h"

#include "brimlake/settings/colors.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr double repeatDelayMs = 450;
constexpr double repeatPeriodMs = 50;
constexpr double pressedAlpha = 0.75;
constexpr Color lightKey{colors::row.red + 0.05f, colors::row.green + 0.05f, colors::row.blue + 0.05f};

class KeyCap : public Rect {
public:
    KeyCap(Size size, Color fill, FormulaKey key) : Rect(size.width, size.height, fill), key_(std::move(key)) {
        setOutline(contentWidth / 200, colors::background);
        onTouch([this](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::began) press(touch);
            if (touch.isRelease()) letGo();
            return true;
        });
    }

private:
    void press(const TouchEvent& touch) {
        takeFocus(touch);
        setAlpha(pressedAlpha);
        // A new press drops a timer still left from an earlier one, so that two repeats never run
        // for one key.
        repeat_.cancel();
        if (key_.isSpam) repeat_ = timers().after(shared_from_this(), repeatDelayMs, [this] { startRepeating(); });
        key_.functional();
    }

    void startRepeating() {
        // The periodic timer takes the place of the delay in repeat_, so letGo can cancel either.
        // A held key acts at 0 ms, again at 450 ms, and then every 50 ms.
        repeat_ = timers().every(shared_from_this(), repeatPeriodMs, key_.functional);
        key_.functional();
    }

    void letGo() {
        repeat_.cancel();
        setAlpha(1);
    }

    FormulaKey key_;
    Timer repeat_;
};

}  // namespace

void addKeyboard(Group& parent, const Box& area, const std::vector<KeyRow>& rows) {
    double top = area.top;
    for (const KeyRow& row : rows) {
        const Size size{area.width() / row.keys.size(), area.height() / rows.size()};
        // In an area 400 wide, a row of four keys has centres 50, 150, 250 and 350 from the left
        // edge.
        Point centre{area.left + size.width / 2, top + size.height / 2};
        for (const FormulaKey& key : row.keys) {
            parent.add<KeyCap>(size, row.opensLists ? colors::row : lightKey, key)->setPosition(centre);
            parent.add<Text>(key.label.text, TextStyle{.size = app.fontSize1})->setPosition(centre);
            centre.x += size.width;
        }
        top += size.height;
    }
}

}  // namespace brimlake
