// The list of a scene's objects: the background first, then the others under their group headers.
#include "brimlake/modules/funsP.h"
#include "brimlake/ui/scenes.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/listScreen/listScreen.h"
#include "brimlake/uiModules/missingPicture.h"
#include "brimlake/uiModules/names.h"
#include "platform/core/error.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

using Objects = std::vector<ObjectEntry>;

Ref<Text> addHint(Group& content) {
    const TextStyle style{.size = app.fontSize1 * 1.35, .width = contentWidth, .align = Align::center};
    const auto hint = content.add<Text>(app.words[Word::noObjectsHint], style, Color::white().withAlpha(0.75));
    hint->setPosition(CENTER_X, CENTER_Y);
    return hint;
}

// Null for an object without images.
Picture firstImage(const std::string& object) {
    try {
        const std::vector<MediaEntry> images = funsP::readMedia(object, MediaKind::image);
        // Null is kept for this case alone. An image that is listed but cannot be loaded gives the
        // missing picture instead.
        if (images.empty()) return nullptr;
        const Picture picture = loadPicture(documentFile(funsP::mediaFile(object, MediaKind::image, images[0].id)));
        return picture ? picture : missingPicture();
    } catch (const Error&) {
        // One damaged object must not keep the user from the others. Its images tab says what is wrong.
        return missingPicture();
    }
}

// Takes the project from `app` when it runs, so it needs no arguments and can be handed over as a
// plain function.
void openSceneList() {
    scene_scenes(app.idProject, app.nmProject);
}

// Shows `objects_` with one row per entry in the same order, so a row's index is also an index
// into `objects_`. Edits to the list itself go through `rewrite`. Adding, copying and deleting an
// object go through `funsP` and leave `objects_` as it was until `readItems` runs again.
class ObjectList : public ListScreen {
public:
    ObjectList(const Screen& screen, const ObjectListArguments& arguments)
        : ListScreen(screen, {.title = titleKeepingEnd(arguments.projectName, ": " + arguments.scene.name),
                              .renameTitle = Word::renameObject,
                              .renameDescription = Word::objectName,
                              .copied = CountedToast{Word::objectCopied, Word::objectsCopied},
                              .deleted = {Word::objectDeleted, Word::objectsDeleted},
                              .renamingBlocksBackKey = true,
                              .reordering = {.step = [this](std::size_t from, std::size_t to) { move(from, to); }},
                              .reopen = [arguments] { scene_objects(arguments); }}),
          arguments_(arguments),
          scene_(funsP::parentOf(arguments.objectsPath)),
          hint_(addHint(*screen.content)) {
        // Has to wait until the members exist: `readItems` uses `scene_` and `hint_`, and while
        // the base class is being constructed a virtual call would not reach this class.
        reload();
    }

private:
    std::string folderOf(const ObjectEntry& object) const { return funsP::objectFolder(scene_, object.id); }

    std::vector<ListItem> readItems() override {
        objects_ = funsP::readObjects(scene_);
        // The background counts as one entry, so the hint shows while there is nothing besides it.
        // A group header counts too: the background and one empty group are two entries and hide
        // the hint.
        hint_->setVisible(objects_.size() <= 1);
        std::vector<ListItem> items;
        for (const ObjectEntry& entry : objects_) {
            if (entry.isHeader()) {
                items.push_back(
                    {"group " + entry.name, entry.name, RowKind::header, entry.group == GroupState::closed});
            } else if (items.empty()) {
                // The background is known by its place alone: it is the entry that opens the list,
                // provided that this is not a header.
                items.push_back({"background", entry.name, RowKind::background});
            } else {
                items.push_back({folderOf(entry), entry.name});
            }
        }
        return items;
    }

    // The list in memory follows only once the file has been written.
    void rewrite(const std::function<void(Objects&)>& edit) {
        // If the write throws, `objects_` is unchanged. The rows are not rebuilt here:
        // `toggleGroup` and `askForNewGroup` call `reload` afterwards, while `remove`, `rename`
        // and `move` do not.
        Objects edited = objects_;
        edit(edited);
        funsP::writeObjects(scene_, edited);
        objects_ = std::move(edited);
    }

    Picture thumbnail(std::size_t index) const override { return firstImage(folderOf(objects_[index])); }

