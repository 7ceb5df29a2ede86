/*
 * Drives the library of ready sprites as a user would: opens it over a small editor screen, waits
 * for rows, taps them and checks the project's images. Catalogues and pictures come from a
 * loopback server that can answer, stall or send rubbish, or from the bundled resources. A stalled
 * path keeps its request waiting until the test serves that path again, which is how the tests
 * choose the order of arrival.
 */
#include "brimlake/ui/readySprites.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "brimlake/modules/names.h"
#include "brimlake/uiModules/createTopBar.h"
#include "media/realMediaTest.h"
#include "support/loopbackServer.h"
#include "support/projectBuilder.h"
#include "words/common.h"
#include "words/mediaTabs.h"
#include "words/readySprites.h"

namespace brimlake {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class ReadySprites : public RealMediaTest<> {
protected:
    // Builds the project and the editor below only once, so a test can open the library again
    // after it has closed.
    void open(const std::string& base) {
        if (app.scene.empty()) {
            app.idObject = ProjectBuilder().object("Cat").image("a").folder;
            topBar(registerScreen("scripts").chrome,
                   {.title = "Editor", .back = [this](BackSource) { ++editorBacks; }});
        }
        scene_readySprites([this] { ++added; }, base);
    }

    // Each sprite's picture is at "/<name>".
    void serveSprites(const std::vector<std::string>& names) {
        json records = json::array();
        for (const std::string& name : names) {
            records.push_back({{"name", name}, {"link", server.address("/" + name)}});
            server.serve("/" + name, picture);
        }
        server.serve("/sprites.json", server.reply(records.dump()));
    }

    // The texts below the title.
    static std::vector<std::string> rows() {
        auto texts = shownTexts();
        std::erase(texts, app.words[Word::readySprites]);
        std::erase(texts, app.words[Word::loadingSprites]);
        return texts;
    }
    bool rowsCome(std::size_t count) {
        return eventually([&] { return rows().size() == count; });
    }
    bool failureShows() {
        return eventually([] { return shows(app.words[Word::spritesFailed]); });
    }
    void dismissFailure() {
        settle();
        tap(label(app.words[Word::ok]));
    }
    // step is 1 for the next page and -1 for the previous one; its sign picks the side of the
    // centre that is tapped.
    void turn(int step) { tap({CENTER_X + step * contentWidth * 3 / 8, contentHeight - contentWidth / 8 - 75}); }
    static std::vector<MediaEntry> images() { return funsP::readMedia(app.idObject, MediaKind::image); }

