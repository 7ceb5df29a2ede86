#include "startUp.h"

#include <utility>

#include "brimlake/gameAndBlocks/gameRun.h"
#include "brimlake/modules/loadLanguage.h"
#include "brimlake/modules/settingsStore.h"
#include "brimlake/settings/messages.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/createBannerQuestion.h"
#include "brimlake/uiModules/screen.h"
#include "platform/display/text.h"
#include "platform/engine.h"
#include "platform/host.h"

namespace brimlake {
namespace {

constexpr double startDelayMs = 100;
constexpr const char* failureScreen = "failure";

// Shows messages a frame after they were sent, when the screen that will stay has been built, and never over a game.
class MessageDesk {
public:
    MessageDesk()
        : messages_(userMessages.listen([this](const std::string& text) { note(text); })),
          failures_(
              engine().failures.listen([this](const std::exception& failure) { note(describeFailure(failure)); })),
          frames_(engine().simulation.listen([this] { showWaiting(); })) {}

    // Until then a missing screen is one that is still to come.
    void open() { isOpen_ = true; }

private:
    // A failure that repeats every frame must not bury the user in boxes.
    static constexpr std::size_t mostWaiting = 3;

    void note(const std::string& text) {
        if (waiting_.size() < mostWaiting && std::ranges::count(waiting_, text) == 0) waiting_.push_back(text);
    }

    void showWaiting() {
        if (waiting_.empty() || !isOpen_ || (app.currentScreen() && app.currentScreen()->iscg)) return;
        if (!app.currentScreen() && !IsBuild) engine().dispatch(scene_main);
        Action onClosed;
        if (!app.currentScreen()) {
            registerScreen(failureScreen);
            onClosed = [] { host().quit(EXIT_FAILURE); };
        }
        for (const std::string& text : std::exchange(waiting_, {})) showMessage(text, std::exchange(onClosed, {}));
    }

    std::vector<std::string> waiting_;
    bool isOpen_ = false;
    Subscription messages_;
    Subscription failures_;
    Subscription frames_;
};

// Some phones only obey the second request to hide it, after a different one.
void hideStatusBar() {
    for (const StatusBar mode : {StatusBar::hidden, StatusBar::translucent, StatusBar::hidden})
        host().setStatusBar(mode);
}

void showMemoryReadOut() {
    const auto readOut = stage()->add<Text>("", TextStyle{.size = 30});
    readOut->setPosition(70, 30);
    readOut->hold(std::make_shared<Subscription>(engine().simulation.listen([text = readOut.get()] {
        const std::size_t bytes = GameRun::current() ? GameRun::current()->lua().usedBytes() : 0;
        text->setText(std::to_string((bytes + 512) / 1024) + "byte");
        text->toFront();
    })));
}

}  // namespace

bool showsFatalFailure() {
    return app.scene == failureScreen;
}

void startUp(Action playerStart) {
    IsBuild = playerStart != nullptr;
    host().setFullScreen(false);
    hideStatusBar();
    loadSettings();
    app.words = loadLanguage(chosenLanguage());
    installBackKeys();
    MessageDesk& desk = stage()->keep<MessageDesk>();
    engine().dispatch(funsP::openSettingsStore);

    timers().after(nullptr, utils.isSim ? 0 : startDelayMs, [&desk, playerStart] {
        desk.open();
        hideStatusBar();
        scene_main();
        if (playerStart) playerStart();
        if (utils.isSim && !IsBuild) showMemoryReadOut();
    });
}

}  // namespace brimlake
