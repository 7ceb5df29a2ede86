/*
 * Turns shapes, lines and pictures into quads in target pixels and gathers them into a draw list
 * with few batches. A drawing call builds its quad and hands it to `add`; `append` then drops it
 * or counts it in the pile, and either lists it at once or lets it wait. `finish` comes last, and
 * once: it draws what floats on top, asks the pile which pieces stay, and lists those in the order
 * they were drawn. `reaches_` runs parallel to the list's batches, so `addToList` grows both
 * together.
 */
#include "platform/render/painter.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/segments.h"

namespace brimlake {

namespace {

// Room around a shape for its soft edge, in pixels.
constexpr double softEdge = 1;
// Further out than this, single precision cannot place a corner; such a quad is dropped, as is one with NaN in it.
constexpr float farthestCorner = 1e7;
// A line may be drawn this many pixels from one of its points.
constexpr double unseenStray = 0.2;

Pixel faded(Color color, const Placement& at) {
    return Pixel::from(color.withAlpha(color.alpha * at.alpha));
}

std::array<Point, 4> cornersOf(const Box& box) {
    return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

Vertex vertex(Point pixel, Point uv, Pixel color, std::array<float, 4> extra = {}) {
    return {float(pixel.x), float(pixel.y), float(uv.x), float(uv.y), color, extra};
}

// The box around the quad, or nothing for a quad that cannot be placed.
std::optional<Box> extentOf(const Quad& quad) {
    float left = quad[0].x, right = left, top = quad[0].y, bottom = top;
    for (const Vertex& corner : quad) {
        // Comparisons with NaN are false, so the test asks whether the corner is near and negates
        // that; asking whether it is far would let NaN through.
        if (!(std::abs(corner.x) < farthestCorner && std::abs(corner.y) < farthestCorner)) return std::nullopt;
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return Box{left, top, right, bottom};
}

double areaOf(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::abs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y)) / 2;
}

Box inWholePixels(const Box& box) {
    return {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
}

Quad quadOf(const Placement& at, const Box& box, Pixel color) {
    const auto points = cornersOf(box);
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = vertex(at.toPixels.map(points[i]), {}, color);
    return quad;
}

// A rounded box in pixels: `across` and `down` are unit vectors and `half` is half its size along them.
Quad roundedQuad(Point centre, Point across, Point down, Point half, double radius, double outline, Pixel color) {
    // Half the outline lies outside the edge. With `half` 10 by 5 and an outline of 4, the quad
    // reaches 13 by 8 from the centre: 2 for the band, 1 for the soft edge.
    const Box reach = Box{-half.x, -half.y, half.x, half.y}.grownBy(outline / 2 + softEdge);
    const std::array extra{float(half.x), float(half.y), float(radius), float(outline)};
    Quad quad;
    std::ranges::transform(cornersOf(reach), quad.begin(), [&](Point offset) {
        // Here the texture coordinates carry the offset from the centre in pixels, along the box's
        // own axes, so a turned box needs no other sums than an upright one.
        return vertex(centre + across * offset.x + down * offset.y, offset, color, extra);
    });
    return quad;
}

Quad segmentQuad(Point from, Point to, double radius, Pixel color) {
    const Point run = to - from;
    const double length = std::sqrt(run.x * run.x + run.y * run.y);
    const Point along = length > 0 ? run * (1 / length) : Point{1, 0};
    // Corners as round as the line is thick give the round ends: a length of 10 and a radius of 2
    // make a box of 14 by 4, its end circles centred on the two points.
    return roundedQuad((from + to) * 0.5, along, {-along.y, along.x}, {length / 2 + radius, radius}, radius, 0, color);
}

// How many of the first segments may be drawn as one. A pen leaves thousands of short ones along straight or gentle
// paths.
std::size_t endOfStraightRun(std::span<const Point> points, double tolerance) {
    constexpr std::size_t longestRun = 8;
    // Tries ever shorter runs: 8, 4, 2, or with six points 5, then 2. There must be at least one
    // point, as the unsigned size less 1 would wrap round; `polyline` passes two or more.
    for (std::size_t last = std::min(longestRun, points.size() - 1); last > 1; last /= 2) {
        const auto isNear = [&](Point point) {
            return squaredDistanceToSegment(point, points[0], points[last]) <= tolerance * tolerance;
        };
        if (std::ranges::all_of(points.subspan(1, last - 1), isNear)) return last;
    }
    return 1;
}

// The halving of the picture from which linear filtering skips no texels.
const Picture& levelFor(const Picture& picture, double pixelsPerTexel) {
    // Each halving doubles the pixels per texel: 0.2 goes to 0.4, then to 0.8, and stops there,
    // two levels down. A side of one texel ends it too, so a scale of 0 does not recurse for ever.
    const bool canHalve = picture->width() > 1 && picture->height() > 1;
    return canHalve && pixelsPerTexel <= 0.5 ? levelFor(picture->halved(), pixelsPerTexel * 2) : picture;
}

}  // namespace

// Members are set in the order the header declares them, and `countedArea_` reads `clip_`, so it
// must stay declared after it. The stage counts as at least one pixel because `layersOf` divides
// by it.
Painter::Painter(DrawList& list, const Box& stage, bool wireframe)
    : list_(list),
      clip_{0, 0, double(list.width), double(list.height)},
      countedArea_(inWholePixels(stage).united(clip_)),
      countedClip_(countedArea_),
      stagePixels_(std::max(inWholePixels(stage).width() * inWholePixels(stage).height(), 1.0)),
      wireframe_(wireframe) {
    list.quads.clear();
    list.batches.clear();
}

void Painter::fillBox(const Placement& at, const Box& box, const std::array<Color, 4>& corners) {
    const auto points = cornersOf(box);
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = vertex(at.toPixels.map(points[i]), {}, faded(corners[i], at));
    add({Shading::flat}, quad);
}

void Painter::fillGround(const Placement& at, const Box& box, Color color) {
    add({Shading::flat}, quadOf(at, box, faded(color, at)), 0);
}

void Painter::roundedBox(const Placement& at, const Box& box, double radius, double outline, Color color) {
    const Transform& m = at.toPixels;
    const double xScale = m.xScale(), yScale = m.yScale(), scale = std::min(xScale, yScale);
    const Point half{std::abs(box.width()) / 2 * xScale, std::abs(box.height()) / 2 * yScale};
    // A scale of 0 would be divided by below. A box without width or height has nothing to fill,
    // yet its outline still shows as a line.
    if (!(scale > 0) || (outline <= 0 && (half.x == 0 || half.y == 0))) return;
    add({Shading::roundedBox},
        roundedQuad(m.map(box.centre()), Point{m.a, m.b} * (1 / xScale), Point{m.c, m.d} * (1 / yScale), half,
                    std::min({radius * scale, half.x, half.y}), outline * scale, faded(color, at)));
}

void Painter::picture(const Placement& at, const Box& box, const Picture& picture, const PictureStyle& style) {
    const auto points = cornersOf(box);
    const auto uvs = cornersOf(style.source);
    const Pixel color = faded(style.tint, at);
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = vertex(at.toPixels.map(points[i]), uvs[i], color, {style.brightness, style.desaturation});
    }
    const std::optional<double> layers =
        style.whole ? std::optional(layersOf(quadOf(at, *style.whole, color))) : std::nullopt;
    if (!style.smooth) return add({Shading::picture, picture, false, style.blend}, quad, layers);

