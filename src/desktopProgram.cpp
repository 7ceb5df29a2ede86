#include "desktopProgram.h"

#include "brimlake/modules/loadLanguage.h"
#include "brimlake/settings/messages.h"
#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "platform/desktop/toolkit.h"
#include "platform/engine.h"
#include "startUp.h"
#include "words/desktop.h"

namespace brimlake {

int runDesktopProgram(const std::function<DesktopIdentity()>& identify, const std::function<void()>& playerStart) {
    const Toolkit toolkit;
    IsBuild = playerStart != nullptr;
    // The user's choice of language lies in the data folder, and a refusal may come before that is open.
    app.words = loadLanguage(defaultLanguage(DesktopHost::localeLanguage()));
    try {
        DesktopHost desktop(identify());
        const Engine engine(desktop);
        if (desktop.isAlreadyRunning()) throw Error(loadLanguage(chosenLanguage())[Word::alreadyRunning]);
        startUp(playerStart);
        const int status = desktop.run();
        return showsFatalFailure() ? EXIT_FAILURE : status;
    } catch (const std::exception& failure) {
        toolkit.showRefusal(describeFailure(failure));
        return EXIT_FAILURE;
    }
}

}  // namespace brimlake
