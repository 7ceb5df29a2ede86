// Turns the window's mouse, touch, wheel and key events into the engine's input.
#pragma once

#include <QObject>
#include <QPointF>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/input/events.h"

class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace brimlake {

class StageWindow;

// Tells the second tap of a double tap on a touch screen, with the toolkit's interval and distance for one.
class TapJudge {
public:
    // `isAlone`: no other finger is on the screen.
    bool isSecondTap(std::uint64_t ms, QPointF position, bool isAlone);

private:
    struct Tap {
        std::uint64_t ms;
        QPointF position;
    };
    std::optional<Tap> first_;
};

class StageInput {
public:
    explicit StageInput(StageWindow& window) : window_(window) {}

    // Answers true when the event was input for the stage.
    bool handle(QEvent& event);

private:
    void mouseButton(const QMouseEvent& event, TouchPhase phase);
    void mouseDoubleClicked(const QMouseEvent& event);
    void mouseMoved(const QMouseEvent& event);
    void touched(QTouchEvent& event);
    void wheel(const QWheelEvent& event);
    void keyPressed(const QKeyEvent& event);
    void keyReleased(const QKeyEvent& event);
    void lostKeyboard();
    void finger(TouchPhase phase, int id, QPointF position);
    void secondClick(int id, QPointF position);

    StageWindow& window_;
    TapJudge taps_;
    // By the keyboard's own code: a key goes up under the name with which it went down.
    std::map<unsigned, std::string> keysDown_;
};

}  // namespace brimlake
