#include "platform/render/pile.h"

namespace brimlake {

namespace {

// Covers are sums of quotients of areas, which the window and a saved picture work out at other scales: a pile that
// fills a budget to the brim must not lose its last piece in one and keep it in the other.
constexpr double brim = 1e-6;

bool fits(double& sum, double layers, double most) {
    if (sum + layers > most + brim) return false;
    sum += layers;
    return true;
}

}  // namespace

bool Pile::add(double layers) {
    layers_.push_back(layers);
    total_ += layers;
    isLowest_ = isLowest_ && fits(lowest_, layers, lowestLayers);
    return isLowest_;
}

std::vector<bool> Pile::kept() const {
    std::vector<bool> kept(layers_.size(), true);
    if (total_ <= mostLayers + brim) return kept;

    double lowest = 0;
    std::size_t bottom = 0;
    while (bottom < layers_.size() && fits(lowest, layers_[bottom], lowestLayers)) ++bottom;
    double all = lowest;
    std::size_t top = layers_.size();
    while (top > bottom && fits(all, layers_[top - 1], mostLayers)) --top;
    double small = 0;
    for (std::size_t i = bottom; i < top; ++i)
        kept[i] = layers_[i] < smallPiece && fits(small, layers_[i], smallLayers);
    return kept;
}

}  // namespace brimlake
