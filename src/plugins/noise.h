// Smooth two-dimensional simplex noise, for terrain, wobble and texture in games.
#pragma once

#include <optional>

namespace brimlake {

// From -1 to 1. A seed picks another stretch of the same landscape; one of -1 or less throws.
double noise(double x, double y, std::optional<double> seed = {});

}  // namespace brimlake
