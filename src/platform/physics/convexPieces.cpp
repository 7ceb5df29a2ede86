// Upright cuts through every corner and crossing part the plane into strips in which no two edges meet. There the
// inside is a few trapezoids, and those of neighbouring strips are joined while they stay convex.
#include <cmath>

#include "platform/physics/polygons.h"

namespace brimlake {
namespace {

// Corners are rounded to this grid, so that an edge is either upright or has a moderate slope.
constexpr double gridStepsPerUnit = 64;
constexpr double negligible = 1e-6;
constexpr double smallestPieceArea = 0.01;
// Crossings grow with the square of the corners, so these keep a wild shape from stalling the game.
constexpr std::size_t maxCornersOfPath = 256;
constexpr std::size_t maxEdges = 1024;
constexpr std::size_t maxCuts = 10'000;

bool areAlike(double a, double b) {
    return std::abs(a - b) <= negligible;
}

// Never upright.
struct Edge {
    Point left, right;
    double slope;
    int winding;  // 1 when its path runs to the right here, else -1

    Point at(double x) const { return {x, left.y + slope * (std::clamp(x, left.x, right.x) - left.x)}; }
};

Polygon onGrid(Polygon path) {
    const auto snapped = [](double value) {
        return std::round(std::clamp(value, -shapeReach, shapeReach) * gridStepsPerUnit) / gridStepsPerUnit;
    };
    for (Point& corner : path) {
        if (std::isnan(corner.x) || std::isnan(corner.y)) return {};
        corner = {snapped(corner.x), snapped(corner.y)};
    }
    return path.size() > maxCornersOfPath ? simplified(path, 0, maxCornersOfPath) : path;
}

std::vector<Edge> edgesOf(const std::vector<Polygon>& paths) {
    std::vector<Edge> edges;
    for (const Polygon& given : paths) {
        const Polygon path = onGrid(given);
        if (edges.size() + path.size() > maxEdges) break;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Point from = path[i];
            const Point to = path[(i + 1) % path.size()];
            if (from.x == to.x) continue;
            const double slope = (to.y - from.y) / (to.x - from.x);
            edges.push_back(from.x < to.x ? Edge{from, to, slope, 1} : Edge{to, from, slope, -1});
        }
    }
    return edges;
}

std::vector<double> cutsThrough(const std::vector<Edge>& edges) {
    std::vector<double> cuts;
    for (auto a = edges.begin(); a != edges.end(); ++a) {
        cuts.insert(cuts.end(), {a->left.x, a->right.x});
        for (auto b = edges.begin(); b != a; ++b) {
            const double from = std::max(a->left.x, b->left.x);
            const double to = std::min(a->right.x, b->right.x);
            if (from >= to) continue;
            const double gapBefore = a->at(from).y - b->at(from).y;
            const double gapAfter = a->at(to).y - b->at(to).y;
            if (gapBefore * gapAfter < 0) cuts.push_back(std::lerp(from, to, gapBefore / (gapBefore - gapAfter)));
        }
    }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end(), areAlike), cuts.end());
    return cuts;
}

// The top or the bottom of a piece, from left to right.
struct Side {
    Polygon corners;
    double lastSlope;

    bool meets(const Side& next) const { return areAlike(corners.back().y, next.corners.front().y); }
    // Positive when it turns downwards into `next`.
    int turnInto(const Side& next) const {
        return areAlike(lastSlope, next.lastSlope) ? 0 : next.lastSlope > lastSlope ? 1 : -1;
    }
    void extend(const Side& next) {
        if (turnInto(next) == 0) corners.pop_back();
        corners.push_back(next.corners.back());
        lastSlope = next.lastSlope;
    }
};

struct Piece {
    Side top, bottom;

    // Takes in a trapezoid of the next strip, if the two make one convex piece.
    bool absorb(const Piece& next) {
        const bool hasEndedInPoint = areAlike(top.corners.back().y, bottom.corners.back().y);
        if (hasEndedInPoint || !top.meets(next.top) || !bottom.meets(next.bottom)) return false;
        const int topTurn = top.turnInto(next.top);
        const int bottomTurn = -bottom.turnInto(next.bottom);
        if (topTurn < 0 || bottomTurn < 0) return false;
        if (top.corners.size() + bottom.corners.size() + topTurn + bottomTurn > maxCornersOfPiece) return false;
        top.extend(next.top);
        bottom.extend(next.bottom);
        return true;
    }

    Polygon polygon() const {
        Polygon corners = top.corners;
        const auto isBelow = [](Point lower, Point upper) { return lower.y > upper.y + negligible; };
        if (isBelow(bottom.corners.back(), top.corners.back())) corners.push_back(bottom.corners.back());
        corners.insert(corners.end(), bottom.corners.rbegin() + 1, bottom.corners.rend() - 1);
        if (isBelow(bottom.corners.front(), top.corners.front())) corners.push_back(bottom.corners.front());
        return corners;
    }
};

// What the paths wind around between two neighbouring cuts.
std::vector<Piece> trapezoidsBetween(double left, double right, const std::vector<Edge>& edges) {
    const double middle = (left + right) / 2;
    std::vector<Edge> crossing;
    std::ranges::copy_if(edges, std::back_inserter(crossing),
                         [&](const Edge& edge) { return edge.left.x <= middle && middle < edge.right.x; });
    std::ranges::sort(crossing, {}, [&](const Edge& edge) { return edge.at(middle).y; });

    const auto sideOf = [&](const Edge& edge) { return Side{{edge.at(left), edge.at(right)}, edge.slope}; };
    std::vector<Piece> trapezoids;
    const Edge* top = nullptr;
    int winding = 0;
    for (const Edge& edge : crossing) {
        if (winding == 0) top = &edge;
        winding += edge.winding;
        if (winding == 0) trapezoids.push_back({sideOf(*top), sideOf(edge)});
    }
    return trapezoids;
}

}  // namespace

std::vector<Polygon> convexPieces(const std::vector<Polygon>& paths) {
    const std::vector<Edge> edges = edgesOf(paths);
    const std::vector<double> cuts = cutsThrough(edges);
    if (cuts.size() > maxCuts) return {};

    std::vector<Piece> pieces;
    std::vector<std::size_t> open;  // those that reach the strip at hand
    for (std::size_t strip = 1; strip < cuts.size(); ++strip) {
        std::vector<std::size_t> stillOpen;
        for (Piece& trapezoid : trapezoidsBetween(cuts[strip - 1], cuts[strip], edges)) {
            const auto grown = std::ranges::find_if(open, [&](std::size_t i) { return pieces[i].absorb(trapezoid); });
            if (grown == open.end()) {
                stillOpen.push_back(pieces.size());
                pieces.push_back(std::move(trapezoid));
            } else {
                stillOpen.push_back(*grown);
                open.erase(grown);
            }
        }
        open = std::move(stillOpen);
    }

    std::vector<Polygon> polygons;
    std::ranges::transform(pieces, std::back_inserter(polygons), &Piece::polygon);
    std::erase_if(polygons, [](const Polygon& polygon) { return signedArea(polygon) < smallestPieceArea; });
    return polygons;
}

}  // namespace brimlake
