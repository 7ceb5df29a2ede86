// The screen that lists projects, scenes or objects: its top bar, menus, multi-select and rename mode. A subclass says
// what the entries are and how they are changed on disk.
#pragma once

#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/dropDownMenu.h"
#include "brimlake/uiModules/listScreen/rowList.h"
#include "platform/time/timers.h"

namespace brimlake {

// A toast about a number of entries.
struct CountedToast {
    WordId one;
    WordId several;
};

struct ListScreenOptions {
    std::string title;
    WordId renameTitle;
    WordId renameDescription;
    std::optional<CountedToast> copied;
    CountedToast deleted;
    bool renamingBlocksBackKey = false;
    double menuIconSlop = anyMoveSlop;
    double deadEdge = 0;  // the width of a strip at the right where the rows take no touches
    // A list that can be reordered shows drag handles.
    Reordering reordering;
    // Opens the list again after a game. Without it there is no run button.
    Action reopen;
};

enum class ListMode { back, copy, remove, rename };

// How the user chose the entries to act on.
enum class Choice { rowMenu, ticks };

class ListScreen {
public:
    virtual ~ListScreen() = default;

protected:
    // The subclass finishes its own construction with `reload` or `loadGradually`.
    ListScreen(Screen screen, ListScreenOptions options);

    // Reads the list afresh. Until the next call, positions mean what this one answered.
    virtual std::vector<ListItem> readItems() = 0;
    virtual Picture thumbnail(std::size_t index) const = 0;
    virtual void open(std::size_t index) = 0;
    virtual void add() = 0;
    virtual void openParent() const = 0;
    virtual void copy(std::size_t index, const std::string& name, Choice choice) = 0;
    virtual void remove(std::size_t index) = 0;
    virtual void rename(std::size_t index, const std::string& name) = 0;

    // Each is given the copy, delete and rename items, to add to.
    virtual void extendTopMenu(std::vector<MenuItem>& items) = 0;
    virtual void extendRowMenu(std::vector<MenuItem>& /*items*/, std::size_t /*index*/) {}
    // What opens the next screen when a deletion has left so few entries that this one is of no more use.
    virtual Action successorWhenLeftWith(std::size_t /*count*/) const { return {}; }

    void reload();
    // A row at a time, so that the screen appears at once however long the list is.
    void loadGradually();
    // Runs work on the files, and reloads whatever comes of it.
    void change(const Action& work);

    std::vector<std::string> names() const;
    // Keeps the Back key from acting until the action that it answers has run.
    Action blockBackKey();
    // For a menu item.
    Action leavingTo(Action open) const;

    const Screen screen_;

private:
    void showRows(std::size_t count);
    void finishRows();
    void setMode(ListMode mode);
    void startMode(ListMode mode);
    void back(BackSource source);
    void tap(std::size_t index);
    void showTopMenu();
    void showRowMenu(std::size_t index);
    void confirmTicks();
    void copyEntries(const RowIndices& indices, Choice choice);
    void removeEntries(const RowIndices& indices, Choice choice);
    void askToRename(std::size_t index, Action closed);
    RowListOptions rowOptions();
    Reordering reordering();

    ListScreenOptions options_;
    TopBar bar_;
    RowList rows_;
    std::vector<ListItem> items_;
    Timer rowBuilder_;
    ListMode mode_ = ListMode::back;
    bool isBackKeyBlocked_ = false;
};

}  // namespace brimlake
