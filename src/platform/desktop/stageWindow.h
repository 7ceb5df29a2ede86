// The application's one window: it shows the stage, letterboxed, and is the parent of every native view.
#pragma once

#include <QOpenGLWidget>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/stageInput.h"
#include "platform/render/drawList.h"

namespace brimlake {

class NativeSlot;
class Renderer;

class StageWindow : public QOpenGLWidget {
public:
    // The shape in which the window opens.
    static constexpr Size aspect{9, 16};

    StageWindow(const std::string& title, std::function<void()> onClose);
    ~StageWindow() override;

    // Flattens the stage as it is now and starts drawing it; it is on the screen once the toolkit has repainted.
    void showStage();
    Point toStage(QPointF position) const;

    void setFullScreen(bool fullScreen);

    // A control that the application itself has focused, such as a dialog's, keeps the keyboard through a stray click:
    // otherwise the next Backspace would leave the screen.
    void giveKeyboardTo(QWidget* control);
    void touchTakesKeyboard();

    // Shows the stage again where a native view has just been.
    void uncover(const QRect& area);

    // The widgets of the native views lie over one another as the views were drawn. One that rests is woken by a
    // press on its place, and the press then goes to it.
    void addSlot(NativeSlot* slot);
    void removeSlot(NativeSlot* slot);
    bool hasRestingSlotAt(QPoint position) const { return restingSlotAt(position) != nullptr; }

    long drawnFrames() const { return drawnFrames_; }
    // How many times the stage has been flattened, and which of those pictures the window showed last.
    long picturesMade() const { return picturesMade_; }
    long pictureOnScreen() const { return pictureOnScreen_; }
    int drawCallsOfLastFrame() const { return drawCalls_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab is a key like any other.
    bool focusNextPrevChild(bool) override { return false; }
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    QSize pixelSize() const { return size() * devicePixelRatio(); }
    NativeSlot* restingSlotAt(QPoint position) const;
    void watchPresses();
    void arrangeSlots();
    void drawNow();
    void releaseRenderer();

    std::function<void()> onClose_;
    StageInput input_{*this};
    DrawList frame_;
    std::unique_ptr<Renderer> renderer_;
    QWidget* clearSheet_ = new QWidget(this);
    QPointer<QWidget> keyboardKeeper_;
    QPointer<QWindow> watchedWindow_;
    std::vector<NativeSlot*> slots_;       // as their views were last drawn, the topmost last
    std::vector<QWidget*> stacking_;       // the slots' frames as they now lie, the topmost last
    std::optional<QRect> normalGeometry_;  // while it fills a screen that has no window manager
    long drawnFrames_ = 0;
    long picturesMade_ = 0;
    long pictureOnScreen_ = 0;
    int drawCalls_ = 0;
    bool isDrawn_ = false;  // the framebuffer holds `frame_`
};

}  // namespace brimlake
