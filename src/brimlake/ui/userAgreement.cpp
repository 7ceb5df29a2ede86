// The user agreement: one scrolling page.
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/createTopBar.h"
#include "words/browser.h"

namespace brimlake {

// Builds the page from one wrapped text, whose height is known only once it exists, so the scroll
// length is set last.
void scene_userAgreement() {
    const Screen screen = registerScreen("userAgreement");
    const TopBar bar = topBar(screen.chrome, {.title = Word::userAgreement, .back = leaveTo(screen, scene_projects)});
    const auto page = scrollViewBelow(bar, screen);

    const TextStyle style{.size = app.fontSize1, .width = page->width() / 1.1};
    const auto text = screen.content->add<Text>(app.words[Word::userAgreementText], style);
    text->setAnchor(0.5, 0);
    text->setPosition(CENTER_X, contentWidth / 20);
    // At a content width of 720 the text starts at 36 and the length adds 480, which leaves 444
    // free below it.
    page->setScrollLength(text->height() + contentWidth / 1.5);
}

}  // namespace brimlake
