/*
 * Lets the toolkit process events in the middle of a long delivery, and watches as an
 * application-wide filter for a Back or Backspace press.
 */
#include "platform/desktop/backWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/desktop/deliveries.h"

namespace brimlake {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A game that is merely slow gets its keys in the usual way.
constexpr auto patience = 500ms;
constexpr auto betweenLooks = 50ms;

}  // namespace

bool BackWatch::wasPressed() {
    if (busyTime() < patience) return false;
    if (Clock::now() - lastLook_ >= betweenLooks) {
        // Without the hold, deliver() would dispatch these events at once, inside the work that is
        // still running.
        const DeliveryHold hold;
        QCoreApplication::instance()->installEventFilter(this);
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(this);
        lastLook_ = Clock::now();
    }
    // True only for a press younger than the current delivery, so one from an earlier delivery
    // does not count.
    return Clock::now() - lastPress_ < busyTime();
}

bool BackWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Backspace && key != Qt::Key_Back) return false;
    lastPress_ = Clock::now();
    return true;
}

}  // namespace brimlake