    void open(std::size_t index) override {
        const ObjectEntry& entry = objects_[index];
        if (entry.isHeader()) {
            toggleGroup(index);
        } else {
            // `entry` refers into `objects_`, so the lambda has to run while this list still
            // exists and before it is read again.
            screen_.leaveTo([&] { scene_scripts(entry.name, folderOf(entry), arguments_); });
        }
    }

    void add() override {
        // `blockBackKey` runs as this lambda is made, before the picker opens. The lambda unblocks
        // the key first of all, so that a result that is not ok also gives it back.
        const auto picked = [this, unblock = blockBackKey()](const PickResult& result) {
            unblock();
            if (!result.isOk) return;
            askForName({.title = Word::newObjectTitle,
                        .description = Word::objectName,
                        .taken = names(),
                        .initial = uniqueName(funsP::defaultName(result), names()),
                        .named = [this](const std::string& name) { change([&] { funsP::addObject(scene_, name); }); }});
        };
        // Tied to the chrome, which owns this list, because the callback uses `this`.
        funsP::pickMedium(MediaKind::image, whileAlive(screen_.chrome, picked));
    }

    void openParent() const override {
        // Matches `openProject`, which skips the scene list when there is one scene. The count is
        // taken on leaving, so after a second scene has been added the way back leads to the scene
        // list.
        if (funsP::readScenes(app.idProject).size() == 1) {
            scene_projects();
        } else {
            openSceneList();
        }
    }

    void copy(std::size_t index, const std::string& name, Choice) override {
        funsP::duplicateObject(scene_, objects_[index], name);
    }

    void remove(std::size_t index) override {
        // A header is just an entry and has no folder to delete. The objects under it stay where
        // they are and so fall to the group before: without B, the list A, x, B, y becomes A, x,
        // y.
        if (objects_[index].isHeader()) {
            rewrite([index](Objects& objects) { objects.erase(objects.begin() + index); });
        } else {
            funsP::deleteObject(scene_, objects_[index].id);
        }
    }

    void rename(std::size_t index, const std::string& name) override {
        // The folder is found by the object's id, so a new name leaves it valid.
        rewrite([&](Objects& objects) { objects[index].name = name; });
    }

    void move(std::size_t from, std::size_t to) {
        rewrite([=](Objects& objects) { moveElement(objects, from, to); });
    }

    // The state is written with the list, so a closed group is still closed when the screen is
    // opened again.
    void toggleGroup(std::size_t index) {
        const bool isOpen = objects_[index].group == GroupState::open;
        rewrite([=](Objects& objects) { objects[index].group = isOpen ? GroupState::closed : GroupState::open; });
        reload();
    }

    void askForNewGroup() {
        const auto append = [this](const std::string& name) {
            // Added at the end, where no object follows it, so the new group starts empty and no
            // object changes its group.
            rewrite([&](Objects& objects) { objects.push_back({.name = name, .group = GroupState::open}); });
            reload();
        };
        // The back key is blocked while these arguments are built, before the question appears,
        // and what `blockBackKey` answers is run through `.closed`.
        askForName({.title = Word::newGroupTitle,
                    .description = Word::groupName,
                    .taken = names(),
                    .initial = uniqueName(app.words[Word::defaultGroup], names()),
                    .named = append,
                    .closed = blockBackKey()});
    }

    void extendTopMenu(std::vector<MenuItem>& items) override {
        items.push_back({Word::newGroup, [this] { askForNewGroup(); }});
        items.push_back({Word::newScene, [this] { askForNewScene(app.idProject, leavingTo(openSceneList)); }});
        // The lambda reads `app` when the item is chosen, not when the menu is put together.
        items.push_back({Word::projectOptions, leavingTo([] { scene_options(app.idProject, app.nmProject); })});
        items.push_back({Word::buildApk, leavingTo([] { scene_optionsApk(app.idProject, app.nmProject); })});
    }

    ObjectListArguments arguments_;
    // The scene's own folder. `openScene` passes that folder with "/objects" added, and `parentOf`
    // takes the last part off again.
    std::string scene_;
    Ref<Text> hint_;
    Objects objects_;
};

}  // namespace

void scene_objects(const ObjectListArguments& arguments) {
    // Holds the scene's folder, not its bare id, and is set before the list is built.
    app.idScene = funsP::sceneFolder(app.idProject, arguments.scene.id);
    const Screen screen = registerScreen("objects");
    // The chrome owns the list, which therefore lasts as long as the screen's chrome does.
    screen.chrome->keep<ObjectList>(screen, arguments);
}

}  // namespace brimlake
