#include "brimlake/gameAndBlocks/game.h"

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/gameAndBlocks/generator/gameScript.h"
#include "brimlake/gameAndBlocks/scenePicture.h"
#include "brimlake/settings/colors.h"
#include "brimlake/settings/messages.h"
#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "platform/engine.h"
#include "platform/host.h"

namespace brimlake {
namespace {

constexpr const char* screenName = "game";

// The chunk's name has no digit in it, so the first number of a message is its line.
std::string runErrorText(const std::string& message) {
    constexpr const char* digits = "0123456789";
    const std::size_t first = std::min(message.find_first_of(digits), message.size());
    return "Ошибка:" + message + " строка:" + message.substr(first, message.find_first_not_of(digits, first) - first);
}

void takeOverScreen(GameRun& run) {
    // A double click on Play starts the game, and is no press on its screen.
    input().noteOpening();
    host().setFullScreen(true);
    stage()->setBackground(Color::white());
    input().setMultitouch(true);
    run.onEnd([] {
        // The key that ended a stuck game may still be down, and must not come up on the next screen.
        input().releaseAll();
        input().setMultitouch(false);
        host().clearKeyboardFocus();
        host().setFullScreen(false);
        stage()->setWireframe(false);
        stage()->setBackground(colors::background);
        stage()->lockOrientation(Orientation::portrait);
    });
}

// Not in Lua, so that no script can break it.
void leaveOnBackKey(GameRun& run) {
    run.hold(input().keys.listen([&run](const KeyEvent& event) {
        const bool isBack = event.name == keys::back || event.name == keys::deleteBack;
        if (isBack && event.phase == KeyPhase::up) run.end({GameOutcome::Kind::leftByBack});
        return true;
    }));
}

void giveTemporaryFolder(GameRun& run) {
    run.files().makeTemporaryFolder();
    run.onEnd([&files = run.files()] { files.removeTemporaryFolder(); });
}

void startScript(GameRun& run) {
    giveTemporaryFolder(run);
    const ProjectContext project = projectContextFor(run.files().projectPath());
    const GameScript script = generateGameScript(project);
    if (!script.keepsBackKey) leaveOnBackKey(run);
    bindAllFacilities(run);
    describeProject(run, project);
    if (const auto error = run.lua().run(script.lua, screenName)) throw Error(runErrorText(*error));
}

void showOldScene(const GameOutcome& outcome, const std::function<void()>& reopen) {
    const bool hasFailed = outcome.kind == GameOutcome::Kind::failed;
    // The player has no other screen: its message stands alone, and closing it ends the application.
    if (IsBuild) return hasFailed ? tellUser(outcome.error) : host().quit(0);
    reopen();
    if (!outcome.error.empty()) tellUser(outcome.error);
}

void exitGame(const ScreenGroups& screen, GameOutcome outcome, const std::function<void()>& reopen) {
    GameRun& run = *GameRun::current();
    if (outcome.kind != GameOutcome::Kind::failed && !run.shownScenePath.empty()) {
        try {
            saveScenePicture(*screen.content, run.shownScenePath, outcome.kind == GameOutcome::Kind::leftByBack);
        } catch (const std::exception& failure) {
            outcome.error = describeFailure(failure);
        }
    }
    run.tearDown();
    screen.chrome->remove();
    app.scenes.erase(screenName);
    app.scene.clear();
    showOldScene(outcome, reopen);
}

}  // namespace

void scene_run_game(std::function<void()> reopen) {
    const ScreenGroups screen{.content = stage()->add<Group>(), .chrome = stage()->add<Group>(), .iscg = true};
    auto& run = screen.content->keep<GameRun>(
        *screen.content, app.idProject,
        [screen, reopen = std::move(reopen)](const GameOutcome& outcome) { exitGame(screen, outcome, reopen); });
    app.scene = screenName;
    app.scenes[screenName] = screen;
    takeOverScreen(run);
    try {
        startScript(run);
    } catch (const std::exception& failure) {
        run.end({GameOutcome::Kind::failed, describeFailure(failure)});
    }
}

}  // namespace brimlake
