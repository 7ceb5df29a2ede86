/*
 * Plays a game whose database blocks send a read, a write and a deletion through the desktop's
 * HTTP client to a loopback server, which records what reached it.
 */
#include <gmock/gmock.h>

#include <QUrl>

#include "media/realMediaTest.h"
#include "support/gameTest.h"
#include "support/loopbackServer.h"

namespace brimlake {
namespace {

using GameRequests = RealMediaTest<GameTest>;

TEST_F(GameRequests, DatabaseBlocksReachARealServerEvenAsTheGameEnds) {
    LoopbackServer server;
    server.serve("/best.json", server.reply("41"));
    const Formula base = text(server.address());
    play({block("start"), block("fbGetValue", {text("best"), base, pick("globalVariable", 1)}), block("touchScreen"),
          block("fbSetValue", {globalVariable(1) + op("+") + num(1), text("best"), base}),
          block("fbDelValue", {text("старый счёт"), base}), block("exitGame")});
    // The tap has to wait for the answer, since the write sends variable 1 plus one: 41 becomes
    // 42.
    ASSERT_TRUE(eventually([&] { return variable(1) == "41"; }));
    tap(gamePoint(0, 300));
    ASSERT_FALSE(isPlaying());
    ASSERT_TRUE(eventually([&] { return server.requests.size() == 3; }));

    std::vector<std::string> arrived;
    for (const auto& request : server.requests) {
        arrived.push_back(request.method + " " + QUrl::fromPercentEncoding(request.path.c_str()).toStdString() +
                          request.body);
    }
    // The body follows the path directly, hence /best.json42; the order is free because the write
    // and the deletion overlap.
    EXPECT_THAT(arrived,
                testing::UnorderedElementsAre("GET /best.json", "PUT /best.json42", "DELETE /старый счёт.json"));
    idle(100);
}

}  // namespace
}  // namespace brimlake