    // The less shrunk direction decides: a picture drawn at a quarter of its width and half its
    // height gives 0.5 and is halved once, which keeps the detail that its height can still show.
    const double pixelsPerTexel = std::max(std::abs(box.width()) * at.toPixels.xScale() / picture->width(),
                                           std::abs(box.height()) * at.toPixels.yScale() / picture->height());
    const bool isWhole = style.source == PictureStyle{}.source;  // halving would mix a sheet's frames
    add({Shading::picture, isWhole ? levelFor(picture, pixelsPerTexel) : picture, true, style.blend}, quad, layers);
}

void Painter::polyline(const Placement& at, std::span<const Point> points, double width, Color color) {
    const double radius = width / 2 * (at.toPixels.xScale() + at.toPixels.yScale()) / 2;
    if (!(radius > 0)) return;
    const Pixel pixel = faded(color, at);
    // Brings the stray into the points' own units. Dividing by the larger scale keeps it small
    // enough for both axes: 0.05 at scales of 4 and 2.
    const double tolerance = unseenStray / std::max(at.toPixels.xScale(), at.toPixels.yScale());
    while (points.size() > 1) {
        const std::size_t last = endOfStraightRun(points, tolerance);
        add({Shading::roundedBox},
            segmentQuad(at.toPixels.map(points[0]), at.toPixels.map(points[last]), radius, pixel));
        points = points.subspan(last);
    }
}

void Painter::fillConvex(const Placement& at, std::span<const Point> corners, Color color) {
    const auto corner = [&](std::size_t i) {
        return vertex(at.toPixels.map(corners[std::min(i, corners.size() - 1)]), {}, faded(color, at));
    };
    // A fan from the first corner, two triangles to a quad. Five corners give 0, 1, 2, 3 and then
    // 0, 3, 4, 4, where the repeated corner leaves the second triangle empty. Fewer than three
    // corners draw nothing.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
        add({Shading::flat}, {corner(0), corner(i), corner(i + 1), corner(i + 2)});
    }
}

