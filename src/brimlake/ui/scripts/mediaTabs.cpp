/*
 * Runs the image, sound and video tabs with one class, whose differences come from MediaTabOptions
 * and a MediaPreviews object. The list in media_ mirrors the one on disk, and the rows are built
 * from it in the same order, so a row index is also an index into media_. Adding, deleting,
 * renaming and reordering go through change(), which reads the list from disk again afterwards.
 */
#include "brimlake/ui/scripts/mediaTabs.h"

#include "brimlake/modules/funsP.h"
#include "brimlake/ui/readySprites.h"
#include "brimlake/ui/scripts/mediaPreviews.h"
#include "brimlake/uiModules/dropDownMenu.h"
#include "brimlake/uiModules/listScreen/rowList.h"
#include "brimlake/uiModules/names.h"
#include "words/common.h"
#include "words/mediaTabs.h"

namespace brimlake {
namespace {

// The sound and video tabs fill this by position. The two word ids have the same type, so swapping
// them would compile and exchange the texts.
struct MediaTabOptions {
    MediaKind kind;
    WordId renameTitle;
    WordId renameDescription;
    std::unique_ptr<MediaPreviews> (*makePreviews)(const TabPage&);
    double rowSlop = listSlop;
    bool offersReadySprites = false;
};

// Members are initialised in the order of their declaration, and that order matters: media_ needs
// object_, and rowOptions() reads options_. The rows are shown in the constructor's body, once all
// of them exist.
class MediaTab : public EditorTab {
public:
    MediaTab(const TabPage& page, const MediaTabOptions& options)
        : page_(page),
          options_(options),
          object_(app.idObject),
          media_(funsP::readMedia(object_, options.kind)),
          previews_(options.makePreviews(page)),
          rows_(page.scroll, page.content, rowOptions()) {
        showRows();
    }

    void add() override {
        // The answer comes later, when the tab may be gone; whileAlive ties the callback to the
        // page's content. A pick that is not ok changes nothing.
        funsP::pickMedium(options_.kind, whileAlive(page_.content, [this](const PickResult& picked) {
                              if (picked.isOk) addPicked(picked);
                          }));
    }

    bool hasMenu() const override { return options_.offersReadySprites; }

    void openMenu() override {
        // The library may have added images to the object, so the list is read again.
        const auto openLibrary = [this] { scene_readySprites(whileAlive(page_.content, [this] { reload(); })); };
        openTopBarMenu(page_.screen.chrome, {{Word::readySprites, openLibrary}}, busyUntilClosed());
    }

    bool isBusy() const override { return isMenuOpen_ || rows_.isDragging(); }

private:
    RowListOptions rowOptions() {
        return {.rowSlop = options_.rowSlop,
                .fillFrame = [this](std::size_t, ListRow& row) { previews_->fillFrame(row); },
                .tapped = [this](std::size_t index) { previews_->tap(rows_.row(index), media_[index].name); },
                .menuTapped = [this](std::size_t index) { showRowMenu(index); },
                .reordering = {.step = [this](std::size_t from, std::size_t to) { moveElement(media_, from, to); },
                               .dropped = [this] { save(); },
                               .jumpsToFinger = false,
                               .easing = Easing::outQuad}};
    }

    void showRows() {
        std::vector<ListItem> items;
        for (const MediaEntry& medium : media_) {
            // The file path serves as the row's key, from which the previews load the medium.
            items.push_back({funsP::mediaFile(object_, options_.kind, medium.id), medium.name});
        }
        rows_.show(items);
    }

    void reload() {
        media_ = funsP::readMedia(object_, options_.kind);
        showRows();
    }

    // Reloads even when the work throws. After a failed write, a new name or order that is already
    // in media_ gives way to what the disk holds.
    void change(const Action& work) {
        thenEvenOnFailure(work, [this] { reload(); });
    }

    void save() {
        change([this] { funsP::writeMedia(object_, options_.kind, media_); });
    }

    // The flag is set by the call itself, not by the returned action, so call this just as a menu
    // opens. The action has to run on closing, or the tab stays busy.
    Action busyUntilClosed() {
        isMenuOpen_ = true;
        return [this] { isMenuOpen_ = false; };
    }

    void addPicked(const PickResult& picked) {
        // The default name is made unique among the names in this list before the medium is
        // stored.
        const std::string name = uniqueName(funsP::defaultName(picked), namesOf(media_));
        change([&] { funsP::addPickedMedium(object_, options_.kind, name); });
    }

    void showRowMenu(std::size_t index) {
        // The id is copied when the menu opens, so the deletion does not depend on the row's
        // position.
        const auto remove = [this, id = media_[index].id] {
            change([&] { funsP::deleteMedium(object_, options_.kind, id); });
        };
        openRowMenu(page_.screen.chrome, rows_.menuTop(index),
                    {{Word::remove, remove}, {Word::rename, [this, index] { askToRename(index); }}}, busyUntilClosed());
    }

    void askToRename(std::size_t index) {
        const auto rename = [this, index](const std::string& name) {
            media_[index].name = name;
            save();
        };
        // Covered before the dialog opens and uncovered by its closed callback, which for the
        // video tab hides the videos meanwhile.
        previews_->setCovered(true);
        askForName({.title = options_.renameTitle,
                    .description = options_.renameDescription,
                    .taken = namesOf(media_),
                    .initial = media_[index].name,
                    .named = rename,
                    .closed = [this] { previews_->setCovered(false); }});
    }

    TabPage page_;
    MediaTabOptions options_;
    // Taken from app.idObject once, so reads and writes stay with this object for the life of the
    // tab.
    std::string object_;
    std::vector<MediaEntry> media_;
    std::unique_ptr<MediaPreviews> previews_;
    RowList rows_;
    bool isMenuOpen_ = false;
};

// The page's content owns the tab, so the returned reference is valid as long as that content
// lives.
EditorTab& buildTab(const TabPage& page, const MediaTabOptions& options) {
    return page.content->keep<MediaTab>(page, options);
}

}  // namespace

EditorTab& buildImagesTab(const TabPage& page) {
    return buildTab(page, {.kind = MediaKind::image,
                           .renameTitle = Word::renameImage,
                           .renameDescription = Word::imageName,
                           .makePreviews = imagePreviews,
                           .offersReadySprites = true});
}

EditorTab& buildSoundsTab(const TabPage& page) {
    return buildTab(page, {MediaKind::sound, Word::renameSound, Word::soundName, soundPreviews, anyMoveSlop});
}

EditorTab& buildVideosTab(const TabPage& page) {
    return buildTab(page, {MediaKind::video, Word::renameVideo, Word::videoName, videoPreviews});
}

}  // namespace brimlake
