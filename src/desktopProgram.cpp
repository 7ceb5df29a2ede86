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
namespace {

// The toolkit's own dialogs, those that open and save files among them, follow the language table.
void followLanguage(Toolkit& toolkit) {
    toolkit.speak(app.words.language() == Language::english ? "en" : "ru");
}

}  // namespace

int runDesktopProgram(const std::function<DesktopIdentity()>& identify, const std::function<void()>& playerStart) {
    Toolkit toolkit;
    IsBuild = playerStart != nullptr;
    // The user's choice of language lies in the data folder, and a refusal may come before that is open.
    app.words = loadLanguage(defaultLanguage(DesktopHost::localeLanguage()));
    followLanguage(toolkit);
    try {
        DesktopHost desktop(identify());
        const Engine engine(desktop);
        if (desktop.isAlreadyRunning()) {
            app.words = loadLanguage(chosenLanguage());
            followLanguage(toolkit);
            throw Error(app.words[Word::alreadyRunning]);
        }
        startUp(playerStart);
        followLanguage(toolkit);
        const int status = desktop.run();
        return showsFatalFailure() ? EXIT_FAILURE : status;
    } catch (const std::exception& failure) {
        toolkit.showRefusal(describeFailure(failure));
        return EXIT_FAILURE;
    }
}

}  // namespace brimlake
