/*
 * Table of web view blocks, each finding its view in the scene by the name or number that its
 * first formula gives.
 */
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

// Heights are negated both on creation and on a later move, so the two must stay alike: 100 is
// passed on as -100.
BlockHandlers webViewBlocks() {
    return {
        {"newWebView", guarded("blocks.views.createWebView(scene, $1, $2, $3, -$4, $5, $6)")},
        {"setWebViewX", guarded("scene.WebViews[$1].x = placed($2)")},
        {"setWebViewY", guarded("scene.WebViews[$1].y = -placed($2)")},
        {"setWebViewWidth", guarded("scene.WebViews[$1].width = placed($2)")},
        {"setWebViewHeight", guarded("scene.WebViews[$1].height = placed($2)")},
        {"setLinkWebView", guarded("scene.WebViews[$1]:load($2)")},
        {"backWebView", guarded("scene.WebViews[$1]:back()")},
        {"forwardWebView", guarded("scene.WebViews[$1]:forward()")},
        {"stopWebView", guarded("scene.WebViews[$1]:stop()")},
        {"reloadWebView", guarded("scene.WebViews[$1]:reload()")},
        {"deleteWebView", guarded("blocks.views.delete(scene.WebViews, $1)")},
    };
}

}  // namespace brimlake
