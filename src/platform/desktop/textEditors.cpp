/*
 * Puts a single-line and a multi-line Qt widget behind TextEditor, so callers need not know which
 * one they hold. newTextEditor() chooses the class, and setBehaviour() turns a look into keyboard
 * hints and widget settings, plus a validator for a single line. Edits and mouse presses come back
 * through the two listeners given at construction. The single-line class also remembers where its
 * text settled: linePlace() works that out on demand, so code that can move the text has to reset
 * settledStart_.
 */
#include "platform/desktop/textEditors.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

#include "platform/desktop/linePlace.h"

namespace brimlake {
namespace {

// A phone shows a keyboard with just the right keys. A desktop's has them all, so the field refuses the others.
struct Keyboard {
    Qt::InputMethodHints hints;
    // A pattern that the whole text has to match, or null to accept anything.
    const char* accepted;
};

Keyboard keyboardFor(InputType type) {
    switch (type) {
        case InputType::number: return {Qt::ImhDigitsOnly, R"(-?[0-9]*)"};
        // Every part is optional, because the pattern is also tested on half-typed text: "-", "3."
        // and ".5" have to pass on the way to "-3.5".
        case InputType::decimal: return {Qt::ImhFormattedNumbersOnly, R"(-?[0-9]*\.?[0-9]*)"};
        case InputType::phone: return {Qt::ImhDialableCharactersOnly, R"([-0-9+*#() ]*)"};
        case InputType::url: return {Qt::ImhUrlCharactersOnly, nullptr};
        case InputType::email: return {Qt::ImhEmailCharactersOnly, nullptr};
        case InputType::noEmoji: return {Qt::ImhNone, R"([^\x{1F000}-\x{1FAFF}\x{2600}-\x{27BF}\x{FE0F}]*)"};
        case InputType::standard: break;
    }
    return {Qt::ImhNone, nullptr};
}

Qt::Alignment alignmentOf(Align align) {
    if (align == Align::center) return Qt::AlignHCenter;
    return align == Align::right ? Qt::AlignRight : Qt::AlignLeft;
}

class SingleLine : public QLineEdit, public TextEditor {
public:
    explicit SingleLine(EditorListeners listeners) : pressed_(std::move(listeners.pressed)) {
        setFrame(false);
        // The widget's default limit of 32767 characters would cut longer texts short.
        setMaxLength(std::numeric_limits<int>::max() / 2);
        connect(this, &QLineEdit::textChanged, std::move(listeners.changed));
    }

    QWidget* widget() override { return this; }
    QString text() const override { return QLineEdit::text(); }

    void setText(const QString& text) override {
        rewind(*this);
        QLineEdit::setText(text);
        settledStart_.reset();
    }

    // An end before the start gives a negative length, which the widget takes as selecting
    // backwards: select(5, 2) becomes setSelection(5, -3), and selection() then reports 2 to 5.
    void select(int start, int end) override {
        setSelection(start, end - start);
        settledStart_.reset();
    }

    // The widget adds two pixels of its own.
    void setPadding(int pixels) override {
        // A padding of 10 becomes a margin of 8, and anything below 2 becomes 0 rather than
        // negative.
        const QMargins margins(std::max(pixels - 2, 0), 0, 0, 0);
        if (margins == textMargins()) return;
        setTextMargins(margins);
        settledStart_.reset();
    }

    // Only the user scrolls a text, and only while it has the keyboard, so where it settled holds until then.
    std::optional<LinePlace> linePlace(const std::optional<QString>& setByCode) override {
        return placeOfLine(*this, setByCode, [this](const QString& shown) {
            // Measured only when asked for and then kept, until a reset empties it.
            if (!settledStart_) settledStart_ = settledStart(*this, shown);
            return *settledStart_;
        });
    }

    Selection selection() const override {
        // Without a selection selectionStart() is -1, so the cursor stands in for it and the
        // result is an empty range there.
        const std::size_t start = hasSelectedText() ? selectionStart() : cursorPosition();
        return {start, start + selectionLength()};
    }

    void setBehaviour(const TextInputLook& look) override {
        const Keyboard keyboard = keyboardFor(look.inputType);
        filter_.setRegularExpression(QRegularExpression(keyboard.accepted));
        // The widget does not own its validator, hence the member. A null pattern detaches it, so
        // a field that changes from number to url stops refusing letters.
        setValidator(keyboard.accepted ? &filter_ : nullptr);
        setEchoMode(look.isSecure ? Password : Normal);
        setInputMethodHints(keyboard.hints | (look.isSecure ? Qt::ImhHiddenText | Qt::ImhSensitiveData : Qt::ImhNone));
        setAlignment(alignmentOf(look.align) | Qt::AlignVCenter);
        setReadOnly(!look.isEditable);
        setPlaceholderText(QString::fromStdString(look.placeholder));
        settledStart_.reset();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        pressed_();
    }

    bool event(QEvent* event) override {
        const QEvent::Type type = event->type();
        // Focus lets the user scroll the text, and a new size or font can shift it, so the
        // remembered start no longer holds.
        if (type == QEvent::FocusIn || type == QEvent::Resize || type == QEvent::FontChange) settledStart_.reset();
        return QLineEdit::event(event);
    }

private:
    std::function<void()> pressed_;
    QRegularExpressionValidator filter_;
    std::optional<double> settledStart_;
};

class MultipleLines : public QPlainTextEdit, public TextEditor {
public:
    explicit MultipleLines(EditorListeners listeners) : pressed_(std::move(listeners.pressed)) {
        setFrameShape(NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        // The document's own margin would add to the one from setPadding().
        document()->setDocumentMargin(0);
        connect(this, &QPlainTextEdit::textChanged, std::move(listeners.changed));
    }

    QWidget* widget() override { return this; }
    void setPadding(int pixels) override { setViewportMargins(pixels, pixels, pixels, 0); }

    // The toolkit's plain text would turn no-break spaces into ordinary ones.
    QString text() const override {
        // The raw text parts paragraphs with U+2029 and lines with U+2028. Each is swapped for a
        // single character, so cursor positions still fit the result: in "a\nb", position 2 is
        // before the "b" in both.
        return document()->toRawText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    }

    void setText(const QString& text) override {
        setPlainText(text);
        // setPlainText() leaves the cursor at the start, while a QLineEdit puts it at the end;
        // this makes both editors behave alike.
        moveCursor(QTextCursor::End);
    }

    Selection selection() const override {
        const QTextCursor cursor = textCursor();
        return {static_cast<std::size_t>(cursor.selectionStart()), static_cast<std::size_t>(cursor.selectionEnd())};
    }

    void select(int start, int end) override {
        QTextCursor cursor = textCursor();
        cursor.setPosition(start);
        // The first call sets the anchor and the second moves only the cursor, which therefore
        // ends up at `end`. textCursor() returned a copy, so nothing shows until it is set again.
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }

    void setBehaviour(const TextInputLook& look) override {
        // Only the hints are used here, since this widget has no validator to give the pattern to.
        setInputMethodHints(keyboardFor(look.inputType).hints | Qt::ImhMultiLine);
        setReadOnly(!look.isEditable);
        setPlaceholderText(QString::fromStdString(look.placeholder));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QPlainTextEdit::mousePressEvent(event);
        pressed_();
    }

private:
    std::function<void()> pressed_;
};

}  // namespace

TextEditor* newTextEditor(Lines lines, EditorListeners listeners) {
    if (lines == Lines::single) return new SingleLine(std::move(listeners));
    return new MultipleLines(std::move(listeners));
}

}  // namespace brimlake
