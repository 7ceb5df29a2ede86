/*
 * Shows pages from a server in this process in a real web view and judges them by the colour of
 * one pixel on the display or by the requests that the server counts. Pages are served before they
 * are opened. The colours tell the pages apart, and the black stage shows when no view is there.
 */
#include "platform/network/webView.h"

#include <unistd.h>

#include <fstream>

#include "desktop/windowTest.h"
#include "support/loopbackServer.h"

namespace brimlake {
namespace {

constexpr Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};

class RealWebView : public WindowTest {
protected:
    RealWebView() {
        // Chromium does not start with its sandbox as root. The flag must be set before the first
        // view starts the engine.
        if (geteuid() == 0) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
        stage()->setBackground(Color::black());
        servePage("/red", "<body style='background:#f00'>");
        servePage("/blue", "<body style='background:#00f'>");
    }

    void servePage(const std::string& path, const std::string& html) {
        // no-store keeps pages out of the cache, so that a reload has to ask the server again.
        server.serve(path, server.reply(html, 200, "Content-Type: text/html\r\nCache-Control: no-store\r\n"));
    }

    Ref<WebView> open(const std::string& path) {
        const auto view = stage()->add<WebView>(400, 400);
        view->setPosition(middle);
        view->load(server.address(path));
        return view;
    }

    void waitForScreen(Pixel wanted) {
        const Point at = toDisplay(middle);
        runUntil([&] { return display.screenshot({at.x, at.y, at.x + 1, at.y + 1}).at(0, 0) == wanted; });
    }

    static constexpr Point middle{360, 400};
    LoopbackServer server;
};

TEST_F(RealWebView, ShowsPagesKeepsTheirHistoryAndLeavesTheGameItsKeys) {
    const auto view = open("/red");
    waitForScreen(red);
    view->load(server.address("/blue"));
    waitForScreen(blue);
    view->perform(WebCommand::back);
    waitForScreen(red);
    view->perform(WebCommand::forward);
    waitForScreen(blue);
    // The same address now gives a red page, so red proves that the reload fetched it anew.
    servePage("/blue", "<body style='background:#f00'>");
    view->perform(WebCommand::reload);
    waitForScreen(red);

    display.pressKey("z");
    runUntil([&] { return keys.size() == 2; });

    view->setVisible(false);
    waitForScreen(black);
    view->setVisible(true);
    waitForScreen(red);
    view->remove();
    waitForScreen(black);
    open("/red");
    waitForScreen(red);
}

TEST_F(RealWebView, APageTakesKeysOnceClickedButCannotKeepThePlayerIn) {
    servePage("/greedy",
              "<body style='background:#f00'><script>onkeydown = event => { event.preventDefault(); fetch('/key') "
              "}</script>");
    open("/greedy");
    waitForScreen(red);
    // The engine drops input for a moment after a page first shows.
    const auto tryAKey = [&] {
        click(middle);
        display.pressKey("a");
        run(200);
    };
    // Click and key are repeated until the page reports one, since an early try may be lost.
    waitFor(
        "a key in the page", [&] { return server.count("/key") > 0; }, tryAKey);
    display.xdotool({"key", "Escape", "z"});
    runUntil([&] { return keys.size() >= 2; });
    // The page swallows all its keys, yet Escape hands the keyboard back without being heard by
    // the stage itself. Nor has any a from the tries leaked there.
    EXPECT_EQ(keys.front(), "+z");
}

TEST_F(RealWebView, APageReachesNoLocalFile) {
    // If this page were ever shown from the disk, its image would be asked for at /leak, which the
    // server counts.
    std::ofstream(folder / "own.html") << "<body style='background:#00f'><img src='" << server.address("/leak") << "'>";
    const std::string file = "file://" + folder / "own.html";
    server.serve("/redirect", server.reply("", 302, "Location: " + file + "\r\n"));
    // Tries the file as a frame, through a redirect, as the new location and by fetch. The alert
    // must not hold up the script.
    servePage("/sly", "<body style='background:#f00'><iframe src='" + file +
                          "'></iframe><iframe src='/redirect'></iframe>"
                          "<script>alert(1); onload = () => { try { location = '" +
                          file +
                          "' } catch {}"
                          "fetch('" +
                          file + "').then(() => fetch('/leak'), () => fetch('/refused')) }</script>");
    open("/sly");
    // The page asks for /refused only after its fetch of the file has failed. The run after it
    // gives the other ways time to show up at /leak.
    runUntil([&] { return server.count("/refused") == 1; });
    run(500);
    EXPECT_EQ(server.count("/leak"), 0u);
}

}  // namespace
}  // namespace brimlake
