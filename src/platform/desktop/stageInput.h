// Turns the window's mouse, touch, wheel and key events into the engine's input.
#pragma once

#include <QObject>
#include <map>
#include <string>

#include "platform/input/events.h"

class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace brimlake {

class StageWindow;

class StageInput {
public:
    explicit StageInput(StageWindow& window) : window_(window) {}

    // Answers true when the event was input for the stage.
    bool handle(QEvent& event);

private:
    void mouseButton(const QMouseEvent& event, TouchPhase phase);
    void mouseMoved(const QMouseEvent& event);
    void touched(QTouchEvent& event);
    void wheel(const QWheelEvent& event);
    void keyPressed(const QKeyEvent& event);
    void keyReleased(const QKeyEvent& event);
    void lostKeyboard();
    void finger(TouchPhase phase, int id, QPointF position);

    StageWindow& window_;
    // By the keyboard's own code: a key goes up under the name with which it went down.
    std::map<unsigned, std::string> keysDown_;
};

}  // namespace brimlake