    LoopbackServer server;
    // picture is the whole HTTP reply around png and is built from server and png, so both must be
    // declared before it.
    const std::string png = plainPng(8, 4, Color::white());
    const std::string picture = server.reply(png);
    int added = 0;
    int editorBacks = 0;
};

TEST_F(ReadySprites, TheBundledCatalogueIsWholeAndSpeaksTheUsersLanguage) {
    useLanguage(Language::russian);
    open("bundled:readySprites");
    settle();
    std::size_t shown = 0;
    const std::size_t listed = json::parse(*findResource("readySprites/sprites.json")).size();
    // The last pass turns past the final page, which must change nothing. With 25 sprites, three
    // turns forward end on page three and three back end on page one, the third having no effect
    // each time.
    for (std::size_t first = 0; first < listed; first += 10, turn(1)) shown += rows().size();
    EXPECT_EQ(shown, listed);

    for (std::size_t first = 0; first < listed; first += 10) turn(-1);
    tap(label("Лиса"));
    EXPECT_THAT(namesOf(images()), ElementsAre("a", "Лиса"));
    EXPECT_EQ(get(app.idObject + "/image_2.png"), *findResource("readySprites/fox.png"));
    EXPECT_EQ(added, 1);
    EXPECT_THAT(shownTexts(), ElementsAre("Editor"));
}

TEST_F(ReadySprites, RowsStandInArrivalOrderAndBrokenOnesAreLeftOut) {
    serveSprites({"one", "two", "three", "junk", "gone", "cut"});
    server.stall("/one");
    server.stall("/two");
    server.serve("/junk", server.reply("<html>"));
    // The bytes are a good picture, so the status alone has to rule it out.
    server.serve("/gone", server.reply(png, 404));
    server.serve("/cut", picture.substr(0, picture.size() - 9));
    open(server.address());
    EXPECT_TRUE(shows(app.words[Word::loadingSprites]));
    ASSERT_TRUE(rowsCome(1));
    server.serve("/two", picture);
    ASSERT_TRUE(rowsCome(2));
    server.serve("/one", picture);
    ASSERT_TRUE(rowsCome(3));
    idle(100);
    EXPECT_THAT(rows(), ElementsAre("three", "two", "one"));
    EXPECT_FALSE(shows(app.words[Word::loadingSprites]));
    // Arrival order must hold on the screen too: two came before one and stands above it.
    EXPECT_LT(label("two")->y(), label("one")->y());
}

TEST_F(ReadySprites, PagesHoldTenAndALatePictureStaysOffTheNextPage) {
    serveSprites({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
    server.stall("/1");
    open(server.address());
    ASSERT_TRUE(rowsCome(9));
    turn(-1);
    EXPECT_EQ(rows().size(), 9u);
    turn(1);
    // The answer for page one arrives while page two is showing, so the count must stay at one.
    server.serve("/1", picture);
    ASSERT_TRUE(rowsCome(1));
    turn(1);
    idle(100);
    EXPECT_THAT(rows(), ElementsAre("11"));
    turn(-1);
    EXPECT_TRUE(rowsCome(10));
}

TEST_F(ReadySprites, ARemoteCatalogueReachesNoFileAndNamesNone) {
    server.serve("/p", picture);
    const std::string link = server.address("/p");
    // Only a is usable: its odd name is a mere label, since the file is named by number. The
    // others point at a file or a bundled resource, lack a link, have a number for a name, or are
    // no record at all.
    const json records = {{"a", {{"name", "../../escape"}, {"link", link}}},
                          {"b", {{"name", "file"}, {"link", "file://" + putOutside("own.png", png)}}},
                          {"c", {{"name", "resource"}, {"link", "bundled:readySprites/owl.png"}}},
                          {"d", {{"name", "no link"}}},
                          {"e", {{"name", 5}, {"link", link}}},
                          {"f", 7}};
    server.serve("/sprites.json", server.reply(records.dump()));
    open(server.address());
    ASSERT_TRUE(rowsCome(1));
    idle(100);
    EXPECT_THAT(rows(), ElementsAre("../../escape"));
    tap(label("../../escape"));
    ASSERT_TRUE(eventually([&] { return added == 1; }));
    EXPECT_EQ(images().back(), (MediaEntry{"../../escape", 2}));
    EXPECT_EQ(get(app.idObject + "/image_2.png"), png);
}

TEST_F(ReadySprites, AnUnusableCatalogueClosesTheLibraryWithAMessage) {
    // An error status with a valid list, JSON that breaks off, JSON that is no list, and bytes
    // that are not HTTP.
    for (const std::string& bytes :
         {server.reply("[]", 500), server.reply("[{"), server.reply("7"), std::string("?")}) {
        server.serve("/sprites.json", bytes);
        open(server.address());
        ASSERT_TRUE(failureShows()) << bytes;
        dismissFailure();
        EXPECT_THAT(shownTexts(), ElementsAre("Editor"));
    }
}

TEST_F(ReadySprites, AFailedPickLeavesNothingAndADoubleTapAddsOneImage) {
    serveSprites({"a"});
    open(server.address());
    ASSERT_TRUE(rowsCome(1));
    // The row stays as it was loaded; picking it fetches the picture again and gets this answer.
    server.serve("/a", server.reply("no picture"));
    tap(label("a"));
    ASSERT_TRUE(failureShows());
    dismissFailure();
    EXPECT_FALSE(exists(app.idObject + "/image_2.png"));

    server.stall("/a");
    tap(label("a"));
    tap(label("a"));
    server.serve("/a", picture);
    ASSERT_TRUE(eventually([&] { return added > 0; }));
    idle(100);
    // The failed pick used up number 2, so the image added later is number 3.
    EXPECT_THAT(images(), ElementsAre(MediaEntry{"a", 1}, MediaEntry{"a", 3}));
}

TEST_F(ReadySprites, WhatArrivesAfterBackDisturbsNothing) {
    for (const std::string late : {"/sprites.json", "/a"}) {
        serveSprites({"a"});
        if (late == "/sprites.json") server.stall(late);
        open(server.address());
        if (late == "/a") {
            ASSERT_TRUE(rowsCome(1));
            server.stall(late);
            tap(label("a"));
        }
        pressKey(keys::escape);
        // Releases what was stalled, now that the library is gone.
        serveSprites({"a"});
        idle(200);
        EXPECT_THAT(shownTexts(), ElementsAre("Editor"));
    }
    EXPECT_EQ(added, 0);
    EXPECT_EQ(images().size(), 1u);
    // Reaches the editor only if the closed libraries no longer listen for the key.
    pressKey(keys::escape);
    EXPECT_EQ(editorBacks, 1);
}

}  // namespace
}  // namespace brimlake
