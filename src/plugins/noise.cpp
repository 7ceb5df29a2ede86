/*
 * Lays a skewed grid over the plane, finds the cell that holds the point and adds up the shares of
 * three of its corners. Each corner's gradient comes from the permutation table, and no state is
 * kept between calls, so the same input gives the same value. A seed only shifts the point along
 * the diagonal beforehand.
 */
#include "plugins/noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "platform/core/geometry.h"

namespace brimlake {
namespace {

// Ken Perlin's reference permutation. Stored games draw their levels from it.
constexpr std::uint8_t permutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The edges of a cube, seen along z.
constexpr Point gradients[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0},
                               {1, 0}, {-1, 0}, {0, 1},  {0, -1},  {0, 1}, {0, -1}};

constexpr double skew = 0.3660254037844386;     // (√3 − 1) / 2
constexpr double unskew = 0.21132486540518713;  // (3 − √3) / 6
// Makes the highest peak exactly 1.
constexpr double amplitude = 70.1480580019;
constexpr double seededOffset = 100000;
// Twice this plus the offset stays below 2^53, so a double still holds the shift exactly.
constexpr double largestSeed = 1e15;

// fmod comes first, as a large double does not fit an int. It keeps the sign, and the mask then
// brings a negative remainder into the table: -1 becomes 255.
int wrapped(double whole) {
    return static_cast<int>(std::fmod(whole, 256)) & 255;
}

// `offset` leads from the origin of `cell` to the point, and `corner` is one of that cell's corners.
double contribution(Point cell, Point corner, Point offset) {
    const double shift = (corner.x + corner.y) * unskew;
    const Point d = offset - corner + Point{shift, shift};
    // A corner reaches only as far as a squared distance of 0.5, where t falls to 0, so its share
    // fades out without a step.
    const double t = 0.5 - d.x * d.x - d.y * d.y;
    if (t < 0) return 0;
    const Point lattice = cell + corner;
    // The two numbers can add up to more than 255, hence the outer mask.
    const Point gradient = gradients[permutation[(wrapped(lattice.x) + permutation[wrapped(lattice.y)]) & 255] % 12];
    return t * t * t * t * (gradient.x * d.x + gradient.y * d.y);
}

// A whole number from the seed to twice the seed. The generator is its own, and gives the same on every machine.
double offsetFor(double seed) {
    // Written as a negation so that NaN throws too. Seeds between -1 and 0 count as 0, which still
    // shifts by 100000, unlike no seed.
    if (!(seed > -1)) throw std::invalid_argument("a noise seed must be above -1");
    const auto whole = static_cast<std::uint64_t>(std::clamp(seed, 0.0, largestSeed));
    return seededOffset + static_cast<double>(whole + std::minstd_rand(whole * 2654435761u >> 7)() % (whole + 1));
}

}  // namespace

double noise(double x, double y, std::optional<double> seed) {
    const double shift = seed ? offsetFor(*seed) : 0;
    const Point point{x + shift, y + shift};
    const double skewed = (point.x + point.y) * skew;
    const Point cell{std::floor(point.x + skewed), std::floor(point.y + skewed)};
    // Infinite and NaN coordinates end here, before wrapped() would turn them into an int.
    if (!std::isfinite(cell.x + cell.y)) return std::nan("");

    const double unskewed = (cell.x + cell.y) * unskew;
    const Point offset = point - cell + Point{unskewed, unskewed};
    // The diagonal splits the cell into two triangles. For the point (0.5, 0.2) the cell is (0, 0)
    // and x leads, so the middle corner is (1, 0).
    const Point middle = offset.x > offset.y ? Point{1, 0} : Point{0, 1};
    const double sum =
        contribution(cell, {0, 0}, offset) + contribution(cell, middle, offset) + contribution(cell, {1, 1}, offset);
    return std::clamp(amplitude * sum, -1.0, 1.0);
}

}  // namespace brimlake
