#include "platform/desktop/desktopTextControl.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/desktop/deliveries.h"
#include "platform/desktop/linePlace.h"
#include "platform/desktop/nativeSlot.h"
#include "platform/desktop/stageWindow.h"
#include "platform/desktop/textEditors.h"
#include "platform/render/toolkitFont.h"

namespace brimlake {
namespace {

constexpr double largestFontPixels = 1000;
constexpr double padding = 6;
constexpr Color selectionGround = Color::rgb(171, 219, 241);

QColor toQColor(Color color) {
    const auto within = [](float component) { return qBound(0.f, component, 1.f); };
    return QColor::fromRgbF(within(color.red), within(color.green), within(color.blue), within(color.alpha));
}

QPalette paletteFor(const TextInputLook& look) {
    QPalette palette;
    palette.setColor(QPalette::Text, toQColor(look.color));
    palette.setColor(QPalette::PlaceholderText, toQColor(look.color.withAlpha(look.color.alpha * placeholderOpacity)));
    palette.setColor(QPalette::Base, look.hasBackground ? Qt::white : Qt::transparent);
    palette.setColor(QPalette::Highlight, toQColor(selectionGround));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// The application counts characters; the toolkit counts an emoji as two.
std::size_t charactersBefore(const QString& text, std::size_t units) {
    return text.left(static_cast<qsizetype>(units)).toUcs4().size();
}

int unitsBefore(const QString& text, std::size_t characters) {
    int units = 0;
    for (; characters > 0 && units < text.size(); --characters) units += text[units].isHighSurrogate() ? 2 : 1;
    return std::min<int>(units, text.size());
}

class DesktopTextControl : public QObject, public TextControl {
public:
    DesktopTextControl(StageWindow& window, Lines lines, Listener listener)
        : window_(window),
          lines_(lines),
          listener_(std::make_shared<Listener>(std::move(listener))),
          editor_(newTextEditor(lines, {.changed =
                                            [self = QPointer(this)] {
                                                if (self) self->noteChange();
                                            },
                                        .pressed =
                                            [self = QPointer(this)] {
                                                if (self) self->notePress();
                                            }})),
          // A text box is seldom left unchanged by a game and hard to draw alike, so only a line rests.
          slot_(window, editor_->widget(),
                lines == Lines::single ? NativeSlot::Rest::whenAsked : NativeSlot::Rest::never, [this] { catchUp(); }) {
        editor_->widget()->setFocusPolicy(Qt::ClickFocus);
        editor_->widget()->installEventFilter(this);
    }

    ~DesktopTextControl() override {
        listener_.reset();
        editor_->widget()->removeEventFilter(this);
    }

    void place(const std::optional<NativePlacement>& placement) override {
        slot_.place(placement);
        editor_->setPadding(qRound(qBound(0.0, padding * slot_.scale(), largestFontPixels)));
        applyFont();
    }

    void setLook(const TextInputLook& look) override {
        look_ = look;
        editor_->setBehaviour(look);
        editor_->widget()->setPalette(paletteFor(look));
        applyFont();
    }

    std::string text() const override { return textOnShow().toStdString(); }

    // Nobody sees a resting widget, so its text waits until it wakes: laying it out is most of what a new text costs.
    void setText(const std::string& text) override {
        waitingText_ = QString::fromStdString(text);
        // Setting the same text again would move the cursor from under the user.
        if (waitingText_ == editor_->text()) waitingText_.reset();
        if (slot_.isAwake()) catchUp();
    }

    Selection selection() const override {
        // A new text puts the cursor at its end.
        if (waitingText_) {
            const std::size_t end = waitingText_->toUcs4().size();
            return {end, end};
        }
        const Selection units = editor_->selection();
        return {charactersBefore(editor_->text(), units.start), charactersBefore(editor_->text(), units.end)};
    }

    void setSelection(Selection selection) override {
        catchUp();
        editor_->select(unitsBefore(editor_->text(), selection.start), unitsBefore(editor_->text(), selection.end));
    }

    void focus() override { slot_.focus(); }

    bool isShownByHost() const override { return slot_.isAwake(); }

    std::optional<RestingLine> restingLine() const override {
        if (slot_.isAwake()) return {};
        const std::optional<LinePlace> line = editor_->linePlace(waitingText_);
        if (!line) return {};
        const double density = window_.devicePixelRatio();
        const QFont& font = editor_->widget()->font();
        if (!drawnLine_ || drawnLine_->place != *line || drawnLine_->font != font || drawnLine_->density != density)
            drawnLine_ = DrawnLine{*line, font, density, glyphsOf(*line, font, density)};
        const QPointF corner = slot_.widgetBox().topLeft();
        const auto inFrame = [&](const Box& box) {
            return Box{(box.left + corner.x()) * density, (box.top + corner.y()) * density,
                       (box.right + corner.x()) * density, (box.bottom + corner.y()) * density};
        };
        const QSize size = slot_.widgetBox().size();
        return RestingLine{.ground = inFrame({0, 0, 1.0 * size.width(), 1.0 * size.height()}),
                           .glyphs = drawnLine_->glyphs.picture,
                           .glyphsBox = inFrame(drawnLine_->glyphs.box),
                           .isPlaceholder = line->isPlaceholder};
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            noteFocus(*static_cast<QFocusEvent*>(event));
        } else if (event->type() == QEvent::KeyPress) {
            const auto& press = *static_cast<QKeyEvent*>(event);
            const int key = press.key();
            if (key == Qt::Key_Escape || key == Qt::Key_Back) return leaveWithBack(*event);
            const bool withShift = press.modifiers().testFlag(Qt::ShiftModifier);
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && isSubmittedByEnter(lines_, look_, withShift)) {
                report(EditPhase::submitted);
                return true;
            }
        }
        return false;
    }

private:
    // The keys that leave a control also mean Back, and at their first press: the stage hears this one, and the
    // release goes to it anyway. Backspace never gets here, as the control keeps it. Either step may destroy the
    // control, so neither touches it.
    bool leaveWithBack(QEvent& press) {
        StageWindow* window = &window_;
        QCoreApplication::sendEvent(window, &press);
        window->setFocus();
        return true;
    }

