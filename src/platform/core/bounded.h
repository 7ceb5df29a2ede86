// For numbers that come from a game's formulas, which may be anything at all.
#pragma once

#include <algorithm>
#include <cmath>

namespace brimlake {

// The value kept within the bounds, or `fallback` for NaN.
inline double bounded(double value, double lowest, double highest, double fallback = 0) {
    return std::isnan(value) ? fallback : std::clamp(value, lowest, highest);
}

}  // namespace brimlake
