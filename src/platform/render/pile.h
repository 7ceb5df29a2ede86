// How much of a pile of pieces a picture keeps. The window, a colour sample and a saved picture keep the same pieces
// of a stage, whatever their size.
#pragma once

#include <cstddef>
#include <vector>

namespace brimlake {

// A game can pile up thousands of particles or pen strokes that each cover the whole stage, and each piece costs its
// pixels, in the window as in a saved picture. Of a pile that covers the stage more than `mostLayers` times over, a
// picture keeps the lowest pieces up to `lowestLayers` and the topmost up to `mostLayers` in all. Of the middle it
// keeps only the pieces smaller than `smallPiece`, up to `smallLayers` of them. So the ground stays, and so do the
// score, texts and fields drawn over a storm, and sprites drawn among it. A real scene piles up far less: 10,000 clones
// of 48 units cover the stage 25 times.
class Pile {
public:
    static constexpr double lowestLayers = 16;
    static constexpr double mostLayers = 64;
    static constexpr double smallPiece = 1.0 / 64;
    static constexpr double smallLayers = 16;
    // Of any pile.
    static constexpr double mostLayersKept = mostLayers + smallLayers;

    // A piece on top of the others, by how many times over it covers the stage. Answers whether it stays whatever
    // follows.
    bool add(double layers);

    std::size_t size() const { return layers_.size(); }
    // Of each piece added, whether it stays.
    std::vector<bool> kept() const;

private:
    std::vector<double> layers_;
    double total_ = 0;
    double lowest_ = 0;
    bool isLowest_ = true;  // every piece so far is among the lowest
};

}  // namespace brimlake
