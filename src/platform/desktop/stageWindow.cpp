#include "platform/desktop/stageWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QWindow>
#include <ranges>

#include "platform/desktop/deliveries.h"
#include "platform/desktop/nativeSlot.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/windowManager.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr int titleBarAllowance = 40;
constexpr QSize smallestWindow(180, 180);

// As tall as fits, in whole multiples of the aspect so that no bar shows.
QRect openingGeometry(const QRect& desktop) {
    constexpr Size aspect = StageWindow::aspect;
    const QRect room = desktop.adjusted(0, titleBarAllowance, 0, 0);
    const int multiple = static_cast<int>(std::min(room.width() / aspect.width, room.height() / aspect.height));
    QRect geometry(QPoint(), QSizeF(aspect.width, aspect.height).toSize() * multiple);
    geometry.moveCenter(room.center());
    return geometry;
}

QIcon applicationIcon() {
    const std::string_view bytes = findResource("images/brimlake.png").value_or("");
    return QPixmap::fromImage(QImage::fromData(QByteArrayView(bytes.data(), std::ssize(bytes))));
}

}  // namespace

StageWindow::StageWindow(const std::string& title, std::function<void()> onClose) : onClose_(std::move(onClose)) {
    setWindowTitle(QString::fromStdString(title));
    setWindowIcon(applicationIcon());
    setMinimumSize(smallestWindow);
    setGeometry(openingGeometry(screen()->availableGeometry()));
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The renderer clears every frame itself; the toolkit need not do it first.
    setUpdateBehavior(PartialUpdate);
    frame_.background = Color::black();
    clearSheet_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocus();
}

StageWindow::~StageWindow() {
    if (context()) context()->disconnect(this);
    releaseRenderer();
}

void StageWindow::showStage() {
    deliver([this] {
        // Moving a native view can move the keyboard focus, whose listeners must not change the tree being drawn.
        const DeliveryHold hold;
        frame_.width = pixelSize().width();
        frame_.height = pixelSize().height();
        stage()->drawFrame(frame_);
        arrangeSlots();
        ++picturesMade_;
        drawNow();
        update();
    });
}

// The picture goes to the window's framebuffer at once and the rasteriser is set to work on it, so that this thread
// is free until the toolkit composes the window. Before the window is first shown, its first repaint draws it.
void StageWindow::drawNow() {
    isDrawn_ = false;
    if (!renderer_) return;
    makeCurrent();
    drawCalls_ = renderer_->draw(frame_, pixelSize());
    context()->functions()->glFlush();
    doneCurrent();
    isDrawn_ = true;
}

// The toolkit keeps the widgets in a picture of their own above the stage, and updating the stage leaves that as it
// is. Updating a widget that draws nothing clears it.
void StageWindow::uncover(const QRect& area) {
    clearSheet_->setGeometry(rect());
    clearSheet_->update(area);
}

Point StageWindow::toStage(QPointF position) const {
    const QSizeF pixels = pixelSize();
    const Point pixel = Point{position.x(), position.y()} * devicePixelRatio();
    return stage()->letterbox({pixels.width(), pixels.height()}).inverse().map(pixel);
}

void StageWindow::setFullScreen(bool fullScreen) {
    if (hasWindowManager()) {
        setWindowState(windowState().setFlag(Qt::WindowFullScreen, fullScreen));
    } else if (fullScreen && !normalGeometry_) {
        normalGeometry_ = geometry();
        setGeometry(screen()->geometry());
    } else if (!fullScreen && normalGeometry_) {
        setGeometry(*std::exchange(normalGeometry_, {}));
    }
}

void StageWindow::giveKeyboardTo(QWidget* control) {
    keyboardKeeper_ = control;
    control->setFocus();
}

void StageWindow::touchTakesKeyboard() {
    if (!isActiveWindow()) activateWindow();
    if (focusWidget() != keyboardKeeper_) setFocus();
}

bool StageWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) watchPresses();
    return input_.handle(*event) || QOpenGLWidget::event(event);
}

// A press reaches the window before the window finds the widget under it, so a resting widget that wakes here gets
// the press, and the double click, drag and release that follow, as if it had been there all along.
void StageWindow::watchPresses() {
    if (windowHandle() == watchedWindow_) return;
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = windowHandle();
    if (watchedWindow_) watchedWindow_->installEventFilter(this);
}

bool StageWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (NativeSlot* slot = childAt(position) ? nullptr : restingSlotAt(position)) slot->wake();
    }
    return QOpenGLWidget::eventFilter(watched, event);
}

// A frame comes on top of the others, and the memory of one that goes may serve another: either way they are stacked
// afresh.
void StageWindow::addSlot(NativeSlot* slot) {
    slots_.push_back(slot);
    stacking_.clear();
}

void StageWindow::removeSlot(NativeSlot* slot) {
    std::erase(slots_, slot);
    stacking_.clear();
}

NativeSlot* StageWindow::restingSlotAt(QPoint position) const {
    const auto found = std::ranges::find_if(slots_ | std::views::reverse,
                                            [&](const NativeSlot* slot) { return slot->area().contains(position); });
    return found == slots_.rend() || (*found)->isAwake() ? nullptr : *found;
}

// The slots' frames are stacked as their views were drawn; and a resting widget that lies over an awake one stays
// awake too, as the stage cannot draw it over that.
void StageWindow::arrangeSlots() {
    std::ranges::stable_sort(slots_, {}, &NativeSlot::layer);
    std::vector<QWidget*> stacking;
    for (const NativeSlot* slot : slots_) stacking.push_back(slot->frame());
    if (stacking != stacking_) {
        for (std::size_t i = stacking.size(); i-- > 1;) stacking[i - 1]->stackUnder(stacking[i]);
        stacking_ = std::move(stacking);
    }
    std::vector<QRect> awake;
    for (NativeSlot* slot : slots_) {
        const bool liesOverAWidget =
            std::ranges::any_of(awake, [&](const QRect& area) { return area.intersects(slot->area()); });
        slot->settle(liesOverAWidget);
        if (slot->isAwake() && !slot->area().isEmpty()) awake.push_back(slot->area());
    }
}

// The window stays until the application has wound down.
void StageWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    onClose_();
}

void StageWindow::initializeGL() {
    isDrawn_ = false;
    renderer_ = std::make_unique<Renderer>();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &StageWindow::releaseRenderer);
}

void StageWindow::releaseRenderer() {
    makeCurrent();
    renderer_.reset();
    doneCurrent();
}

// The toolkit has made the framebuffer anew.
void StageWindow::resizeGL(int, int) {
    isDrawn_ = false;
    displayChanged = true;
}

// The framebuffer keeps what was drawn into it, so a repaint of the same picture need not draw it again.
void StageWindow::paintGL() {
    // Also true after a move to a monitor of another density, where the framebuffer is made anew too.
    if (QSize(frame_.width, frame_.height) != pixelSize()) {
        displayChanged = true;
        isDrawn_ = false;
    }
    if (!std::exchange(isDrawn_, true)) drawCalls_ = renderer_->draw(frame_, pixelSize());
    pictureOnScreen_ = picturesMade_;
    ++drawnFrames_;
}

}  // namespace brimlake
