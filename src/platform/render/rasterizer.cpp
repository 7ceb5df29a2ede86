/*
 * Paints a draw list into a bitmap in plain code. `rasterize` starts from the background and takes
 * the batches in list order, so later ones land on top, and cuts each quad into two triangles.
 * `fillTriangle` walks the pixels whose centres lie inside, works out colour and texture position
 * from the corners, and hands the result to `blendInto`, which reads and rewrites the target
 * pixel. In between, colours are premultiplied floats; they go back to bytes after each piece, so
 * the next one blends with what is stored.
 */
#include "platform/render/rasterizer.h"

#include <cmath>

namespace brimlake {

namespace {

// Premultiplied, from 0 to 1.
struct Shade {
    float red, green, blue, alpha;

    static Shade of(Pixel p) {
        return Shade{float(p.red), float(p.green), float(p.blue), float(p.alpha)} * (1.f / 255);
    }
    static Shade all(float value) { return {value, value, value, value}; }

    Shade operator+(Shade o) const { return {red + o.red, green + o.green, blue + o.blue, alpha + o.alpha}; }
    Shade operator-(Shade o) const { return *this + o * -1; }
    Shade operator*(Shade o) const { return {red * o.red, green * o.green, blue * o.blue, alpha * o.alpha}; }
    Shade operator*(float factor) const { return *this * all(factor); }

    // Blending can add up to more than 1, so each part is limited before the cast. Adding 0.5
    // rounds to the nearest byte: 0.5 gives 127.5 + 0.5, thus 128. A NaN fails `v > 0` and becomes
    // 0.
    Pixel pixel() const {
        const auto byte = [](float v) { return static_cast<std::uint8_t>(v > 0 ? std::min(v, 1.f) * 255 + 0.5f : 0); };
        return {byte(red), byte(green), byte(blue), byte(alpha)};
    }
};

Shade mix(Shade from, Shade to, float share) {
    return from + (to - from) * share;
}

// Positions count in texels. One beyond an edge takes the edge texel, which lets `sample` ask for
// neighbours outside the bitmap.
Shade texel(const Bitmap& bitmap, float x, float y) {
    const auto index = [](float at, int count) { return at > 0 ? static_cast<int>(std::min(at, count - 1.f)) : 0; };
    return Shade::of(bitmap.at(index(x, bitmap.width()), index(y, bitmap.height())));
}

Shade sample(const Bitmap& bitmap, float u, float v, bool smooth) {
    if (!smooth) return texel(bitmap, u * bitmap.width(), v * bitmap.height());
    // A texel's colour belongs to its centre, hence the half: with a width of 4, u = 0.5 gives x =
    // 1.5, an equal mix of texels 1 and 2.
    const float x = u * bitmap.width() - 0.5f, y = v * bitmap.height() - 0.5f;
    const float left = std::floor(x), top = std::floor(y);
    return mix(mix(texel(bitmap, left, top), texel(bitmap, left + 1, top), x - left),
               mix(texel(bitmap, left, top + 1), texel(bitmap, left + 1, top + 1), x - left), y - top);
}

Shade withEffects(Shade shade, float brightness, float desaturation) {
    if (brightness == 0 && desaturation == 0) return shade;
    const float grey = 0.299f * shade.red + 0.587f * shade.green + 0.114f * shade.blue;
    const auto adjust = [&](float part) {
        // The parts are premultiplied, so none may exceed alpha, and brightness is scaled by
        // alpha: a fully clear pixel stays clear.
        return std::clamp(part + (grey - part) * desaturation + brightness * shade.alpha, 0.f, shade.alpha);
    };
    return {adjust(shade.red), adjust(shade.green), adjust(shade.blue), shade.alpha};
}

// `u` and `v` count from the centre of the box. The distance to the rounded edge is negative
// inside, and coverage falls from 1 to 0 over one unit across that edge. With half sides of 10 and
// a radius of 2, u = 10 and v = 0 give x = 2, y = -8, distance 0 and coverage 0.5. An outline is a
// band with half its width on either side of the edge.
float boxCoverage(float u, float v, const std::array<float, 4>& box) {
    const auto [halfWidth, halfHeight, radius, outline] = box;
    const float x = std::abs(u) - halfWidth + radius, y = std::abs(v) - halfHeight + radius;
    const float distance = (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
    return std::clamp(0.5f - (outline > 0 ? std::abs(distance) - outline / 2 : distance), 0.f, 1.f);
}

// Taken twice for every pixel of a blended piece, where a call would cost as much as the rest of the pixel: a storm of
// glowing particles is blended so.
[[gnu::always_inline]] inline Shade factor(BlendFactor which, Shade source, Shade destination) {
    switch (which) {
        case BlendFactor::zero: return Shade::all(0);
        case BlendFactor::one: break;
        case BlendFactor::sourceColor: return source;
        case BlendFactor::oneMinusSourceColor: return Shade::all(1) - source;
        case BlendFactor::sourceAlpha: return Shade::all(source.alpha);
        case BlendFactor::oneMinusSourceAlpha: return Shade::all(1 - source.alpha);
        case BlendFactor::destinationAlpha: return Shade::all(destination.alpha);
        case BlendFactor::oneMinusDestinationAlpha: return Shade::all(1 - destination.alpha);
        case BlendFactor::destinationColor: return destination;
        case BlendFactor::oneMinusDestinationColor: return Shade::all(1) - destination;
        case BlendFactor::sourceAlphaSaturate: return Shade::all(std::min(source.alpha, 1 - destination.alpha));
    }
    return Shade::all(1);
}

void blendInto(Pixel& target, Shade source, Blend blend) {
    const Shade under = Shade::of(target);
    Shade result = source + under * (1 - source.alpha);
    if (blend != Blend{}) {
        const float alpha = result.alpha;
        result = source * factor(blend.source, source, under) + under * factor(blend.destination, source, under);
        // Other blends change only the colour. Alpha stays that of source over destination: 0.5
        // over 0.5 gives 0.75, whatever the factors.
        result.alpha = alpha;
    }
    target = result.pixel();
}

// Where the edge between two corners crosses a row. Both triangles that share the edge must get the very same number.
double crossing(const Vertex& upper, const Vertex& lower, double y) {
    // `fillTriangle` asks only for edges that the row really crosses, so the two heights differ
    // and the divisor is not zero.
    return upper.x + (y - upper.y) * (double(lower.x) - upper.x) / (double(lower.y) - upper.y);
}

// The first pixel whose centre lies at or after `edge`, kept within the limits.
int firstPixel(double edge, double low, double high) {
    // The result serves both as the first pixel and as the exclusive end, so triangles that share
    // an edge neither overlap nor leave a gap: an edge at 2.5 gives pixel 2, one at 2.6 gives 3.
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5), low, high));
}

