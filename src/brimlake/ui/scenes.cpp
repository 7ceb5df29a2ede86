// The list of a project's scenes. A game starts with the first of them.
#include "brimlake/ui/scenes.h"

#include "brimlake/modules/funsP.h"
#include "brimlake/ui/openProject.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/listScreen/listScreen.h"
#include "brimlake/uiModules/names.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

// Supplies the scene-specific steps behind the rows of a ListScreen. Rows are known by index, and
// scenes_ must hold the records in the same order: readItems refills it, and the other methods
// look scenes up in it.
class SceneList : public ListScreen {
public:
    SceneList(const Screen& screen, const ProjectEntry& project)
        : ListScreen(screen, {.title = project.name,
                              .renameTitle = Word::renameScene,
                              .renameDescription = Word::sceneName,
                              .copied = CountedToast{Word::sceneCopied, Word::scenesCopied},
                              .deleted = {Word::sceneDeleted, Word::scenesDeleted},
                              .reordering = {.step = [this](std::size_t from, std::size_t to) { move(from, to); },
                                             .passesManyRowsAtOnce = true},
                              .reopen = [project] { scene_scenes(project.id, project.name); }}),
          project_(project) {
        // Called here and not by the base constructor, where a virtual call would not reach this
        // class's readItems, and project_ would not be set yet.
        reload();
    }

private:
    std::string folderOf(const SceneEntry& scene) const { return funsP::sceneFolder(project_.id, scene.id); }

    std::vector<ListItem> readItems() override {
        scenes_ = funsP::readScenes(project_.id);
        std::vector<ListItem> items;
        for (const SceneEntry& scene : scenes_) items.push_back({folderOf(scene), scene.name});
        return items;
    }

    Picture thumbnail(std::size_t index) const override {
        return loadPicture(documentFile(funsP::iconFile(folderOf(scenes_[index]))));
    }

    void open(std::size_t index) override {
        // Captures `index` by reference, so it must run before open() returns.
        screen_.leaveTo([&] { openScene(project_.id, project_.name, scenes_[index]); });
    }

    void add() override {
        // The scene is already stored when this callback runs, so the reload finds it.
        askForNewScene(project_.id, [this] { reload(); });
    }

    void openParent() const override { scene_projects(); }

    // Changes only what is stored. As after remove and rename, scenes_ is out of date until
    // readItems runs again.
    void copy(std::size_t index, const std::string& name, Choice) override {
        funsP::duplicateScene(project_.id, scenes_[index], name);
    }

    void remove(std::size_t index) override { funsP::deleteScene(project_.id, scenes_[index].id); }

    void rename(std::size_t index, const std::string& name) override {
        // Works on a copy, so scenes_ still matches the rows on show.
        std::vector<SceneEntry> renamed = scenes_;
        renamed[index].name = name;
        funsP::writeScenes(project_.id, renamed);
    }

    // Unlike rename, this also updates scenes_, so that the next step of the same drag finds the
    // new order without a reload. The order is stored first; if that throws, scenes_ keeps the old
    // one.
    void move(std::size_t from, std::size_t to) {
        std::vector<SceneEntry> moved = scenes_;
        moveElement(moved, from, to);
        funsP::writeScenes(project_.id, moved);
        scenes_ = std::move(moved);
    }

    void extendTopMenu(std::vector<MenuItem>& items) override {
        items.push_back({Word::projectOptions, leavingTo([this] { scene_options(project_.id, project_.name); })});
    }

    // With two or more scenes left the answer is an empty action. With one, that scene is opened;
    // with none, the one that restartScenes answers. The closure reads scenes_ when it runs, not
    // when it is made.
    Action successorWhenLeftWith(std::size_t count) const override {
        if (count > 1) return {};
        return [this] {
            openScene(project_.id, project_.name,
                      scenes_.empty() ? funsP::restartScenes(project_.id) : scenes_.front());
        };
    }

    ProjectEntry project_;
    std::vector<SceneEntry> scenes_;
};

}  // namespace

void scene_scenes(const std::string& projectId, const std::string& projectName) {
    app.idProject = projectId;
    app.nmProject = projectName;
    const Screen screen = registerScreen("scenes");
    // The entry takes the name first and the id second, the reverse of this function's parameters.
    screen.chrome->keep<SceneList>(screen, ProjectEntry{projectName, projectId});
}

void askForNewScene(const std::string& projectId, Action added) {
    const std::vector<std::string> taken = namesOf(funsP::readScenes(projectId));
    askForName({.title = Word::newSceneTitle,
                .description = Word::sceneName,
                .taken = taken,
                .initial = uniqueName(app.words[Word::defaultScene], taken),
                .named = [projectId, added = std::move(added)](const std::string& name) {
                    funsP::addScene(projectId, name);
                    added();
                }});
}

}  // namespace brimlake
