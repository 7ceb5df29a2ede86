// The object editor's frame: what its four tabs share.

#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/ui/screens.h"
#include "brimlake/ui/scripts/mediaTabs.h"
#include "brimlake/ui/scripts/scriptTab.h"
#include "brimlake/ui/scripts/tabBar.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/roundButtons.h"

namespace brimlake {
namespace {

// What the editor was opened with, kept so that going back finds the same object list and a
// finished game can reopen the same editor.
struct EditorArguments {
    std::string title;
    std::string objectPath;
    ObjectListArguments objectsArgs;
};

// Owns the script and shows one tab at a time. The script tab alone is given this object as its
// SelectionFrame.
class ObjectEditor : public SelectionFrame {
public:
    ObjectEditor(const Screen& screen, EditorArguments arguments, Script script)
        : screen_(screen), arguments_(std::move(arguments)), script_(std::move(script)) {
        // The check action looks up `confirmSelection_` at the tap, because it is empty until a
        // selection begins.
        bar_ = topBar(screen.chrome, {.title = arguments_.title,
                                      .menu = [this] { openMenu(); },
                                      .check = [this] { confirmSelection_(); },
                                      .back = [this](BackSource) { back(); }});
        // The two icons share one place, as showSelecting() shows one and hides the other.
        bar_.checkIcon->setX(bar_.menuIcon->x());
        scroll_ = scrollViewBelow(bar_, screen);
        tabBar_ = addTabBar(*screen.chrome, bar_.height(), [this](Tab tab) {
            if (isFree() && tab != current_) showTab(tab);
        });
        // Needs the top bar, the scroll view and the tab bar from above, whose heights it works
        // with.
        showTabBar(true);

        const auto enabled = [this] { return isFree(); };
        addButton(
            screen.chrome, [this] { tab_->add(); }, enabled);
        runButton(
            screen.chrome, [this] { run(); }, enabled);
        // `tab_` is null until this call, and the callbacks above dereference it, so the
        // constructor must not end without it.
        showTab(Tab::script);
    }

    void beginSelection(WordId title, Action confirm) override {
        confirmSelection_ = std::move(confirm);
        showSelecting(true, app.words[title]);
    }

    void endSelection() override { showSelecting(false, arguments_.title); }

private:
    bool isFree() const { return !tab_->isBusy(); }

    void showSelecting(bool isSelecting, const std::string& title) {
        bar_.title->setText(title);
        bar_.checkIcon->setVisible(isSelecting);
        // The menu icon returns without a look at hasMenu(), since selections come from the script
        // tab, which has a menu.
        bar_.menuIcon->setVisible(!isSelecting);
        showTabBar(!isSelecting);
    }

    // The scroll view takes over the room of a hidden tab bar. With a top bar of 100, a tab bar of
    // 80 and a content height of 1000, it runs from 180 with a height of 820, or from 100 with
    // 900.
    void showTabBar(bool isShown) {
        tabBar_.group->setVisible(isShown);
        const double top = bar_.height() + (isShown ? tabBar_.group->height() : 0);
        scroll_->setY(top);
        scroll_->setHeight(contentHeight - top);
    }

    EditorTab& build(Tab tab, const TabPage& page) {
        switch (tab) {
            case Tab::images: return buildImagesTab(page);
            case Tab::sounds: return buildSoundsTab(page);
            case Tab::videos: return buildVideosTab(page);
            default: return buildScriptTab(page, script_, *this);
        }
    }

    // The old tab goes only once the new one stands.
    void showTab(Tab tab) {
        // Each tab gets a group of its own. If building throws, that group is removed, while
        // `tab_`, `current_` and the old content stay as they were.
        const TabPage page{screen_, scroll_, screen_.content->add<Group>()};
        try {
            tab_ = &build(tab, page);
        } catch (...) {
            page.content->remove();
            throw;
        }
        if (tabContent_) tabContent_->remove();
        tabContent_ = page.content;
        current_ = tab;
        scroll_->scrollTo(0);
        tabBar_.slideTo(tab);
        bar_.menuIcon->setVisible(tab_->hasMenu());
    }

    void openMenu() {
        if (isFree()) tab_->openMenu();
    }

    void back() {
        // handleBack() has to be asked first: a selection makes the tab busy, so the other test
        // alone would ignore the back button instead of ending the selection.
        if (tab_->handleBack() || !isFree()) return;
        screen_.leaveTo([this] { scene_objects(arguments_.objectsArgs); });
    }

    void run() {
        // Copies the arguments, because the editor may be gone when the game ends. Reopening reads
        // the script from disk again.
        const auto reopen = [again = arguments_] { scene_scripts(again.title, again.objectPath, again.objectsArgs); };
        screen_.leaveTo([reopen] { scene_run_game(reopen); });
    }

    Screen screen_;
    EditorArguments arguments_;
    Script script_;
    TopBar bar_;
    TabBar tabBar_;
    Ref<ScrollView> scroll_;
    Action confirmSelection_;
    Tab current_ = Tab::script;
    Ref<Group> tabContent_;
    EditorTab* tab_ = nullptr;  // kept by `tabContent_`
};

}  // namespace

void scene_scripts(const std::string& title, const std::string& objectPath, const ObjectListArguments& objectsArgs) {
    // A script that cannot be read opens no editor, so nothing can overwrite it.
    Script script = funsP::readScript(objectPath);
    // Set after the script has been read, so a failed read leaves it alone, and before the editor
    // is built, since the script tab saves to this path.
    app.idObject = objectPath;
    const Screen screen = registerScreen("scripts");
    screen.chrome->keep<ObjectEditor>(screen, EditorArguments{title, objectPath, objectsArgs}, std::move(script));
}

}  // namespace brimlake
