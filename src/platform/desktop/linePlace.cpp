#include "platform/desktop/linePlace.h"

#include <QStyle>
#include <QTextLayout>

#include "platform/render/glyphs.h"

namespace brimlake {
namespace {

// The editor keeps its text this far inside the room that its margins leave. It counts a text a pixel wider than it is,
// and puts one at its right side a pixel further in still. It scrolls a text too long for it until the cursor is in
// view, a pixel inside the room.
constexpr int innerMargin = 2;
constexpr int extraWidth = 1;
constexpr int rightInset = 1;
constexpr int cursorRoom = 1;
// Its cursor rectangle starts this far left of the cursor.
constexpr int cursorRectangleLead = 5;
// It keeps where it draws a text in 64ths of a pixel, cut towards zero.
constexpr double subpixels = 64;

// Laid out as the editor lays out its own text.
struct Line {
    Line(const QString& text, const QFont& font) : layout(text, font) {
        QTextOption option;
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }

    QTextLayout layout;
    QTextLine line;
};

QString maskedForm(const QLineEdit& editor, const QString& text) {
    if (editor.echoMode() != QLineEdit::Password) return text;
    return QString(text.size(),
                   QChar(editor.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &editor)));
}

// Between the room's edges, where the text starts and where it may end.
struct Span {
    int left;
    int right;
    int width() const { return right - left; }
};

Span spanOf(const QRect& room) {
    return {room.left() + innerMargin, room.right() + 1 - innerMargin};
}

Qt::Alignment sideOf(const QLineEdit& editor) {
    return QStyle::visualAlignment(editor.layoutDirection(), editor.alignment()) & Qt::AlignHorizontal_Mask;
}

// The editor gives a line a whole pixel band as high as its ink or its font, whichever is higher, centred on the room.
struct Band {
    int top;
    int height;
};

Band bandOf(const QLineEdit& editor, const QRect& room, const QString& text) {
    const QFontMetrics metrics(editor.font());
    const int height = std::max(metrics.boundingRect(text).height(), metrics.height());
    return {room.top() + (room.height() - height + 1) / 2, height};
}

// A placeholder is centred within its band, and lies against a side of the span or in its middle: it need not start at
// a whole pixel. It is never scrolled, but cut short with an ellipsis.
LinePlace placeholderOf(const QLineEdit& editor, const QRect& room) {
    const Span span = spanOf(room);
    const QString shown =
        QFontMetricsF(editor.font()).elidedText(editor.placeholderText(), Qt::ElideRight, span.width());
    const Line line(shown, editor.font());
    const Band band = bandOf(editor, room, editor.placeholderText());
    const double spare = span.width() - line.line.cursorToX(shown.size());
    const Qt::Alignment side = sideOf(editor);
    const double share = side & Qt::AlignRight ? 1 : side & Qt::AlignHCenter ? 0.5 : 0;
    const double middle = band.top + (band.height - QFontMetricsF(editor.font()).height()) / 2;
    return {shown, true, room, QPointF(span.left + share * spare, std::trunc(middle * subpixels) / subpixels)};
}

// A text that fits lies at its side of the span, in whole pixels.
int startOfFitting(const QLineEdit& editor, const Span& span, int width) {
    const Qt::Alignment side = sideOf(editor);
    if (side & Qt::AlignRight) return span.right - width - rightInset;
    if (side & Qt::AlignHCenter) return span.left - (width - span.width()) / 2;
    return span.left;
}

// The editor works out how far it scrolls only as it draws itself.
void settle(QLineEdit& editor) {
    QImage scrap(1, 1, QImage::Format_ARGB32_Premultiplied);
    editor.render(&scrap, {}, QRegion(0, 0, 1, 1));
}

}  // namespace

LinePlace placeOfLine(QLineEdit& editor, const std::optional<QString>& setByCode,
                      const std::function<double(const QString& shown)>& settledStart) {
    const QRect room = editor.contentsRect().marginsRemoved(editor.textMargins());
    const QString text = setByCode.value_or(editor.text());
    if (text.isEmpty()) return placeholderOf(editor, room);

    const QString shown = setByCode ? maskedForm(editor, text) : editor.displayText();
    const Span span = spanOf(room);
    const Line line(shown, editor.font());
    const int width = qRound(line.line.naturalTextWidth()) + extraWidth;
    // A new text puts the cursor at its end, and the editor scrolls that end into view.
    const int end = qRound(line.line.cursorToX(shown.size()));
    const double start = width <= span.width() ? startOfFitting(editor, span, width)
                         : setByCode           ? span.right - cursorRoom - end
                                               : settledStart(shown);
    // The text's baseline is the font's, whatever other fonts some of its glyphs come from.
    const double raised = line.line.ascent() - QFontMetricsF(editor.font()).ascent();
    return {shown, false, room, QPointF(start, bandOf(editor, room, text).top - raised)};
}

double settledStart(QLineEdit& editor, const QString& shown) {
    settle(editor);
    const int cursor = qRound(Line(shown, editor.font()).line.cursorToX(editor.cursorPosition()));
    return editor.inputMethodQuery(Qt::ImCursorRectangle).toRect().left() + cursorRectangleLead - cursor;
}

TextPicture glyphsOf(const LinePlace& line, const QFont& font, double density) {
    const Line laid(line.text, font);
    // Some glyphs reach beyond the line's box.
    const double reach = font.pixelSize();
    const QRectF extent = QRectF(line.origin, QSizeF(laid.line.naturalTextWidth(), laid.line.height()))
                              .adjusted(-reach, -reach, reach, reach);
    const QRectF shown = extent & QRectF(line.clip);
    const QRect pixels = QRectF(shown.topLeft() * density, shown.bottomRight() * density).toAlignedRect();
    if (pixels.isEmpty()) return {};

    auto bitmap = std::make_shared<Bitmap>(pixels.width(), pixels.height());
    GlyphsInPixels glyphs{.toPixels = density, .shift = -pixels.topLeft()};
    for (QGlyphRun& run : laid.line.glyphRuns()) {
        glyphs.runs.push_back(std::move(run));
        glyphs.origins.push_back(line.origin);
    }
    if (!copyGlyphs(*bitmap, glyphs)) drawGlyphs(*bitmap, glyphs);
    const QRectF box(QPointF(pixels.topLeft()) / density, QSizeF(pixels.size()) / density);
    return {bitmap, {box.left(), box.top(), box.right(), box.bottom()}};
}

void rewind(QLineEdit& editor) {
    editor.setCursorPosition(0);
    settle(editor);
}

}  // namespace brimlake
