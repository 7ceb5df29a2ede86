#include "platform/network/webView.h"

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "platform/core/error.h"

namespace brimlake {
namespace {

// Each view costs a process of its own, and a block in a loop would make sixty of them a second.
constexpr int mostWebViews = 16;

auto command(WebCommand which) {
    return [which](WebView& view) { view.perform(which); };
}

}  // namespace

void bindWebView(GameRun& run) {
    int& openViews = run.keep<int>(0);
    run.lua().library("views").function("web",
                                        [&](const std::optional<Ref<Group>>& parent, double width, double height) {
                                            if (openViews == mostWebViews) throw Error("too many web views");
                                            const auto view = run.add<WebView>(parent, width, height);
                                            ++openViews;
                                            view->onRemoved([&] { --openViews; });
                                            return view;
                                        });

    run.lua()
        .displayClass<WebView>()
        .method("load", [](WebView& view, const std::string& address) { view.load(address); })
        .method("back", command(WebCommand::back))
        .method("forward", command(WebCommand::forward))
        .method("stop", command(WebCommand::stop))
        .method("reload", command(WebCommand::reload));
}

}  // namespace brimlake