void Painter::passOver(const Placement& at, const Box& box) {
    const double layers = layersOf(quadOf(at, box, {}));
    if (layers > 0) pile_.add(layers);
}

void Painter::setClip(const Box& pixels) {
    const Box whole = inWholePixels(pixels);
    clip_ = Box{0, 0, double(list_.width), double(list_.height)}.intersected(whole);
    if (clip_.isEmpty()) clip_ = {};
    countedClip_ = countedArea_.intersected(whole);
}

void Painter::noteNativeView(const Box& pixels, std::function<void()> hide) {
    nativeViews_.emplace_back(pixels, std::move(hide));
}

void Painter::drawWatched(const std::function<void()>& draw, std::function<void()> leftOut) {
    // Notes which stretch of the pile `draw` fills. While `watching_` is above 0, even a piece
    // that is sure to stay waits, since another in its stretch may be left out and take it along.
    // A counter, unlike a flag, lets watches nest.
    const std::size_t first = pile_.size();
    ++watching_;
    draw();
    --watching_;
    watches_.push_back({first, pile_.size(), std::move(leftOut)});
}

void Painter::drawOnTop(std::function<void()> draw, std::function<void()> leftOut) {
    floating_.push_back({clip_, countedClip_, std::move(draw), std::move(leftOut)});
}

void Painter::finish() {
    const Box clip = clip_, countedClip = countedClip_;
    // These enter the pile after all else, which puts them on top, each under the clips it was
    // given. The list is taken out first, so a `drawOnTop` call made meanwhile cannot disturb the
    // loop.
    for (Floating& each : std::exchange(floating_, {})) {
        clip_ = each.clip;
        countedClip_ = each.countedClip;
        drawWatched(each.draw, std::move(each.leftOut));
    }
    clip_ = clip;
    countedClip_ = countedClip;

    std::vector<bool> kept = pile_.kept();
    const auto at = [&](std::size_t index) { return kept.begin() + static_cast<std::ptrdiff_t>(index); };
    for (const Watch& watch : watches_) {
        // One missing piece clears the whole stretch. A stretch without pieces has none missing,
        // so its `leftOut` is not called.
        if (std::find(at(watch.first), at(watch.end), false) == at(watch.end)) continue;
        std::fill(at(watch.first), at(watch.end), false);
        watch.leftOut();
    }
    for (const Piece& piece : waiting_) {
        if (kept[piece.index]) addToList(piece);
    }
}

void Painter::coverNativeViews(const Box& pixels) {
    for (const auto& [box, hide] : nativeViews_) {
        if (box.overlaps(pixels)) hide();
    }
}

void Painter::add(const Kind& kind, const Quad& quad, std::optional<double> layers) {
    if (wireframe_) return addOutlineOf(quad);
    append(kind, quad, layers);
}

void Painter::addOutlineOf(const Quad& quad) {
    constexpr double hairRadius = 0.5;
    constexpr std::pair<int, int> edges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}};
    for (const auto& [from, to] : edges) {
        const Quad edge = segmentQuad({quad[from].x, quad[from].y}, {quad[to].x, quad[to].y}, hairRadius,
                                      Pixel::from(Color::white()));
        // Straight to `append`, as `add` would outline the outlines without end.
        append({Shading::roundedBox}, edge, {});
    }
}

