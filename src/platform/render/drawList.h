// One frame, flattened: quads in target pixels, grouped into batches that each take one draw call.
#pragma once

#include <array>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/bitmap.h"

namespace brimlake {

// How a batch turns its vertices into colour. Every result is premultiplied.
enum class Shading {
    // The vertex colour.
    flat,
    // The texel at (u, v), in 0..1, made grey by `extra[1]` (0..1), made lighter by `extra[0]` (-1..1) times its alpha
    // and kept within 0..alpha, then multiplied by the vertex colour.
    picture,
    // The vertex colour times the coverage of a rounded box. (u, v) is the offset from its centre and `extra` holds
    // half its width, half its height, its corner radius and its outline's width (0 fills it), all in pixels.
    roundedBox,
};

// The values are OpenGL's.
enum class BlendFactor {
    zero = 0,
    one = 1,
    sourceColor = 768,
    oneMinusSourceColor = 769,
    sourceAlpha = 770,
    oneMinusSourceAlpha = 771,
    destinationAlpha = 772,
    oneMinusDestinationAlpha = 773,
    destinationColor = 774,
    oneMinusDestinationColor = 775,
    sourceAlphaSaturate = 776,
};

// Applies to the colour components of a premultiplied source. Alpha always accumulates as in the default.
struct Blend {
    BlendFactor source = BlendFactor::one;
    BlendFactor destination = BlendFactor::oneMinusSourceAlpha;

    friend bool operator==(Blend, Blend) = default;
};

struct Vertex {
    float x, y, u, v;
    Pixel color;
    std::array<float, 4> extra;
};

// Corners in order around the edge; drawn as the triangles 0 1 2 and 0 2 3.
using Quad = std::array<Vertex, 4>;

struct Batch {
    Shading shading = Shading::flat;
    Picture picture;
    bool smooth = false;  // linear filtering, else nearest; clamped at the edges
    Blend blend;
    Box clip;  // whole pixels
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

struct DrawList {
    int width = 0;  // of the target, whose origin is its top left corner
    int height = 0;
    Color background;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

}  // namespace brimlake
