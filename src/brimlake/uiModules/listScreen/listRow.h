// How one row of a list looks: a framed picture, a name and icons, or a group's header.
#pragma once

#include <string>

#include "brimlake/uiModules/listScreen/rowOrder.h"
#include "platform/display/group.h"
#include "platform/render/bitmap.h"

namespace brimlake {

class Image;
class Rect;
class Text;

struct ListItem {
    std::string key;  // tells the entry from the others wherever it stands, such as its folder
    std::string name;
    RowKind kind = RowKind::entry;
    bool isClosed = false;
};

enum class RowMode { normal, selecting, renaming };

double listRowHeight();

// Scaled evenly to cover the frame. A null picture leaves the frame empty.
Ref<Image> showThumbnail(Container& frame, Picture picture);

class ListRow {
public:
    // The row's origin is the middle of its left edge.
    ListRow(Group& parent, const ListItem& item, bool withHandle);

    void setName(const std::string& name);
    void setClosed(bool closed);
    void setMode(RowMode mode);
    void setPressed(bool pressed);
    bool isTicked() const { return isTicked_; }
    void setTicked(bool ticked);
    void setCheckboxPressed(bool pressed);

    // A small text under the name.
    Ref<Text> addDetail(const std::string& text);

    const std::string key;
    const RowKind kind;
    const Ref<Group> group;
    Ref<Rect> ground;
    // Each is null on the kinds of row that lack it.
    Ref<Container> frame;
    Ref<Group> menuIcon;
    Ref<Group> checkbox;

private:
    void addFramedName(double frameX);
    void addHeading();
    void addName(double left, double width);

    bool withHandle_;
    bool isTicked_ = false;
    Ref<Group> face_;  // the frame and the name, which make way for a checkbox
    Ref<Text> name_;
    Ref<Image> handle_;
    Ref<Image> tick_;
    Ref<Image> triangle_;
};

}  // namespace brimlake
