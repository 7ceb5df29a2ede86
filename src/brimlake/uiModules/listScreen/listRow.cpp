/*
 * Builds one list row from display objects and switches it between its normal, selecting and
 * renaming looks. The constructor decides by the row's kind which parts exist, and the setters
 * then change only those. The picture frame and the name, or a header's triangle and name, sit in
 * one inner group, so a mode change slides them together while the icons stay put. Positions
 * derive from the content width, with y = 0 at the row's middle.
 */
#include "brimlake/uiModules/listScreen/listRow.h"

#include "brimlake/settings/colors.h"
#include "brimlake/settings/settings.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/engine.h"
#include "words/browser.h"

namespace brimlake {
namespace {

constexpr double frameOutline = 3;
constexpr double openTriangleAngle = 180;
constexpr double closedTriangleAngle = 90;
constexpr const char* untickedPicture = "images/checkbox_1.png";
constexpr const char* tickedPicture = "images/checkbox_2.png";

double iconSize() {
    return listRowHeight() / 4.5;
}

double handleX() {
    return contentWidth - contentWidth / 1.075;
}

Ref<Image> addIcon(Group& parent, const char* file, double size, Color tint = colors::accent) {
    const auto icon = parent.add<Image>(resourceFile(file));
    icon->setSize(size, size);
    icon->setTint(tint);
    return icon;
}

// An icon alone is smaller than a fingertip, so it gets a clear margin that takes touches too.
Ref<Group> addTouchPad(Group& parent, double x) {
    const auto pad = parent.add<Group>();
    pad->setX(x);
    pad->add<Rect>(2 * iconSize(), 2 * iconSize(), Color::clear());
    return pad;
}

void addCaption(Group& row) {
    const auto caption = row.add<Text>(app.words[Word::objectsCaption], TextStyle{.size = app.fontSize1});
    caption->setAnchor(0, 0.5);
    caption->setPosition(contentWidth / 20, 0.75 * listRowHeight());
}

}  // namespace

double listRowHeight() {
    return contentWidth / 3.75;
}

Ref<Image> showThumbnail(Container& frame, Picture picture) {
    if (!picture) return nullptr;
    // The larger ratio makes the picture cover the frame and overhang it in one direction. A 4000
    // by 2000 picture in a 200 by 200 frame gets scale 0.1 and is drawn 400 by 200. The halving
    // below then stops at 1000 pixels, the first width not above 1200. The size is worked out
    // first, so halving leaves it unchanged.
    const double scale = std::max(frame.width() / picture->width(), frame.height() / picture->height());
    const Size size{picture->width() * scale, picture->height() * scale};
    // A long list of photographs must not keep them all at full size.
    constexpr double mostPixelsPerUnit = 3;
    while (picture->width() > size.width * mostPixelsPerUnit) picture = Picture(picture->halved());
    const auto image = frame.add<Image>(std::move(picture), scale < 1);
    image->setSize(size.width, size.height);
    return image;
}

// Takes only the key and the kind from the item. The name stays empty and a header's triangle
// unturned until `setName` and `setClosed` are called. A handle is given to entries only, whatever
// the caller asks for.
ListRow::ListRow(Group& parent, const ListItem& item, bool withHandle)
    : key(item.key), kind(item.kind), group(parent.add<Group>()), withHandle_(withHandle && kind == RowKind::entry) {
    ground = group->add<Rect>(contentWidth, listRowHeight() * rowHeightOf(kind), colors::row);
    ground->setAnchor(0, 0.5);
    face_ = group->add<Group>();
    if (kind == RowKind::header) {
        addHeading();
    } else {
        addFramedName(listRowHeight() * (withHandle_ ? 0.9 : 0.55));
    }
    // A background row has a caption in place of the menu icon, so its `menuIcon` stays null.
    if (kind == RowKind::background) {
        addCaption(*group);
    } else {
        menuIcon = addTouchPad(*group, contentWidth / 1.11);
        addIcon(*menuIcon, "images/menu.png", iconSize());
    }
    if (withHandle_) {
        handle_ = addIcon(*group, "images/menu2.png", iconSize(), Color::black().withAlpha(0.5));
        handle_->setX(handleX());
    }
    if (kind == RowKind::entry) {
        // Lies near the handle's place, and the two are not shown together: `setMode` shows the
        // handle in normal mode and the checkbox while selecting.
        checkbox = addTouchPad(*group, handleX() + contentWidth / 40);
        checkbox->setVisible(false);
        tick_ = addIcon(*checkbox, untickedPicture, iconSize());
    }
}

void ListRow::addFramedName(double frameX) {
    frame = face_->add<Container>(listRowHeight() / 1.3, listRowHeight() / 1.4);
    frame->setX(frameX);
    // Added after the frame and beside it, not inside, so a thumbnail put into the frame later
    // lies beneath the outline.
    const auto outline = face_->add<Rect>(frame->width(), frame->height(), Color::clear());
    outline->setOutline(frameOutline, colors::accent);
    outline->setX(frameX);
    // The frame is placed by its centre, so its right edge is half a width away and the name
    // starts a sixth of a width further on. For a frame 240 wide that is 160 from the centre, a
    // gap of 40.
    addName(frameX + frame->width() / 1.5, contentWidth / (withHandle_ ? 2.12 : 1.75));
}

void ListRow::addHeading() {
    triangle_ = addIcon(*face_, "images/triangle.png", listRowHeight() / 4);
    triangle_->setX(contentWidth - contentWidth / 1.1);
    addName(triangle_->x() + 1.25 * triangle_->width(), contentWidth / 1.5);
}

void ListRow::addName(double left, double width) {
    // The fixed height leaves room for one line only.
    const TextStyle oneLine{.size = app.fontSize0, .width = width, .height = app.fontSize0 * 1.15};
    name_ = face_->add<Text>("", oneLine, colors::accent);
    name_->setAnchor(0, 0.5);
    name_->setX(left);
}

// Needs a row with a frame, so not a header. The text's bottom edge stands 6 units above the
// frame's lower edge. Each call adds another text in the same place, so keep the answer to change
// it later.
Ref<Text> ListRow::addDetail(const std::string& text) {
    const auto detail = face_->add<Text>(text, TextStyle{.size = app.fontSize2}, Color::white().withAlpha(0.75));
    detail->setAnchor(0, 1);
    detail->setPosition(name_->x(), frame->height() / 2 - 2 * frameOutline);
    return detail;
}

void ListRow::setName(const std::string& name) {
    name_->setText(name);
}

void ListRow::setClosed(bool closed) {
    // Rows other than headers have no triangle and ignore the call.
    if (triangle_) triangle_->setRotation(closed ? closedTriangleAngle : openTriangleAngle);
}

// Rows that are not entries only show or hide their menu icon. On an entry every call also clears
// the tick, even when the mode stays the same, so read the ticks before changing it.
void ListRow::setMode(RowMode mode) {
    if (menuIcon) menuIcon->setVisible(mode == RowMode::normal);
    if (kind != RowKind::entry) return;
    if (handle_) handle_->setVisible(mode == RowMode::normal);
    checkbox->setVisible(mode == RowMode::selecting);
    setTicked(false);

    // A checkbox takes the handle's place where there is one, and renaming closes the gap that the handle leaves.
    double shift = 0;
    // The shift is measured from the row's resting place, so repeated calls do not add up. With
    // contentWidth 1540, selecting moves the face by 77 with a handle and by 220 without one, and
    // renaming moves it by -140 where there is a handle.
    if (mode == RowMode::selecting) shift = contentWidth / (withHandle_ ? 20 : 7);
    if (mode == RowMode::renaming && withHandle_) shift = -contentWidth / 11;
    face_->setX(shift);
}

void ListRow::setPressed(bool pressed) {
    ground->setFill(pressed ? colors::pressedRow : colors::row);
}

void ListRow::setTicked(bool ticked) {
    // Matches the constructor, which starts with the unticked picture. It also lets a row without
    // a checkbox take `false`; `true` needs an entry, as `tick_` is null elsewhere.
    if (ticked == isTicked_) return;
    isTicked_ = ticked;
    tick_->setFile(resourceFile(ticked ? tickedPicture : untickedPicture));
}

void ListRow::setCheckboxPressed(bool pressed) {
    // For entries only. The picture shrinks but the touch pad around it keeps its size, and the
    // way back takes twice as long.
    transitions().start(tick_, pressed ? Tween{.ms = 100, .scale = 0.75} : Tween{.ms = 200, .scale = 1});
}

}  // namespace brimlake
