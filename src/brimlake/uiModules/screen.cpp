/*
 * Moves between screens in such a way that a failed opening brings the earlier one back. A
 * Checkpoint copies the stage's children with their visibility, the screen registry, the current
 * ids and funBack before anything is hidden or cleared. Leaving a screen removes it only after the
 * next one has opened, while an overlay keeps its checkpoint and resumes it on closing.
 */
#include "brimlake/uiModules/screen.h"

#include <tuple>
#include <utility>

#include "platform/engine.h"
#include "platform/host.h"

namespace brimlake {

namespace {

// What is on show at one moment, so that it can be brought back.
class Checkpoint {
public:
    Checkpoint() {
        for (const auto& root : stage()->children()) roots_.emplace_back(root, root->isVisible());
    }

    void hideAll() const {
        host().clearKeyboardFocus();
        for (const auto& [root, wasVisible] : roots_) root->setVisible(false);
    }

    // Shows the screen of that moment again.
    void resume() const {
        for (const auto& [root, wasVisible] : roots_) root->setVisible(wasVisible);
        app.scene = scene_;
        app.scenes = scenes_;
        funBack = back_;
    }

    // Also undoes whatever a screen that failed to open had done by then.
    void rollBack() const {
        // Loops over a copy, because remove changes the stage's own list of children. Whatever is
        // not in roots_ was added after the checkpoint.
        for (const auto& root : std::vector(stage()->children())) {
            if (std::ranges::find(roots_, root, &Root::first) == roots_.end()) root->remove();
        }
        // The ids, the orientation and the background are put back only here. An overlay that
        // closes normally goes through resume alone, so they stay as the overlay left them.
        std::tie(app.idProject, app.nmProject, app.idScene, app.idObject) = position_;
        stage()->lockOrientation(orientation_);
        stage()->setBackground(background_);
        resume();
    }

    void attempt(const Action& open) const {
        try {
            open();
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    using Root = std::pair<Ref<DisplayObject>, bool>;

    std::vector<Root> roots_;
    // The initialisers from here on copy the current state, so constructing a Checkpoint is what
    // takes the snapshot.
    std::string scene_ = app.scene;
    std::map<std::string, ScreenGroups> scenes_ = app.scenes;
    BackAction back_ = funBack;
    std::tuple<std::string, std::string, std::string, std::string> position_{app.idProject, app.nmProject, app.idScene,
                                                                             app.idObject};
    Orientation orientation_ = stage()->orientation();
    Color background_ = stage()->background();
};

bool isBackKey(const std::string& name) {
    return name == keys::back || name == keys::deleteBack || name == keys::escape;
}

}  // namespace

void installBackKeys() {
    funBack = nullptr;
    // funBack is a global that can hold handles to a screen's groups, so it is emptied when the
    // stage goes.
    stage()->onRemoved([] { funBack = nullptr; });
    stage()->keep<Subscription>(input().keys.listen([](const KeyEvent& event) {
        if (event.phase != KeyPhase::up || !isBackKey(event.name) || !funBack) return false;
        BackAction{funBack}(BackSource::systemBack);  // a copy, as the next screen replaces the original
        return true;
    }));
}

void Screen::remove() const {
    for (const auto& group : {content, chrome}) {
        if (group) group->remove();
    }
}

void Screen::leaveTo(const Action& open) const {
    // A second request to leave, from a double tap for instance, finds the chrome gone and opens
    // nothing.
    if (chrome->isRemoved()) return;
    // This Screen may live inside the Back action that is cleared below, so the removal at the end
    // works on a copy.
    const Screen leaving = *this;
    const Checkpoint before;
    host().clearKeyboardFocus();
    chrome->setVisible(false);
    // The checkpoint knows only direct children of the stage. Content that sits elsewhere is left
    // visible, as a rollback could not show it again.
    if (content && content->parent() == stage().get()) content->setVisible(false);
    funBack = nullptr;
    before.attempt(open);
    leaving.remove();
}

Screen registerScreen(const std::string& name) {
    const ScreenGroups groups{.content = stage()->add<Group>(), .chrome = stage()->add<Group>()};
    app.scene = name;
    app.scenes[name] = groups;
    // Its buttons lie where those of the screen before were: a double click opens it, and presses nothing on it.
    input().noteOpening();
    return {groups, name};
}

void showOverlay(const std::string& name, const std::function<void(const Overlay&)>& build) {
    // Shared, because the close action needs the checkpoint long after this function has returned.
    const auto below = std::make_shared<const Checkpoint>();
    below->hideAll();
    below->attempt([&] {
        const Screen screen = registerScreen(name);
        build({screen, [screen, below] {
                   if (screen.chrome->isRemoved()) return;
                   const auto shown = below;  // resuming may destroy this very function
                   host().clearKeyboardFocus();
                   screen.remove();
                   shown->resume();
               }});
    });
}

BackAction leaveTo(const Screen& screen, Action open) {
    // The source is ignored: the icon and the key leave in the same way.
    return [screen, open = std::move(open)](BackSource) { screen.leaveTo(open); };
}

}  // namespace brimlake
