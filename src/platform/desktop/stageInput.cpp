/*
 * Sorts window events by type and passes them to the engine's input through deliver, with
 * positions mapped to the stage inside the delivered call. The mouse acts as one finger beside
 * those of the touch screen, and both end in the same calls for a touch or a second click. Two
 * things are remembered between events: the tap that may begin a double tap, and the keys that are
 * down, so that each press gets one release.
 */
#include "platform/desktop/stageInput.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

#include "platform/desktop/deliveries.h"
#include "platform/desktop/keyNames.h"
#include "platform/desktop/stageWindow.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr int mouseFinger = 1;
// Touch points are numbered from here, so point 0 becomes finger 2 and cannot be mistaken for the
// mouse.
constexpr int firstRealFinger = 2;
constexpr double unitsPerWheelNotch = 120;

void sendKey(KeyPhase phase, const std::string& name) {
    deliver([event = KeyEvent{phase, name}] { input().key(event); });
}

unsigned codeOf(const QKeyEvent& event) {
    // The scan code is zero where the platform gives none; the toolkit's key code then stands in.
    return event.nativeScanCode() ? event.nativeScanCode() : static_cast<unsigned>(event.key());
}

}  // namespace

bool TapJudge::isSecondTap(std::uint64_t ms, QPointF position, bool isAlone) {
    const QStyleHints& hints = *QGuiApplication::styleHints();
    // With an interval of 400 ms, lone presses at 0, 200, 300 and 450 ms in one place answer
    // false, true, false, true. A press beside another finger answers false and also forgets the
    // first tap.
    const bool isSecond = isAlone && first_ && ms - first_->ms < std::uint64_t(hints.mouseDoubleClickInterval()) &&
                          (position - first_->position).manhattanLength() <= hints.touchDoubleTapDistance();
    // As with clicks, a third tap is the first of the next pair.
    first_.reset();
    if (isAlone && !isSecond) first_ = Tap{ms, position};
    return isSecond;
}

bool StageInput::handle(QEvent& event) {
    event.accept();
    switch (event.type()) {
        case QEvent::MouseButtonPress: mouseButton(static_cast<QMouseEvent&>(event), TouchPhase::began); break;
        case QEvent::MouseButtonDblClick: mouseDoubleClicked(static_cast<QMouseEvent&>(event)); break;
        case QEvent::MouseButtonRelease: mouseButton(static_cast<QMouseEvent&>(event), TouchPhase::ended); break;
        case QEvent::MouseMove: mouseMoved(static_cast<QMouseEvent&>(event)); break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: touched(static_cast<QTouchEvent&>(event)); break;
        case QEvent::Wheel: wheel(static_cast<QWheelEvent&>(event)); break;
        case QEvent::KeyPress: keyPressed(static_cast<QKeyEvent&>(event)); break;
        case QEvent::KeyRelease: keyReleased(static_cast<QKeyEvent&>(event)); break;
        case QEvent::FocusOut: lostKeyboard(); break;
        case QEvent::TouchCancel:
        // The answer is false so that the window's base class handles these events too.
        case QEvent::WindowDeactivate: deliver([] { input().releaseAll(); }); return false;
        default: return false;
    }
    return true;
}

void StageInput::finger(TouchPhase phase, int id, QPointF position) {
    // Only the start of a touch may move the keyboard focus; drags and releases leave it alone.
    if (phase == TouchPhase::began) window_.touchTakesKeyboard();
    deliver([this, phase, id, position] { input().touch(phase, id, window_.toStage(position)); });
}

void StageInput::secondClick(int id, QPointF position) {
    window_.touchTakesKeyboard();
    deliver([this, id, position] { input().secondClick(id, window_.toStage(position)); });
}

// The toolkit sends it in place of the second press of a double click.
void StageInput::mouseDoubleClicked(const QMouseEvent& event) {
    // Another button's double click counts as a plain press, so a quick second press of the back
    // button still sends its key.
    if (event.button() != Qt::LeftButton) return mouseButton(event, TouchPhase::began);
    secondClick(mouseFinger, event.position());
}

void StageInput::mouseButton(const QMouseEvent& event, TouchPhase phase) {
    if (event.button() == Qt::LeftButton) finger(phase, mouseFinger, event.position());
    if (event.button() == Qt::BackButton)
        sendKey(phase == TouchPhase::began ? KeyPhase::down : KeyPhase::up, keys::back);
}

void StageInput::mouseMoved(const QMouseEvent& event) {
    deliver([this, position = event.position()] { input().mouseMoved(window_.toStage(position)); });
    // The pointer's move is sent with or without a button; the finger moves only while the left
    // button holds it down.
    if (event.buttons().testFlag(Qt::LeftButton)) finger(TouchPhase::moved, mouseFinger, event.position());
}

void StageInput::touched(QTouchEvent& event) {
    // A touch that nobody accepts becomes a mouse click, which is what a native view and a touchpad need.
    const bool onScreen = event.deviceType() == QInputDevice::DeviceType::TouchScreen;
    const QPoint first = event.point(0).position().toPoint();
    if (event.type() == QEvent::TouchBegin &&
        (!onScreen || window_.childAt(first) || window_.hasRestingSlotAt(first))) {
        // The caller still gets true from handle, so it is the event's ignored flag that tells the
        // toolkit to make a click of it.
        return event.ignore();
    }
    for (const QEventPoint& point : event.points()) {
        const int id = firstRealFinger + point.id();
        if (point.state() == QEventPoint::Pressed) {
            // A further finger arrives in a TouchUpdate, so its press is not alone and breaks off
            // a double tap.
            const bool isAlone = event.type() == QEvent::TouchBegin && event.pointCount() == 1;
            if (taps_.isSecondTap(event.timestamp(), point.position(), isAlone)) {
                secondClick(id, point.position());
            } else {
                finger(TouchPhase::began, id, point.position());
            }
        }
        if (point.state() == QEventPoint::Updated) finger(TouchPhase::moved, id, point.position());
        if (point.state() == QEventPoint::Released) finger(TouchPhase::ended, id, point.position());
    }
}

void StageInput::wheel(const QWheelEvent& event) {
    // The horizontal turn counts only when there is no vertical one.
    const int turn = event.angleDelta().y() ? event.angleDelta().y() : event.angleDelta().x();
    // The constant is a double, so the part of a notch that a fine wheel reports is not rounded
    // away.
    const double distance = unitsPerWheelNotch * turn / int{QWheelEvent::DefaultDeltasPerStep};
    deliver([this, position = event.position(), distance] { input().wheel(window_.toStage(position), distance); });
}

void StageInput::keyPressed(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return;
    const std::string name = keyName(event);
    // A code already in the map is not inserted again, so a repeated press sends nothing.
    if (keysDown_.emplace(codeOf(event), name).second) sendKey(KeyPhase::down, name);
}

void StageInput::keyReleased(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return;
    // A key whose press was not recorded here yields an empty node, and no release is sent.
    if (const auto key = keysDown_.extract(codeOf(event))) sendKey(KeyPhase::up, key.mapped());
}

// The releases will go to whoever has the keyboard now.
void StageInput::lostKeyboard() {
    // The map is emptied before the releases go out, so a release that still arrives later finds
    // no key and is not sent twice.
    for (const auto& [code, name] : std::exchange(keysDown_, {})) sendKey(KeyPhase::up, name);
}

}  // namespace brimlake
