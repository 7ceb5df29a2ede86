// Random choices that are the same on every machine for one seed.
#pragma once

#include <iterator>
#include <random>

namespace brimlake {

class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    std::size_t below(std::size_t count) { return generator_() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    double between(double low, double high) { return low + (high - low) * generator_() / generator_.max(); }

    template <typename Range>
    const auto& among(const Range& range) {
        return *std::next(std::begin(range), below(std::size(range)));
    }

private:
    std::mt19937 generator_;
};

}  // namespace brimlake
