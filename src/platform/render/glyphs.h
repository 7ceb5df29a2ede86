// Glyphs that the toolkit has drawn once, copied into the texts that show them.
#pragma once

#include <QGlyphRun>
#include <vector>

#include "platform/render/bitmap.h"

namespace brimlake {

// Runs of glyphs laid out in units that `toPixels` turns into a bitmap's pixels.
struct GlyphsInPixels {
    std::vector<QGlyphRun> runs;
    std::vector<QPointF> origins;  // of each run, in the runs' units
    double toPixels = 1;
    QPointF shift;  // in pixels, after scaling
};

// Draws the glyphs into `bitmap`, in white, as the toolkit draws them, but from copies that it keeps for each font,
// scale and quarter of a pixel: a text that changes every frame then costs a few copies rather than the toolkit's
// drawing. Answers false, having drawn nothing, where the toolkit draws the glyphs in another way: large ones, those in
// colour, and those of a font that the desktop's font settings make it draw otherwise than its copies.
bool copyGlyphs(Bitmap& bitmap, const GlyphsInPixels& glyphs);

// The same, drawn by the toolkit.
void drawGlyphs(Bitmap& bitmap, const GlyphsInPixels& glyphs);

// From the copies where it can, else by the toolkit.
void paintGlyphs(Bitmap& bitmap, const GlyphsInPixels& glyphs);

}  // namespace brimlake
