/*
 * Lets scripts open web pages inside a game, load addresses and steer through the history.
 * Creation goes through a `ViewQuota` that the run keeps, and the methods then act on the view.
 */
#include "platform/network/webView.h"

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/gameAndBlocks/bindings/viewQuota.h"

namespace brimlake {
namespace {

constexpr int mostWebViews = 16;

// Turns a command into a method, so the four without arguments share one body.
auto command(WebCommand which) {
    return [which](WebView& view) { view.perform(which); };
}

}  // namespace

void bindWebView(GameRun& run) {
    // This count is separate from that of the videos: open videos take no places from web views.
    auto& quota = run.keep<ViewQuota<WebView>>(run, mostWebViews);
    run.lua().library("views").function("web", [&](const std::optional<Ref<Group>>& parent, double width,
                                                   double height) { return quota.add(parent, width, height); });

    run.lua()
        .displayClass<WebView>()
        .method("load", [](WebView& view, const std::string& address) { view.load(address); })
        .method("back", command(WebCommand::back))
        .method("forward", command(WebCommand::forward))
        .method("stop", command(WebCommand::stop))
        .method("reload", command(WebCommand::reload));
}

}  // namespace brimlake
