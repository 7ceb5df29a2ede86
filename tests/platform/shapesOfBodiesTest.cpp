/*
 * Checks how paths and pictures become the convex pieces that bodies are made of. The helpers work
 * out independently which points a path encloses, by winding number, and the tests compare that
 * with how many pieces lie over the same point: one where it is solid, none where it is clear.
 * Areas, the turn at each corner and the number of pieces are checked beside it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/physics/hitbox.h"
#include "platform/physics/outline.h"

namespace brimlake {
namespace {

// Twice the signed area of the triangle of the three points: 0 when they are in line, and positive
// for (0, 0), (10, 0), (10, 10).
double side(Point from, Point to, Point point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

int windingNumber(const Polygon& polygon, Point point) {
    int winding = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        // Of an edge's two ends only one counts as level with the point, so a corner at exactly
        // its height is not counted twice and a flat edge is not counted at all.
        if (from.y <= point.y && to.y > point.y && side(from, to, point) > 0) ++winding;
        if (from.y > point.y && to.y <= point.y && side(from, to, point) < 0) --winding;
    }
    return winding;
}

long piecesOver(const std::vector<Polygon>& pieces, Point point) {
    return std::ranges::count_if(pieces, [&](const Polygon& piece) { return windingNumber(piece, point) != 0; });
}

double areaOf(const std::vector<Polygon>& pieces) {
    double area = 0;
    // The areas are signed, so a piece wound the wrong way would lower the sum.
    for (const Polygon& piece : pieces) area += signedArea(piece);
    return area;
}

bool suitsTheSolver(const Polygon& piece) {
    const std::size_t count = piece.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Zero fails too, which rules out repeated corners and corners in the middle of a straight
        // edge.
        if (side(piece[i], piece[(i + 1) % count], piece[(i + 2) % count]) <= 0) return false;
    }
    return count >= 3 && count <= maxCornersOfPiece;
}

// The cup is 30 * 30 less a notch of 10 * 20, which leaves 700. The bow tie's two triangles of 25
// run in opposite directions, yet both must count. The lone 7 at the end of the second path has no
// partner and must add no corner.
TEST(ConvexPieces, CoverExactlyWhatAPathEncloses) {
    const struct {
        const char* name;
        std::vector<double> corners;
        double area;
        std::size_t mostPieces;
    } cases[] = {
        {"square", {0, 0, 10, 0, 10, 10, 0, 10}, 100, 1},
        {"the other way round, with repeats", {0, 0, 0, 5, 0, 10, 10, 10, 10, 10, 10, 0, 7}, 100, 1},
        {"cup", {0, 0, 10, 0, 10, 20, 20, 20, 20, 0, 30, 0, 30, 30, 0, 30}, 700, 4},
        {"bow tie", {0, 0, 10, 10, 10, 0, 0, 10}, 50, 2},
        {"line", {0, 0, 5, 5, 10, 10}, 0, 0},
        {"not a number", {0, 0, 10, 0, NAN, 10}, 0, 0},
    };
    for (const auto& [name, corners, area, mostPieces] : cases) {
        const auto pieces = convexPieces({polygonFromNumbers(corners)});
        EXPECT_DOUBLE_EQ(areaOf(pieces), area) << name;
        EXPECT_LE(pieces.size(), mostPieces) << name;
    }
}

TEST(ConvexPieces, OfScribblesAreConvexAndLeaveNoGapsOrOverlaps) {
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        // A coarse grid makes corners and edges coincide.
        const int step = round % 2 ? 20 : 1;
        Polygon scribble(3 + round % 30);
        // The division is between integers: with a step of 20 the coordinates are 0, 20, 40, 60 or
        // 80.
        for (Point& corner : scribble)
            corner = Point{1. * (random() % 100 / step), 1. * (random() % 100 / step)} * step;
        const auto pieces = convexPieces({scribble});
        ASSERT_TRUE(std::ranges::all_of(pieces, suitsTheSolver)) << round;

        int wrong = 0;
        // With these starts and strides no sample shares an x or y with a corner, as corners are
        // whole numbers, so none falls on an upright or level edge.
        for (double x = 0.37; x < 100; x += 5.01) {
            for (double y = 0.71; y < 100; y += 5.03) {
                // The right side is 0 or 1, so two pieces over one point are as wrong as a gap.
                wrong += piecesOver(pieces, {x, y}) != (windingNumber(scribble, {x, y}) != 0);
            }
        }
        ASSERT_EQ(wrong, 0) << round;
    }
}

TEST(Outline, FollowsEveryPatchAndFillsItsHoles) {
    Bitmap picture(200, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const double fromCentre = std::hypot(x - 49.5, y - 49.5);
            const bool isRing = fromCentre < 50 && fromCentre > 20;
            const bool isCorner = x >= 120 && (x < 140 || y >= 80);
            const bool isThinBar = x >= 150 && y >= 10 && y < 12;
            picture.at(x, y).alpha = isRing || isCorner || isThinBar ? 255 : 10;
        }
    }
    const auto pieces = convexPieces(traceOutline(picture, 10));
    // Outlines are measured from the picture's centre, so pixel (x, y) is at (x - 100, y - 50).
    // The first point is the middle of the ring's hole, which has to be filled; the last lies in
    // the bar two pixels thick.
    for (const Point solid : {Point{-50.1, 0.2}, {-95, 0.2}, {30.1, -45}, {95, 40.1}, {75.1, -39.1}}) {
        EXPECT_EQ(piecesOver(pieces, solid), 1) << solid.x << ", " << solid.y;
    }
    for (const Point clear : {Point{-95, -45}, {10, 0}, {70, 0}}) EXPECT_EQ(piecesOver(pieces, clear), 0) << clear.x;
    // A smaller second argument follows the edge more closely and so keeps more corners.
    EXPECT_GT(traceOutline(picture, 2)[0].size(), traceOutline(picture, 40)[0].size());
}

TEST(Hitbox, FallsBackToTheObjectsRectangle) {
    const ShapeRequest unusable[] = {
        {}, {.radius = 0}, {.radius = NAN}, {.paths = {{{0, 0}, {5, 5}}}}, {.paths = traceOutline(Bitmap(9, 9), 10)}};
    // Lies off the origin, so a fallback that took only the size and centred it would fail.
    const Box bounds{0, -20, 40, 0};
    for (const ShapeRequest& request : unusable) {
        EXPECT_EQ(Hitbox::from(request, bounds).pieces, std::vector<Polygon>{cornersOf(bounds)});
    }
}

}  // namespace
}  // namespace brimlake
