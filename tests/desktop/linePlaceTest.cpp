// Where the stage draws a line that nobody types into, against the editor's own drawing of it.
#include <gtest/gtest.h>

#include <QWidget>
#include <random>

#include "platform/desktop/linePlace.h"
#include "platform/render/toolkitFont.h"

namespace brimlake {
namespace {

constexpr const char* words[] = {"alpha", "Wij", "gamma,", "ёжик", "été", "→", "●", "1234", "fiffle", " ", "AVA", "g"};

struct Line {
    TextInputLook look;
    int fontPixels;
    int padding;
    QSize size;
    QString text;
};

Line randomLine(std::mt19937& random) {
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::string text;
    for (int count = pick(4) == 0 ? 0 : between(1, 14); count > 0; --count) text += words[pick(std::size(words))];
    Line line{.fontPixels = between(8, 60), .padding = between(0, 12), .size = {between(40, 500), between(16, 120)}};
    line.look.font = static_cast<Font>(pick(3));
    line.look.align = static_cast<Align>(pick(3));
    line.look.isSecure = pick(5) == 0;
    line.look.placeholder = pick(2) ? "Your name, please" : "";
    line.text = QString::fromStdString(text);
    return line;
}

// White on black: what shows then is the glyphs' own coverage.
QPalette whiteOnBlack() {
    QPalette palette;
    for (const auto role : {QPalette::Text, QPalette::PlaceholderText}) palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    return palette;
}

QImage drawnByTheEditor(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
    return image;
}

QImage drawnByTheStage(const LinePlace& place, const QFont& font, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const TextPicture glyphs = glyphsOf(place, font, 1);
    if (!glyphs.picture) return image;
    for (int y = 0; y < glyphs.picture->height(); ++y) {
        for (int x = 0; x < glyphs.picture->width(); ++x) {
            const std::uint8_t coverage = glyphs.picture->at(x, y).red;
            image.setPixel(int(glyphs.box.left) + x, int(glyphs.box.top) + y, qRgb(coverage, coverage, coverage));
        }
    }
    return image;
}

int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

// The editor settles where its text goes only as it draws itself; the stage works it out without that for a text
// just set by code, and otherwise asks the editor where it has settled. Both must show what the editor shows, with
// its ellipsis, mask, scrolling and alignment, in every font, size and room.
TEST(RestingLine, LiesWhereTheEditorDrawsIt) {
    std::mt19937 random(20260103);
    for (int round = 0; round < 300; ++round) {
        const Line line = randomLine(random);
        const std::unique_ptr<TextEditor> editor(newTextEditor(Lines::single, {[] {}, [] {}}));
        QWidget& widget = *editor->widget();
        widget.setFont(toolkitFont(line.look.font, line.fontPixels));
        widget.setPalette(whiteOnBlack());
        widget.resize(line.size);
        editor->setPadding(line.padding);
        editor->setBehaviour(line.look);
        SCOPED_TRACE(::testing::Message()
                     << "round " << round << ": \"" << line.text.toStdString() << "\" at " << line.fontPixels
                     << " px in " << line.size.width() << "×" << line.size.height());

        const LinePlace expected = *editor->linePlace(line.text);
        editor->setText(line.text);
        EXPECT_EQ(differingPixels(drawnByTheStage(expected, widget.font(), line.size), drawnByTheEditor(widget)), 0)
            << "set by code";

        // Where the cursor goes, the editor scrolls.
        auto& edit = static_cast<QLineEdit&>(widget);
        for (int move = 0; move < 3; ++move) {
            edit.setCursorPosition(std::uniform_int_distribution<int>(0, int(line.text.size()))(random));
            drawnByTheEditor(widget);
        }
        const LinePlace settled = *editor->linePlace(std::nullopt);
        EXPECT_EQ(differingPixels(drawnByTheStage(settled, widget.font(), line.size), drawnByTheEditor(widget)), 0)
            << "scrolled";
    }
}

}  // namespace
}  // namespace brimlake
