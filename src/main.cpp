// The editor's entry point on the desktop.
#include "brimlake/modules/loadLanguage.h"
#include "brimlake/settings/messages.h"
#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "platform/desktop/desktopHost.h"
#include "platform/desktop/toolkit.h"
#include "platform/engine.h"
#include "startUp.h"
#include "words/desktop.h"

namespace brimlake {
namespace {

int runApplication() {
    DesktopHost desktop;
    const Engine engine(desktop);
    if (desktop.isAlreadyRunning()) throw Error(loadLanguage(chosenLanguage())[Word::alreadyRunning]);
    startUp();
    return desktop.run();
}

}  // namespace
}  // namespace brimlake

int main() {
    using namespace brimlake;
    const Toolkit toolkit;
    try {
        return runApplication();
    } catch (const std::exception& failure) {
        if (app.words.all().empty()) app.words = loadLanguage(Language::russian);
        toolkit.showRefusal(describeFailure(failure));
        return EXIT_FAILURE;
    }
}
