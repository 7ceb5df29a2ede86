/*
 * Runs the blocks that talk to the network against a fake one, which records each request and
 * answers only when the test tells it to. That makes the order visible: a script goes on while its
 * request is open, and the answer arrives later, perhaps after the game has ended. The tests cover
 * plain requests, database values as JSON and downloaded pictures.
 */
#include <gmock/gmock.h>

#include "support/gameTest.h"

namespace brimlake {
namespace {

using testing::Contains;
using testing::Key;
using testing::Pair;

class RequestBlocks : public GameTest {
protected:
    const std::string site = "https://example.org";
    const Selector first = pick("globalVariable", 1);
    FakeNetwork& network = testHost.media.network;
};

TEST_F(RequestBlocks, TheAnswerReachesTheVariableAndItsShownTextLater) {
    // The second variable copies the first straight after the request is sent, so it gets the
    // starting 0 and not the answer.
    run({block("showVariable", {first, num(0), num(0)}), block("getRequest", {text(site), first}),
         setVariable(2, globalVariable(1))});
    EXPECT_THAT(network.requests.at(0).headers, Contains(Key("User-Agent")));
    network.answer(site, "hello");
    EXPECT_EQ(variable(1), "hello");
    EXPECT_EQ(variable(2), "0");
    EXPECT_TRUE(shows("hello"));
}

TEST_F(RequestBlocks, DatabaseValuesTravelAsJson) {
    run({block("fbSetValue", {text("hi"), text("a/b"), text(site)}), block("fbDelValue", {num(5), text(site)})});
    ASSERT_EQ(network.requests.size(), 2u);
    const HttpRequest &put = network.requests[0], &erase = network.requests[1];
    EXPECT_EQ(put.method + " " + put.address + " " + put.body, "PUT https://example.org/a/b.json \"hi\"");
    EXPECT_THAT(put.headers, Contains(Pair("Content-Type", "application/json")));
    EXPECT_EQ(erase.method + " " + erase.address, "DELETE https://example.org/5.json");

    // The body comes with a Lua condition that must hold afterwards. JSON types are kept, so 7 and
    // "7" differ; a body that is no JSON gives nil, just as null does, and nullopt stands for a
    // request that failed.
    const std::pair<std::optional<std::string>, std::string> answers[] = {
        {"7", "var_1 == 7"},      {"\"7\"", "var_1 == '7'"},  {"[1,true]", "var_1[2]"},
        {"null", "var_1 == nil"}, {"<html>", "var_1 == nil"}, {std::nullopt, "var_1 == 'ERROR'"}};
    for (const auto& [body, check] : answers) {
        run({block("fbGetValue", {text("k"), text(site), first})});
        body ? network.answer(site + "/k.json", *body) : network.fail(site + "/k.json");
        EXPECT_EQ(lua(check), "true") << check;
    }
}

TEST_F(RequestBlocks, AGameReachesNothingButTheWeb) {
    const std::string secret = putOutside("secret", "secret");
    for (const std::string& address : {"file://" + secret, secret, std::string("bundled:readySprites/sprites.json")}) {
        run({block("getRequest", {text(address), first})}).frames(2);
        // The block still finishes, with an empty text in place of the 0 that the variable starts
        // with.
        EXPECT_EQ(variable(1), "") << address;
    }
    EXPECT_TRUE(network.requests.empty());
    EXPECT_ANY_THROW(lua("network.downloadPicture('" + site + "', 'settingsSave.txt', nil, print)"));
}

TEST_F(RequestBlocks, AnswersToAGameThatHasEndedAreDropped) {
    run({block("getRequest", {text(site), first}), block("getLinkImage", {text(site + "/a")})});
    // Starting another run ends the first one with both of its requests still open.
    run({});
    network.answer(site, "late");
    network.answer(site + "/a", plainPng(4, 4, Color::black()));
    EXPECT_EQ(variable(1), "0");
    EXPECT_FALSE(readFile(temporaryFile(project.folder + "/objectImage_2.png")));
}

TEST_F(RequestBlocks, EachDownloadedPictureIsShownAndAFailureKeepsTheCurrentOne) {
    const BlockRecord download = block("getLinkImage", {text(site)});
    // Five requests are open for one address, and each answer below settles one of them. Size 200
    // doubles the 30 by 10 picture to 60 by 20.
    run({block("setSize", {num(200)}), download, download, download, download, download});
    const Color red{1, 0, 0}, blue{0, 0, 1};
    const auto expectShown = [&](Color color) {
        EXPECT_EQ(stage()->sampleColor(gamePoint(0, 0)), color);
        EXPECT_EQ(number("hero.width"), 60);
        EXPECT_EQ(number("hero.height"), 20);
    };
    network.answer(site, plainPng(30, 10, red));
    expectShown(red);
    network.answer(site, plainPng(30, 10, blue));
    network.fail(site);
    network.answer(site, "no picture");
    // The picture itself is readable, but status 404 makes it a failure, so its 5 by 5 size must
    // not show up.
    network.answer(site, plainPng(5, 5, red), 404);
    expectShown(blue);
}

}  // namespace
}  // namespace brimlake
