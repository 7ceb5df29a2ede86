#include "platform/physics/outline.h"

namespace brimlake {
namespace {

// Soft shadows and glows are fainter than this.
constexpr int faintestSolidAlpha = 32;
constexpr double tolerancePerCoarseness = 0.25;
// Any finer and every step of a slanting edge would be a corner.
constexpr double finestTolerance = 0.75;
constexpr std::size_t maxPatches = 16;
constexpr std::size_t maxCornersOfPatch = 64;

class EdgeWalker {
public:
    explicit EdgeWalker(const Bitmap& picture)
        : picture_(picture), leftSideWalked_(static_cast<std::size_t>(picture.width()) * picture.height()) {}

    bool startsNewEdge(int x, int y) const {
        return isSolid(x, y) && !isSolid(x - 1, y) && !leftSideWalked_[indexOf(x, y)];
    }

    // Goes from pixel corner to pixel corner with the solid on its right: clockwise round a patch, the other way round
    // a hole.
    Polygon walkFrom(int startX, int startY) {
        Polygon corners;
        int x = startX, y = startY, dx = 0, dy = -1;
        do {
            if (dy < 0) leftSideWalked_[indexOf(x, y)] = true;
            const bool turnsLeft = isSolidTowards(x, y, dx + dy, dy - dx);
            if (turnsLeft || !isSolidTowards(x, y, dx - dy, dy + dx)) {
                corners.push_back({x - picture_.width() / 2.0, y - picture_.height() / 2.0});
                std::tie(dx, dy) = turnsLeft ? std::pair(dy, -dx) : std::pair(-dy, dx);
            }
            x += dx;
            y += dy;
        } while (x != startX || y != startY || dy >= 0);
        return corners;
    }

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * picture_.width() + x; }

    bool isSolid(int x, int y) const {
        const bool isInside = x >= 0 && y >= 0 && x < picture_.width() && y < picture_.height();
        return isInside && picture_.at(x, y).alpha >= faintestSolidAlpha;
    }

    // Of the four pixels that meet at a corner, the one in a diagonal direction.
    bool isSolidTowards(int x, int y, int dx, int dy) const { return isSolid(x - (dx < 0), y - (dy < 0)); }

    const Bitmap& picture_;
    std::vector<bool> leftSideWalked_;
};

}  // namespace

std::vector<Polygon> traceOutline(const Bitmap& picture, double coarseness) {
    const double tolerance = std::max(finestTolerance, coarseness * tolerancePerCoarseness);
    std::vector<Polygon> patches;
    EdgeWalker walker(picture);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!walker.startsNewEdge(x, y)) continue;
            const Polygon edge = walker.walkFrom(x, y);
            if (signedArea(edge) <= 0) continue;
            Polygon patch = simplified(edge, tolerance, maxCornersOfPatch);
            // A thin bar would otherwise shrink to a line.
            if (patch.size() < 3) patch = simplified(edge, finestTolerance, maxCornersOfPatch);
            if (patch.size() >= 3) patches.push_back(std::move(patch));
        }
    }
    std::ranges::stable_sort(patches, std::greater(), signedArea);
    patches.resize(std::min(patches.size(), maxPatches));
    return patches;
}

}  // namespace brimlake
