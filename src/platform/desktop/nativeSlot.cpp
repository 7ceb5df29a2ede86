#include "platform/desktop/nativeSlot.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>

#include "platform/desktop/deliveries.h"
#include "platform/desktop/stageWindow.h"

namespace brimlake {
namespace {

// A hidden widget cannot have the keyboard, so one that is not on show waits outside the window instead.
constexpr QRect outOfSight(-2, -2, 1, 1);
// A game may ask for any size and place, and a widget's pixels are real memory.
constexpr double longestSide = 8192;

// Clips its child, and stops what the child passes up.
class Frame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) parentWidget()->setFocus();
    }
    void keyReleaseEvent(QKeyEvent*) override {}
    void mousePressEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
};

QRect toWidgetPixels(const Box& box, double density) {
    const auto whole = [density](double value) { return qRound(qBound(-longestSide, value / density, longestSide)); };
    return QRect(QPoint(whole(box.left), whole(box.top)), QPoint(whole(box.right) - 1, whole(box.bottom) - 1));
}

}  // namespace

NativeSlot::NativeSlot(StageWindow& window, QWidget* widget, Rest rest, std::function<void()> shown)
    : window_(window), frame_(new Frame(&window)), widget_(widget), shown_(std::move(shown)), rest_(rest) {
    widget_->setParent(frame_);
    frame_->setGeometry(outOfSight);
    frame_->show();
    window_.addSlot(this);
}

NativeSlot::~NativeSlot() {
    if (!frame_) return;
    window_.removeSlot(this);
    hide();
    frame_->hide();
    frame_->deleteLater();
}

// Only the stage's drawing places a slot, right after it has drawn the likeness of one at rest.
void NativeSlot::place(const std::optional<NativePlacement>& placement) {
    area_ = QRect();
    if (placement) {
        const double density = window_.devicePixelRatio();
        widgetBox_ = toWidgetPixels(placement->box, density);
        area_ = widgetBox_ & toWidgetPixels(placement->clip, density);
        alpha_ = placement->alpha;
        scale_ = placement->pixelsPerUnit / density;
        layer_ = placement->layer;
        if (!area_.isEmpty()) widget_->setGeometry(widgetBox_.translated(-area_.topLeft()));
    }
    if (area_.isEmpty()) return hide();
    if (isAwake()) return show();
    moveFrame(outOfSight);
}

void NativeSlot::focus() {
    window_.giveKeyboardTo(widget_);
}

void NativeSlot::wake() {
    change([this] { isWoken_ = true; });
}

void NativeSlot::rest() {
    change([this] { isWoken_ = false; });
}

// A widget that wakes shows at once, over its likeness. One that goes to rest waits until the stage has drawn its
// likeness, so that the field never goes missing for a frame.
void NativeSlot::settle(bool liesOverAWidget) {
    if (!isAwake()) moveFrame(outOfSight);
    change([&] { liesOverAWidget_ = liesOverAWidget; });
}

void NativeSlot::change(const std::function<void()>& step) {
    const bool wasAwake = isAwake();
    step();
    if (isAwake() == wasAwake) return;
    redrawStage();
    if (!isAwake()) return;
    if (!area_.isEmpty()) show();
    if (shown_) shown_();
}

void NativeSlot::show() {
    moveFrame(area_);
    setOpacity(alpha_);
}

void NativeSlot::moveFrame(const QRect& area) {
    if (area != frame_->geometry()) window_.uncover(frame_->geometry());
    frame_->setGeometry(area);
}

void NativeSlot::hide() {
    moveFrame(outOfSight);
    if (frame_->isAncestorOf(window_.focusWidget())) window_.setFocus();
}

// The effect draws through an extra picture, so it is there only while it is needed.
void NativeSlot::setOpacity(double alpha) {
    if (alpha >= 1) return frame_->setGraphicsEffect(nullptr);
    if (!frame_->graphicsEffect()) frame_->setGraphicsEffect(new QGraphicsOpacityEffect);
    static_cast<QGraphicsOpacityEffect*>(frame_->graphicsEffect())->setOpacity(alpha);
}

// The stage's likeness of a resting widget is drawn, or no longer, from the next frame on.
void NativeSlot::redrawStage() {
    deliver([] { displayChanged = true; });
}

}  // namespace brimlake
