#include "platform/render/pile.h"

#include <gtest/gtest.h>

#include <string>

namespace brimlake {
namespace {

std::vector<double> times(int count, double layers) {
    return std::vector<double>(count, layers);
}

std::vector<double> joined(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// As "16 kept, 86 left out, 48 kept".
std::string runsOf(const std::vector<bool>& kept) {
    std::string runs;
    for (std::size_t i = 0, end = 0; i < kept.size(); i = end) {
        for (end = i; end < kept.size() && kept[end] == kept[i];) ++end;
        runs += (runs.empty() ? "" : ", ") + std::to_string(end - i) + (kept[i] ? " kept" : " left out");
    }
    return runs;
}

TEST(Pile, KeepsItsEndsAndTheSmallPiecesOfItsMiddle) {
    const std::vector<double> sprites = times(1, 0.005);
    const std::pair<std::vector<double>, std::string> cases[] = {
        {times(64, 1), "64 kept"},
        {times(150, 1), "16 kept, 86 left out, 48 kept"},
        // The ground, a storm, the score.
        {joined({times(1, 1), times(150, 1), times(1, 0.01)}), "16 kept, 88 left out, 48 kept"},
        // Scenery of half the screen each, and a sprite among the storm.
        {joined({times(33, 0.5), times(100, 1), sprites, times(100, 1)}),
         "32 kept, 101 left out, 1 kept, 52 left out, 48 kept"},
        // Of thousands of sparks in the middle, as many as cover the stage 16 times.
        {joined({times(100, 1), times(5000, 0.01), times(100, 1)}),
         "16 kept, 84 left out, 1600 kept, 3452 left out, 48 kept"},
    };
    for (const auto& [layers, runs] : cases) {
        Pile pile;
        for (const double each : layers) pile.add(each);
        EXPECT_EQ(runsOf(pile.kept()), runs);
    }
}

// What is sure to stay goes into the list at once: the lowest pieces, until one might not.
TEST(Pile, ThePiecesSureToStayAreTheLowestRun) {
    Pile pile;
    std::vector<bool> sure;
    for (const double each : joined({times(15, 1), times(1, 0.5), times(1, 1), times(1, 0.1)}))
        sure.push_back(pile.add(each));
    EXPECT_EQ(runsOf(sure), "16 kept, 2 left out");
}

}  // namespace
}  // namespace brimlake