    QString textOnShow() const { return waitingText_ ? *waitingText_ : editor_->text(); }

    void catchUp() {
        const std::optional<QString> text = std::exchange(waitingText_, {});
        if (!text) return;
        changingByCode_ = true;
        editor_->setText(*text);
        changingByCode_ = false;
    }

    void applyFont() {
        const int pixels = qRound(qBound(1.0, look_.fontSize * slot_.scale(), largestFontPixels));
        editor_->widget()->setFont(toolkitFont(look_.font, pixels));
    }

    // The widgets also announce a change when only an input method's unfinished word or the formatting changed.
    void noteChange() {
        const QString before = std::exchange(lastText_, editor_->text());
        if (before != lastText_ && !changingByCode_) report(EditPhase::editing);
    }

    // A context menu or another window only borrows the keyboard. A click gives the focus before it puts the cursor
    // down, which would undo a selection made at the beginning, so a beginning by mouse waits for the click.
    void noteFocus(const QFocusEvent& event) {
        const bool borrowed = event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason;
        if (event.gotFocus() == isBeingEdited_ || (event.lostFocus() && borrowed)) return;
        isBeingEdited_ = event.gotFocus();
        if (isBeingEdited_) {
            slot_.wake();
            catchUp();
        } else {
            slot_.rest();
            return report(EditPhase::ended);
        }
        isBeginning_ = event.reason() == Qt::MouseFocusReason;
        if (!isBeginning_) report(EditPhase::began);
    }

    void notePress() {
        if (isBeginning_) report(EditPhase::began);
    }

    // A beginning that still waits goes first. The listener may destroy the control, so nothing may follow this.
    void report(EditPhase phase) {
        std::vector<EditPhase> phases;
        if (std::exchange(isBeginning_, false) && phase != EditPhase::began) phases.push_back(EditPhase::began);
        phases.push_back(phase);
        deliver([listener = std::weak_ptr(listener_), phases] {
            for (const EditPhase each : phases) {
                if (const auto alive = listener.lock()) (*alive)(each);
            }
        });
    }

    StageWindow& window_;
    Lines lines_;
    std::shared_ptr<Listener> listener_;
    TextEditor* editor_;
    NativeSlot slot_;
    TextInputLook look_;
    QString lastText_;
    std::optional<QString> waitingText_;  // for the widget, once it wakes

    // The glyphs of a resting line, as long as it stays as it is.
    struct DrawnLine {
        LinePlace place;
        QFont font;
        double density;
        TextPicture glyphs;
    };
    mutable std::optional<DrawnLine> drawnLine_;
    bool changingByCode_ = false;
    bool isBeingEdited_ = false;
    bool isBeginning_ = false;  // being edited, and not yet reported
};

}  // namespace

std::unique_ptr<TextControl> makeDesktopTextControl(StageWindow& window, Lines lines, TextControl::Listener listener) {
    return std::make_unique<DesktopTextControl>(window, lines, std::move(listener));
}

}  // namespace brimlake
