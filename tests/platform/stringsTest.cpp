/*
 * Checks list splitting, UTF-8 measuring and path confinement on literal inputs chosen for their
 * edge cases.
 */
#include "platform/core/strings.h"

#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "platform/core/utf8.h"

namespace brimlake {
namespace {

TEST(Strings, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(split("a,,b,", ","), testing::ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), testing::ElementsAre(""));
}

TEST(Strings, CharactersAreCountedAndCutWhole) {
    // The two stray bytes \xFF\x80 add one between them to a, я, ◢ and z.
    EXPECT_EQ(utf8::length("aя◢\xFF\x80z"), 5);
    EXPECT_EQ(utf8::substring("привет", 1, 3), "рив");
    EXPECT_EQ(utf8::substring("привет", 9), "");
    // Five bytes hold two two-byte letters; a third would need six.
    EXPECT_EQ(utf8::prefixWithin("привет", 5), "пр");
}

TEST(Strings, APathMayNotLeaveItsDirectory) {
    for (const char* path : {"a/b.txt", "a..b/..c", ""}) EXPECT_TRUE(staysInside(path)) << path;
    for (const char* path : {"..", "a/../../b", "/etc", "a\\..\\b", "C:x"}) EXPECT_FALSE(staysInside(path)) << path;
}

}  // namespace
}  // namespace brimlake
