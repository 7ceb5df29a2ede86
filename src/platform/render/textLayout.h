// Measures and rasterises text with the fonts among the resources.
#pragma once

#include <string>

#include "platform/render/bitmap.h"

namespace brimlake {

// `font1` is "fonts/font_1.ttf" and `font2` is "fonts/font_2.ttf".
enum class Font { standard, font1, font2 };

enum class Align { left, center, right };

struct TextStyle {
    double size = 30;
    Font font = Font::standard;
    double width = 0;   // above 0: lines wrap within this width
    double height = 0;  // above 0: only the whole lines that fit are shown (at least one), the last ending in "…"
    Align align = Align::left;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextMetrics {
    Size size;
    bool isCut = false;  // some of the text did not fit the box
};

TextMetrics measureText(const std::string& text, const TextStyle& style);

struct TextPicture {
    Picture picture;  // white glyphs
    Box box;          // what it covers, in text units from the text's top left corner
};

// `area` limits the work to a part of the text, in the same units as `TextPicture::box`.
TextPicture rasterizeText(const std::string& text, const TextStyle& style, double pixelsPerUnit, const Box& area);

// The family under which the toolkit knows the font.
std::string fontFamily(Font font);
// How far apart the toolkit's own text controls set the lines of a text. Their lines lie further apart than ours.
double controlLineSpacing(Font font, double size);

}  // namespace brimlake