void fillTriangle(Bitmap& target, const Batch& batch, std::array<Vertex, 3> corners) {
    // With the corners in order of height, both triangles pass a shared edge to `crossing` with
    // its ends the same way round, and the side from `a` to `c` spans all the rows.
    std::ranges::sort(corners, {}, &Vertex::y);
    const auto& [a, b, c] = corners;
    // Maps a point to its weights for `b` and `c`; `a` has the rest. Corners on one line cover no
    // area and allow no such mapping, which the check below catches.
    const Transform toWeights = Transform{b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, a.x, a.y}.inverse();
    if (!std::isfinite(toWeights.a)) return;
    const Shade base = Shade::of(a.color), towardsB = Shade::of(b.color) - base, towardsC = Shade::of(c.color) - base;

    const Box& clip = batch.clip;
    for (int y = firstPixel(a.y, clip.top, clip.bottom); y < firstPixel(c.y, clip.top, clip.bottom); ++y) {
        const double row = y + 0.5;
        // The side opposite the long one bends at `b`. Either may be the left one, hence the min
        // and max below.
        const double one = crossing(a, c, row), other = row < b.y ? crossing(a, b, row) : crossing(b, c, row);
        const int end = firstPixel(std::max(one, other), clip.left, clip.right);
        for (int x = firstPixel(std::min(one, other), clip.left, clip.right); x < end; ++x) {
            const Point weights = toWeights.map(Point{x + 0.5, row});
            const auto ofB = float(weights.x), ofC = float(weights.y);
            const float u = a.u + (b.u - a.u) * ofB + (c.u - a.u) * ofC,
                        v = a.v + (b.v - a.v) * ofB + (c.v - a.v) * ofC;
            Shade shade = base + towardsB * ofB + towardsC * ofC;
            if (batch.shading == Shading::picture) {
                // `extra` is read from corner `a` alone, and the sort decides which corner that
                // is, so the corners of a quad need equal values there.
                shade = shade * withEffects(sample(*batch.picture, u, v, batch.smooth), a.extra[0], a.extra[1]);
            } else if (batch.shading == Shading::roundedBox) {
                shade = shade * boxCoverage(u, v, a.extra);
            }
            blendInto(target.at(x, y), shade, batch.blend);
        }
    }
}

}  // namespace

Bitmap rasterize(const DrawList& list) {
    Bitmap target(list.width, list.height, Pixel::from(list.background));
    for (const Batch& batch : list.batches) {
        for (std::size_t i = 0; i < batch.quadCount; ++i) {
            const Quad& quad = list.quads[batch.firstQuad + i];
            // The halves share the diagonal from corner 0 to corner 2, so the corners must follow
            // one another around the quad.
            fillTriangle(target, batch, {quad[0], quad[1], quad[2]});
            fillTriangle(target, batch, {quad[0], quad[2], quad[3]});
        }
    }
    return target;
}

}  // namespace brimlake
