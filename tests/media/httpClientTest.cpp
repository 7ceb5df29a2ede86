/*
 * Sends requests through the desktop's HTTP client and checks which outcomes count as answers and
 * which as errors. The tests set up paths on a loopback server, or start an openssl process, and a
 * helper turns the client's callback into a returned response. What the server recorded shows what
 * was really sent.
 */
#include <gmock/gmock.h>

#include "media/realMediaTest.h"
#include "support/loopbackServer.h"

namespace brimlake {
namespace {

class Http : public RealMediaTest<> {
protected:
    // Events run only inside eventually, so an answer present right after sendRequest means the
    // callback was called from within it. If none comes, value() throws and the test ends there.
    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> response;
        sendRequest(request, [&](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response) << "answered before the call returned";
        EXPECT_TRUE(eventually([&] { return response.has_value(); }));
        return response.value();
    }

    std::string redirectTo(const std::string& address) {
        return server.reply("", 302, "Location: " + address + "\r\n");
    }

    LoopbackServer server;
};

TEST_F(Http, CarriesMethodHeadersAndBodyAndKeepsNoCookies) {
    server.serve("/a.json", server.reply("answer", 200, "Set-Cookie: id=1\r\n"));
    for (const auto& [method, body] : {std::pair{"GET", ""}, {"PUT", "\"привет\""}, {"DELETE", ""}}) {
        const auto response = fetch({server.address("/a.json"), method, {{"X-Note", "hello"}}, body});
        EXPECT_TRUE(response.succeeded());
        EXPECT_EQ(response.body, "answer");
        const auto& arrived = server.requests.back();
        EXPECT_EQ(arrived.method, method);
        EXPECT_EQ(arrived.body, body);
        EXPECT_THAT(arrived.head, testing::HasSubstr("X-Note: hello"));
        // The first answer sets the cookie, so the second and third requests are the ones that
        // could carry it.
        EXPECT_THAT(arrived.head, testing::Not(testing::HasSubstr("id=1")));
    }
}

TEST_F(Http, ARefusalIsAnAnswerAndAWebRedirectIsFollowed) {
    server.serve("/moved", redirectTo("/missing"));
    const auto response = fetch({server.address("/moved")});
    EXPECT_FALSE(response.isError);
    EXPECT_FALSE(response.succeeded());
    // Nothing is served at /missing, so the redirect ends in a 404, a complete answer and
    // therefore no error.
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "not here");
}

TEST_F(Http, WhatIsNotAWholeAnswerFromTheWebIsAnError) {
    const std::string secret = putOutside("secret.txt", "secret");
    server.serve("/toFile", redirectTo("file://" + secret));
    server.serve("/loop", redirectTo("/loop"));
    server.serve("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this");
    server.serve("/large", server.reply(std::string(300'000, 'x')));
    server.stall("/silent");
    // The first four have no web scheme, the fifth cannot be parsed, and the sixth names a port
    // where no server is expected. /cut promises 100 bytes but sends 9, and /large sends 300,000
    // against a limit of 100,000.
    const HttpRequest requests[] = {
        {"file://" + secret},
        {secret},
        {"bundled:readySprites/sprites.json"},
        {"qrc:/readySprites/sprites.json"},
        {"http://["},
        {"http://127.0.0.1:1/"},
        {server.address("/toFile")},
        {server.address("/loop")},
        {server.address("/cut")},
        {.address = server.address("/large"), .sizeLimit = 100'000},
        {.address = server.address("/silent"), .timeoutMs = 100},
    };
    for (const HttpRequest& request : requests) {
        const auto response = fetch(request);
        EXPECT_TRUE(response.isError) << request.address;
        EXPECT_EQ(response.body, "") << request.address;
    }
}

TEST_F(Http, ACertificateThatNobodyVouchesForIsRefused) {
    const QString key = QString::fromStdString(testHost.outside("key.pem"));
    const QString certificate = QString::fromStdString(testHost.outside("certificate.pem"));
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", key,
                              "-out", certificate});
    ASSERT_TRUE(openssl.waitForFinished());
    // Port 0 lets the system choose a free one, which is then read from the ACCEPT line. With
    // -naccept 1 the process ends after one connection, so its end proves contact.
    openssl.start("openssl",
                  {"s_server", "-accept", "127.0.0.1:0", "-www", "-naccept", "1", "-key", key, "-cert", certificate});
    QByteArray output;
    QRegularExpressionMatch listening;
    ASSERT_TRUE(eventually([&] {
        output += openssl.readAllStandardOutput();
        return (listening = QRegularExpression("ACCEPT (\\S+)\n").match(output)).hasMatch();
    }));
    EXPECT_TRUE(fetch({"https://" + listening.captured(1).toStdString()}).isError);
    // waitForFinished returns false for a process that has already ended, so that state is checked
    // first.
    EXPECT_TRUE(openssl.state() == QProcess::NotRunning || openssl.waitForFinished()) << "it was never contacted";
}

}  // namespace
}  // namespace brimlake
