/*
 * Checks how BRIMLAKE_SEEDS is read by running this very program again as a child process. The
 * child merely lists its tests, so the seeds show up in its output without a stress test being
 * run. The exit status and the listing together tell an accepted range from a refused one.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

namespace brimlake {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Listing {
    std::string output;
    int status;
};

// This program's list of tests, with BRIMLAKE_SEEDS set to `range`.
Listing listedWithSeeds(const std::string& range) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // The refusal is printed to stderr, so 2>&1 is needed to see it in the piped output.
    const std::string command = "BRIMLAKE_SEEDS='" + range + "' '" + program +
                                "' --gtest_list_tests --gtest_filter='Seed/KilledEditor.Loses*' 2>&1";
    FILE* list = popen(command.c_str(), "r");
    Listing listing{"", -1};
    for (int next = 0; (next = std::fgetc(list)) != EOF;) listing.output += static_cast<char>(next);
    listing.status = pclose(list);
    return listing;
}

TEST(Seeds, ALongRunTakesTheRangeItIsGivenAndRefusesAnyOther) {
    const Listing given = listedWithSeeds("7-8");
    EXPECT_EQ(given.status, 0);
    EXPECT_THAT(given.output, HasSubstr("GetParam() = 7"));
    EXPECT_THAT(given.output, HasSubstr("GetParam() = 8"));
    // Seed 0 belongs to the default range, so its absence shows that the given range replaced it.
    EXPECT_THAT(given.output, Not(HasSubstr("GetParam() = 0")));

    // Without a dash, in falling order, with a trailing letter, and a single number.
    for (const char* range : {"abc", "9-3", "1-2x", "5"}) {
        const Listing refused = listedWithSeeds(range);
        EXPECT_NE(refused.status, 0) << range;
        EXPECT_THAT(refused.output, HasSubstr("BRIMLAKE_SEEDS must be a range")) << range;
        EXPECT_THAT(refused.output, Not(HasSubstr("GetParam()"))) << range;
    }
}

}  // namespace
}  // namespace brimlake
