#include "platform/render/glyphs.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/qtImage.h"

namespace brimlake {
namespace {

// The toolkit keeps the glyphs below this size in pixels, and draws larger ones from their outlines each time.
constexpr double largestKeptGlyph = 64;
// Beyond this the copies are forgotten, and made again as they are needed.
constexpr std::size_t mostKeptBytes = 16 << 20;
constexpr int quarters = 4;
constexpr int subpixels = 64;

long floorDivision(long value, long divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Where the toolkit puts a glyph. It cuts a position down to 1/64 of a pixel, then puts the glyph at a whole pixel down
// and at a quarter of a pixel across.
struct Spot {
    int x = 0;
    int y = 0;
    int quarter = 0;
};

Spot spotOf(QPointF at) {
    const auto inSubpixels = [](double value) { return static_cast<long>(value * subpixels); };
    const long across = floorDivision(inSubpixels(at.x()) + 1, subpixels / quarters);
    const long down = floorDivision(inSubpixels(at.y()) + subpixels / 2, subpixels);
    const long x = floorDivision(across, quarters);
    return {static_cast<int>(x), static_cast<int>(down), static_cast<int>(across - x * quarters)};
}

// A glyph's coverage, from its left and top edge to the right and down from the pixel of its origin.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

void preparePainter(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
}

Glyph drawGlyph(const QRawFont& font, quint32 index, double toPixels, int quarter) {
    // Antialiasing reaches a little beyond the outline.
    constexpr int margin = 2;
    const QRectF bounds = font.boundingRect(index);
    Glyph glyph;
    glyph.left = static_cast<int>(std::floor(bounds.left() * toPixels)) - margin;
    glyph.top = static_cast<int>(std::floor(bounds.top() * toPixels)) - margin;
    glyph.width = static_cast<int>(std::ceil(bounds.right() * toPixels)) + margin + 1 - glyph.left;
    glyph.height = static_cast<int>(std::ceil(bounds.bottom() * toPixels)) + margin - glyph.top;

    QImage image(glyph.width, glyph.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    preparePainter(painter);
    painter.scale(toPixels, toPixels);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({index});
    run.setPositions({QPointF((double(quarter) / quarters - glyph.left) / toPixels, -glyph.top / toPixels)});
    painter.drawGlyphRun({}, run);
    painter.end();

    glyph.coverage.reserve(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < glyph.width; ++x) glyph.coverage.push_back(static_cast<std::uint8_t>(qAlpha(row[x])));
    }
    return glyph;
}

bool isInColour(const QRawFont& font) {
    for (const char* table : {"COLR", "CBDT", "sbix", "SVG "}) {
        if (!font.fontTable(table).isEmpty()) return true;
    }
    return false;
}

// A byte times an opacity, rounded as the toolkit rounds it.
unsigned timesOpacity(unsigned byte, unsigned opacity) {
    const unsigned product = byte * opacity;
    return (product + (product >> 8) + 0x80) >> 8;
}

// White over what is there, with the coverage as its opacity, as the toolkit blends it.
void addGlyph(Bitmap& bitmap, const Glyph& glyph, int x, int y) {
    const int left = x + glyph.left, top = y + glyph.top;
    const int firstColumn = std::max(0, -left), endColumn = std::min(glyph.width, bitmap.width() - left);
    const int firstRow = std::max(0, -top), endRow = std::min(glyph.height, bitmap.height() - top);
    for (int row = firstRow; row < endRow; ++row) {
        const std::uint8_t* coverage = glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
        for (int column = firstColumn; column < endColumn; ++column) {
            if (coverage[column] == 0) continue;
            Pixel& pixel = bitmap.at(left + column, top + row);
            const unsigned white = timesOpacity(255, coverage[column]);
            const auto channel = static_cast<std::uint8_t>(white + timesOpacity(pixel.alpha, 255 - white));
            pixel = {channel, channel, channel, channel};
        }
    }
}

// Glyphs of many widths in a row, which at any scale fall on every quarter of a pixel.
QGlyphRun probeLine(const QRawFont& font) {
    const QList<quint32> indexes = font.glyphIndexesForString(QStringLiteral("Fiffi AV Wa To. Привет, мир 0123"));
    QList<QPointF> positions;
    QPointF pen;
    for (const QPointF advance : font.advancesForGlyphIndexes(indexes)) {
        positions.push_back(pen);
        pen += advance;
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    return run;
}

bool haveSameOpacities(const Bitmap& one, const Bitmap& other) {
    const std::size_t count = std::size_t(one.width()) * one.height();
    return std::equal(one.data(), one.data() + count, other.data(),
                      [](Pixel a, Pixel b) { return a.alpha == b.alpha; });
}

class GlyphCopies {
public:
    // Where the font is kept, unless its glyphs cannot be copied at this scale.
    std::optional<std::size_t> slotFor(const QRawFont& font, double toPixels) {
        if (!(font.pixelSize() * toPixels < largestKeptGlyph)) return {};
        const std::size_t slot = slotOf(font);
        return fonts_[slot].isCopied ? std::optional(slot) : std::nullopt;
    }

    // Each run from the font in its slot.
    void copy(Bitmap& bitmap, const GlyphsInPixels& glyphs, std::span<const std::size_t> slots) {
        for (std::size_t i = 0; i < glyphs.runs.size(); ++i) {
            const QList<quint32> indexes = glyphs.runs[i].glyphIndexes();
            const QList<QPointF> positions = glyphs.runs[i].positions();
            for (qsizetype glyph = 0; glyph < indexes.size(); ++glyph) {
                const Spot spot = spotOf((glyphs.origins[i] + positions[glyph]) * glyphs.toPixels + glyphs.shift);
                addGlyph(bitmap, find(slots[i], indexes[glyph], glyphs.toPixels, spot.quarter), spot.x, spot.y);
            }
        }
    }

    void forget() {
        glyphs_.clear();
        bytes_ = 0;
    }

private:
    struct Font {
        QRawFont font;
        bool isCopied;
    };

    struct Key {
        std::size_t font;
        quint32 glyph;
        double toPixels;
        int quarter;

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            const std::size_t parts = key.font * 0x9e3779b97f4a7c15 ^ (std::size_t(key.glyph) << 2 | key.quarter);
            return parts ^ std::hash<double>()(key.toPixels) * 31;
        }
    };

    const Glyph& find(std::size_t slot, quint32 index, double toPixels, int quarter) {
        const Key key{slot, index, toPixels, quarter};
        if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
        if (bytes_ > mostKeptBytes) forget();
        Glyph& glyph = glyphs_[key] = drawGlyph(fonts_[slot].font, index, toPixels, quarter);
        bytes_ += glyph.coverage.size() + sizeof(Glyph);
        return glyph;
    }

    std::size_t slotOf(const QRawFont& font) {
        for (std::size_t slot = 0; slot < fonts_.size(); ++slot) {
            if (fonts_[slot].font == font) return slot;
        }
        const std::size_t slot = fonts_.size();
        fonts_.push_back({font, !isInColour(font)});
        if (fonts_[slot].isCopied) fonts_[slot].isCopied = isCopiedAsDrawn(slot);
        return slot;
    }

    // The font settings of a desktop can make the toolkit draw a line of glyphs otherwise than one glyph at a time:
    // without antialiasing, for one, it puts each glyph at a whole pixel. So a font's glyphs are copied only once a
    // line of them, copied, has come out as the toolkit draws it.
    bool isCopiedAsDrawn(std::size_t slot) {
        constexpr double scales[] = {0.1, 0.37, 0.761};
        constexpr double margin = 3.3;
        const QRawFont& font = fonts_[slot].font;
        const QGlyphRun line = probeLine(font);
        const double length = line.positions().back().x() + font.averageCharWidth() * 2;
        return std::ranges::all_of(scales, [&](double toPixels) {
            const QPointF shift{margin, font.ascent() * toPixels + margin};
            const GlyphsInPixels glyphs{.runs = {line}, .origins = {{0.37, 0}}, .toPixels = toPixels, .shift = shift};
            const int width = static_cast<int>(std::ceil(length * toPixels + 2 * margin));
            const int height = static_cast<int>(std::ceil((font.ascent() + font.descent()) * toPixels + 2 * margin));
            Bitmap drawn(width, height), copied(width, height);
            drawGlyphs(drawn, glyphs);
            copy(copied, glyphs, std::array{slot});
            return haveSameOpacities(drawn, copied);
        });
    }

    std::vector<Font> fonts_;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::size_t bytes_ = 0;
};

GlyphCopies& copies() {
    // Never destroyed: the fonts that it holds go with the toolkit's application object, and statics would outlive it.
    static GlyphCopies& kept = *new GlyphCopies;
    static const bool isForgottenAtTheEnd = (qAddPostRoutine([] { copies() = {}; }), true);
    (void)isForgottenAtTheEnd;
    return kept;
}

}  // namespace

bool copyGlyphs(Bitmap& bitmap, const GlyphsInPixels& glyphs) {
    GlyphCopies& kept = copies();
    std::vector<std::size_t> slots;
    for (const QGlyphRun& run : glyphs.runs) {
        const std::optional<std::size_t> slot = kept.slotFor(run.rawFont(), glyphs.toPixels);
        if (!slot) return false;
        slots.push_back(*slot);
    }
    kept.copy(bitmap, glyphs, slots);
    return true;
}

void drawGlyphs(Bitmap& bitmap, const GlyphsInPixels& glyphs) {
    QImage image = viewAsImage(bitmap);
    QPainter painter(&image);
    preparePainter(painter);
    painter.translate(glyphs.shift);
    painter.scale(glyphs.toPixels, glyphs.toPixels);
    for (std::size_t i = 0; i < glyphs.runs.size(); ++i) painter.drawGlyphRun(glyphs.origins[i], glyphs.runs[i]);
}

void paintGlyphs(Bitmap& bitmap, const GlyphsInPixels& glyphs) {
    if (!copyGlyphs(bitmap, glyphs)) drawGlyphs(bitmap, glyphs);
}

}  // namespace brimlake
