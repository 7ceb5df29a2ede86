#include "platform/render/textLayout.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>
#include <optional>

#include "platform/core/utf8.h"
#include "platform/render/glyphs.h"
#include "platform/render/toolkitFont.h"

namespace brimlake {

namespace {

// Text is laid out unhinted at this one size and scaled, so it breaks into the same lines in any window.
constexpr int layoutSize = 64;
constexpr double lineHeight = 1.172 * layoutSize;
constexpr double baseline = 0.928 * layoutSize;
constexpr double unlimitedWidth = 1e6;
// A game can show a text of any length, and no screen has room for more than this.
constexpr std::size_t longestText = 100'000;

QString installFont(const char* path) {
    const std::string_view bytes = findResource(path).value();
    const auto data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(data)).value(0);
}

QFont makeFont(const char* path, QFont::Weight weight) {
    static const QString symbols = installFont("fonts/symbols.ttf");
    QFont font(QStringList{installFont(path), symbols});
    font.setPixelSize(layoutSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

const QFont& fontFor(Font font) {
    // Never destroyed: a font must not outlive the toolkit's application object, and statics would.
    static const auto& fonts =
        *new std::array{makeFont("fonts/standard.ttf", QFont::Normal), makeFont("fonts/font_1.ttf", QFont::Medium),
                        makeFont("fonts/font_2.ttf", QFont::Bold)};
    return fonts[static_cast<std::size_t>(font)];
}

// The lines of a text, in layout units.
class Paragraph {
public:
    Paragraph(const std::string& text, const TextStyle& style)
        : style_(style), scale_(style.size > 0 ? style.size / layoutSize : 0) {
        if (scale_ == 0) return;
        const std::string_view shown = text.size() > longestText ? utf8::prefixWithin(text, longestText) : text;
        QString content = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
        content.remove('\r').replace('\n', QChar::LineSeparator);
        breakIntoLines(content);
        if (isCut_) breakIntoLines(shortened(content));
    }

    TextMetrics metrics() const {
        return {
            {style_.width > 0 ? style_.width : widest_ * scale_, style_.height > 0 ? style_.height : height() * scale_},
            isCut_};
    }

    // The glyphs that may show in `area`, which is in text units, with where each run starts.
    GlyphsInPixels glyphsIn(const Box& area, double pixelsPerUnit, QPointF shift) const {
        GlyphsInPixels glyphs{.toPixels = scale_ * pixelsPerUnit, .shift = shift};
        const Size box = metrics().size;
        const double top = mostLines() == 1 ? (box.height / scale_ - lineHeight) / 2 : 0;
        const double share = style_.align == Align::left ? 0 : style_.align == Align::center ? 0.5 : 1;
        for (int i = 0; i < lineCount_; ++i) {
            const QTextLine line = layout_.lineAt(i);
            const double y = top + i * lineHeight;
            if ((y + 2 * lineHeight) * scale_ < area.top || (y - lineHeight) * scale_ > area.bottom) continue;
            const QPointF start((box.width / scale_ - line.naturalTextWidth()) * share, y + baseline - line.ascent());
            for (QGlyphRun& run : line.glyphRuns()) {
                glyphs.runs.push_back(std::move(run));
                glyphs.origins.push_back(start);
            }
        }
        return glyphs;
    }

private:
    double height() const { return lineCount_ * lineHeight; }
    double wrapWidth() const {
        return style_.width > 0 ? std::min(style_.width / scale_, unlimitedWidth) : unlimitedWidth;
    }

    double mostLines() const {
        constexpr double allowedOverhang = 0.15;
        return style_.height > 0 ? std::max(1.0, std::floor(style_.height / scale_ / lineHeight + allowedOverhang))
                                 : 1e9;
    }

    void breakIntoLines(const QString& content) {
        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setText(content);
        layout_.setFont(fontFor(style_.font));
        layout_.setTextOption(option);
        lineCount_ = 0;
        widest_ = 0;
        layout_.beginLayout();
        for (QTextLine line; (line = layout_.createLine()).isValid(); ++lineCount_) {
            if (lineCount_ >= mostLines()) {
                isCut_ = true;
                break;
            }
            line.setLineWidth(wrapWidth());
            widest_ = std::max(widest_, line.naturalTextWidth());
        }
        layout_.endLayout();
    }

    // The content up to the last line that fits, which takes as much of the rest as it can hold.
    QString shortened(const QString& content) const {
        constexpr qsizetype moreThanALine = 1000;
        const int start = layout_.lineAt(lineCount_ - 1).textStart();
        const QString rest = content.mid(start, moreThanALine).replace(QChar::LineSeparator, ' ');
        return content.left(start) + QFontMetricsF(layout_.font()).elidedText(rest, Qt::ElideRight, wrapWidth() - 1);
    }

    TextStyle style_;
    double scale_;
    QTextLayout layout_;
    int lineCount_ = 0;
    double widest_ = 0;
    bool isCut_ = false;
};

struct LastLayout {
    std::string text;
    TextStyle style;
    std::optional<Paragraph> paragraph;
};

LastLayout& lastLayout() {
    // Never destroyed, like the fonts; but the layout goes with the toolkit, as the font engines that it holds do.
    static LastLayout& last = *new LastLayout;
    static const bool isForgottenAtTheEnd = (qAddPostRoutine([] { lastLayout().paragraph.reset(); }), true);
    (void)isForgottenAtTheEnd;
    return last;
}

// A text is drawn right after it has been measured, so the last layout is kept for that: a text that changes every
// frame is then laid out once a frame, not twice. Texts are laid out on the event thread alone.
const Paragraph& paragraphOf(const std::string& text, const TextStyle& style) {
    LastLayout& last = lastLayout();
    if (!last.paragraph || last.style != style || last.text != text) {
        last.paragraph.reset();
        last.paragraph.emplace(text, style);
        last.text = text;
        last.style = style;
    }
    return *last.paragraph;
}

}  // namespace

TextMetrics measureText(const std::string& text, const TextStyle& style) {
    return paragraphOf(text, style).metrics();
}

TextPicture rasterizeText(const std::string& text, const TextStyle& style, double pixelsPerUnit, const Box& area) {
    constexpr double longestSide = 8192;
    const Box pixels{std::floor(area.left * pixelsPerUnit), std::floor(area.top * pixelsPerUnit),
                     std::ceil(area.right * pixelsPerUnit), std::ceil(area.bottom * pixelsPerUnit)};
    if (pixels.isEmpty() || pixels.width() > longestSide || pixels.height() > longestSide || !(style.size > 0))
        return {};

    auto bitmap = std::make_shared<Bitmap>(static_cast<int>(pixels.width()), static_cast<int>(pixels.height()));
    const GlyphsInPixels glyphs = paragraphOf(text, style).glyphsIn(area, pixelsPerUnit, {-pixels.left, -pixels.top});
    paintGlyphs(*bitmap, glyphs);
    return {bitmap, Transform::placed({}, 0, 1 / pixelsPerUnit, 1 / pixelsPerUnit).map(pixels)};
}

double controlLineSpacing(Font font, double size) {
    return QFontMetricsF(fontFor(font)).lineSpacing() * size / layoutSize;
}

std::string fontFamily(Font font) {
    return fontFor(font).families().first().toStdString();
}

QFont toolkitFont(Font font, int pixels) {
    QFont sized = fontFor(font);
    sized.setPixelSize(pixels);
    return sized;
}

}  // namespace brimlake
