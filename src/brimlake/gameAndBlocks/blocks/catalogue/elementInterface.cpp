// Web pages and videos inside a game.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"
#include "words/palette.h"

namespace brimlake::catalogue {

// Web views are addressed by a name that the script gives them, unlike the videos below, which are
// picked from the project.
BlockGroup webViewBlocks() {
    // First in every entry, `newWebView` included, so the other blocks fit the page it creates
    // when their samples are left alone.
    const Slot name = text(Word::sampleWebView);
    Entries entries{
        block("newWebView", Word::blockNewWebView,
              {name, text("https://example.com"), number(0), number(0), number(500), number(600)}),
        block("setLinkWebView", Word::blockSetLinkWebView, {name, text("https://example.org")}),
        block("setWebViewX", Word::blockSetWebViewX, {name, number(100)}),
        block("setWebViewY", Word::blockSetWebViewY, {name, number(200)}),
        block("setWebViewWidth", Word::blockSetWebViewWidth, {name, number(300)}),
        block("setWebViewHeight", Word::blockSetWebViewHeight, {name, number(400)}),
        block("backWebView", Word::blockBackWebView, {name}),
        block("forwardWebView", Word::blockForwardWebView, {name}),
        block("reloadWebView", Word::blockReloadWebView, {name}),
        block("stopWebView", Word::blockStopWebView, {name}),
        block("deleteWebView", Word::blockDeleteWebView, {name}),
    };
    return {"elementInterface", "pink", std::move(entries)};
}

// The `video` slot carries no sample, since the project decides which videos there are.
BlockGroup videoBlocks() {
    // The place of the video varies: `setPositionVideo` has it first, while the blocks for X or Y
    // alone have the number first. Code that picks a parameter by index has to go by the block's
    // type. Only `insertVideoToMiniScene` takes a text, with a sample word for the mini scene.
    Entries entries{
        block("createVideo", Word::blockCreateVideo, {video, number(200), number(300), number(100), number(200)}),
        block("setPositionVideo", Word::blockSetPositionVideo, {video, number(100), number(200)}),
        block("setPositionXVideo", Word::blockSetPositionXVideo, {number(100), video}),
        block("setPositionYVideo", Word::blockSetPositionYVideo, {number(200), video}),
        block("editPositionXVideo", Word::blockEditPositionXVideo, {number(10), video}),
        block("editPositionYVideo", Word::blockEditPositionYVideo, {number(20), video}),
        block("playVideo", Word::blockPlayVideo, {video}),
        block("pauseVideo", Word::blockPauseVideo, {video}),
        block("seekVideo", Word::blockSeekVideo, {video, number(16)}),
        block("deleteVideo", Word::blockDeleteVideo, {video}),
        block("insertVideoToCamera", Word::blockInsertVideoToCamera, {video}),
        block("removeVideoToCamera", Word::blockRemoveVideoToCamera, {video}),
        block("insertVideoToMiniScene", Word::blockInsertVideoToMiniScene, {video, text(Word::sampleMiniScene)}),
        block("eventListenerVideo", Word::blockEventListenerVideo, {video, variable}),
    };
    // Shares category and colour with the web views, so both groups belong to the same place in
    // the picker; `allGroups` lists them last, one after the other.
    return {"elementInterface", "pink", std::move(entries)};
}

}  // namespace brimlake::catalogue