// How many times over the piece covers the stage, or the target where that lies beyond. As for the pixels that filling
// the quad visits, a turned one counts by its area and a long and thin one by its box within the clip.
double Painter::layersOf(const Quad& quad) const {
    const std::optional<Box> extent = extentOf(quad);
    return extent ? layersOf(quad, *extent) : 0;
}

double Painter::layersOf(const Quad& quad, const Box& extent) const {
    const Box seen = extent.intersected(countedClip_);
    if (seen.isEmpty()) return 0;
    const double area = areaOf(quad[0], quad[1], quad[2]) + areaOf(quad[0], quad[2], quad[3]);
    // On a stage of 480 by 360, an upright quad of 240 by 180 within the clip counts as 0.25.
    return std::min(area, seen.width() * seen.height()) / stagePixels_;
}

// A piece waits for the end of the picture, unless it is sure to stay, none waits before it and it is not watched.
void Painter::append(const Kind& kind, const Quad& quad, std::optional<double> layers) {
    const std::optional<Box> extent = extentOf(quad);
    if (!extent) return;
    const bool isSeen = !clip_.isEmpty() && clip_.overlaps(*extent);
    const double cover = layers ? *layers : layersOf(quad, *extent);
    // A piece outside the clip still counts where it covers some of the stage, for the pile must
    // come out alike in every target.
    if (!isSeen && cover == 0) return;
    const bool stays = pile_.add(cover);
    if (!isSeen) return;
    const Piece piece{kind, clip_, quad, *extent, pile_.size() - 1};
    // Listing this piece ahead of one that waits would put it underneath, so once one waits, all
    // later ones do.
    if (stays && waiting_.empty() && watching_ == 0) return addToList(piece);
    waiting_.push_back(piece);
}

void Painter::addToList(const Piece& piece) {
    std::vector<Batch>& batches = list_.batches;
    const std::optional<std::size_t> joined = batchToJoin(piece);
    if (!joined) {
        const Kind& kind = piece.kind;
        batches.push_back({kind.shading, kind.picture, kind.smooth, kind.blend, piece.clip, list_.quads.size(), 0});
        reaches_.push_back(piece.extent);
    }
    const std::size_t index = joined.value_or(batches.size() - 1);
    Batch& batch = batches[index];
    if (index + 1 == batches.size()) {
        list_.quads.push_back(piece.quad);
    } else {
        // A batch's quads lie side by side. If this one holds quads 0 to 3 and the next starts at
        // 4, the new quad goes in at 4 and the next batch then starts at 5.
        list_.quads.insert(list_.quads.begin() + static_cast<std::ptrdiff_t>(batch.firstQuad + batch.quadCount),
                           piece.quad);
        for (std::size_t later = index + 1; later < batches.size(); ++later) ++batches[later].firstQuad;
    }
    ++batch.quadCount;
    reaches_[index] = reaches_[index].united(piece.extent);
}

// Where OpenGL runs on the processor, each draw call costs. So a piece joins a batch like its own, a few batches back,
// when nothing that was drawn since lies under it: the picture stays the same.
std::optional<std::size_t> Painter::batchToJoin(const Piece& piece) const {
    constexpr std::size_t mostBatchesBack = 8;
    // The quads after the batch move along to make room.
    constexpr std::size_t mostQuadsMoved = 64;
    const std::vector<Batch>& batches = list_.batches;
    const Kind& kind = piece.kind;
    const auto isLike = [&](const Batch& batch) {
        return batch.shading == kind.shading && batch.picture == kind.picture && batch.smooth == kind.smooth &&
               batch.blend == kind.blend && batch.clip == piece.clip;
    };
    if (!batches.empty() && isLike(batches.back())) return batches.size() - 1;
    for (std::size_t i = batches.size(); i-- > 0 && batches.size() - i <= mostBatchesBack;) {
        const Batch& batch = batches[i];
        if (list_.quads.size() - (batch.firstQuad + batch.quadCount) > mostQuadsMoved) return std::nullopt;
        // Comes before the overlap test: the piece is drawn after this batch's own quads, so it
        // may cover them. Only the batches passed on the way must lie clear of it.
        if (isLike(batch)) return i;
        if (reaches_[i].overlaps(piece.extent)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace brimlake
