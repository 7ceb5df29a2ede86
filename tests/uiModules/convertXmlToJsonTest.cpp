/*
 * Feeds short texts to the XML reader and compares the declaration and the tree of elements it
 * returns, then cuts a text off at every length to see that reading still ends.
 */
#include "brimlake/uiModules/convertXmlToJson.h"

#include <gtest/gtest.h>

namespace brimlake {
namespace {

using Children = std::vector<XmlElement>;

TEST(XmlReader, ReadsTheDeclaration) {
    // An attribute without a value, like standalone, is read as an empty string.
    EXPECT_EQ(xmlToTable(R"(<?xml version="1.0" standalone encoding="UTF-8"?>)").declaration,
              (XmlElement{"xml", XmlAttributes{{"version", "1.0"}, {"standalone", ""}, {"encoding", "UTF-8"}}}));
}

TEST(XmlReader, ReadsElements) {
    const std::pair<std::string, Children> cases[] = {
        {"\n<a/> <b></b>\n\n", {{"a"}, {"b", {}, ""}}},
        {R"(<кот имя="a &amp; b" age="3"> мяу </кот>)",
         {{"кот", XmlAttributes{{"имя", "a &amp; b"}, {"age", "3"}}, " мяу"}}},
        {"<a>&amp;lt; &amp;quot; &lt;&gt;&quot;&apos;</a>", {{"a", {}, "&lt; &quot; <>\"'"}}},
        {"<a>\n <a>1</a>\n <ab>2</ab>\n</a><c/>", {{"a", {}, Children{{"a", {}, "1"}, {"ab", {}, "2"}}}, {"c"}}},
        {R"(<a><a x="1"/></a><c/>)", {{"a", {}, Children{{"a", XmlAttributes{{"x", "1"}}}}}, {"c"}}},
    };
    // Entities are decoded in text, and only once, so an escaped ampersand followed by lt; stays a
    // written-out entity. In attributes they are left as they stand. An element closed in its own
    // tag has no content, which differs from one with empty text.
    for (const auto& [text, elements] : cases) EXPECT_EQ(xmlToTable("<?xml?>" + text).elements, elements) << text;
}

TEST(XmlReader, StopsAtTheEndOfATextThatIsCutOffAnywhere) {
    const std::string whole = R"(<?xml v="1"?><a x="1"><b>text</b></a>)";
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // However much of the text is there, it has one outermost element at most.
        EXPECT_LE(xmlToTable(whole.substr(0, length)).elements.size(), 1u) << length;
    }
}

}  // namespace
}  // namespace brimlake
