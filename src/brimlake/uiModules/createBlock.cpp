/*
 * Draws a script block as a picture stretched across contentWidth, with a grip where one is due
 * and rows of labels and cells on top. The layout found for the block's type decides the colour,
 * the shape and the rows, and the picture's file, size and scale follow from it. A RowWriter
 * places the parts of one row and appends its cells to the block. Cells start out empty and are
 * filled by their position in that list, so the order in which they are appended must match the
 * order of the record's parameters.
 */
#include "brimlake/uiModules/createBlock.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/cellTexts.h"
#include "brimlake/uiModules/fittedLine.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "words/blockCells.h"

namespace brimlake {
namespace {

// The pictures' measures in pixels, as tools/blockPictures.py draws them.
constexpr double jointDepth = 8;
constexpr double eventHat = 64;
constexpr Point gripCentre{56, 43};
constexpr double verticalStretch = 1.4;
constexpr Color yellowTint{0.85, 0.85, 0.75};
constexpr Color selectorShade = Color::black().withAlpha(0.14);

struct BlockPicture {
    std::string path;
    Size pixels;
    double scale = 1;

    double yScale() const { return scale * verticalStretch; }
};

BlockPicture pictureOf(const BlockLayout& layout, std::size_t rows) {
    const bool isHat = layout.kind == BlockKind::event;
    // A plain block grows by 54 pixels a row: 88, 142, 196. An event has one size for a single row
    // and another for more.
    const Size pixels = isHat ? (rows == 1 ? Size{412, 154} : Size{411, 206}) : Size{109, 88 + 54.0 * (rows - 1)};
    // A plain block's scale is taken from 412 and not from its own 109 pixels, which gives it the
    // scale of a one-row event: contentWidth / 1.75 / 412, or contentWidth / 721.
    return {.path = fmt::format("blocks/{}_{}_{}.png", isHat ? "event" : "block", layout.colour, rows),
            .pixels = pixels,
            .scale = contentWidth / 1.75 / (isHat ? pixels.width : 412)};
}

const BlockLayout& layoutOrFallback(std::string_view type) {
    // A type without a layout is still drawn, as a single label without cells.
    static const BlockLayout unknown{.sentence = {Word::unknownBlock}, .colour = "light"};
    const BlockLayout* layout = findLayout(type);
    return layout ? *layout : unknown;
}

void drawPicture(DrawnBlock& block, const BlockLayout& layout, const BlockPicture& picture) {
    const auto [width, height] = picture.pixels;
    const auto piece = [&](double left) {
        const auto image = block.add<Image>(resourceFile(picture.path));
        image->setAnchor(0, 0.5);
        image->setX(left);
        image->setScale(picture.scale, picture.yScale());
        if (layout.colour == "yellow") image->setTint(yellowTint);
        return image;
    };
    block.image1 = piece(-contentWidth / 2);
    // The second piece starts on the last pixel column of the first, so no gap can open between
    // them.
    block.image2 = piece(-contentWidth / 2 + (width - 1) * picture.scale);
    // Shows that last column alone and widens it up to the right edge. At a scale of contentWidth
    // / 721, a plain block's second piece becomes 721 - 108 = 613 pixels wide.
    block.image2->setFrame({width - 1, 0, width, height});
    block.image2->setWidth((contentWidth / 2 - block.image2->x()) / picture.scale);
}

// The picture with its last column repeated until it is `width` pixels wide. The blocks of a kind share it.
Picture stretched(const Picture& picture, const std::string& path, int width) {
    static std::map<std::pair<std::string, int>, std::weak_ptr<const Bitmap>> made;
    // The map holds weak pointers and so keeps no bitmap alive. The entry itself stays, and an
    // expired one is filled again below.
    std::weak_ptr<const Bitmap>& kept = made[{path, width}];
    if (Picture shared = kept.lock()) return shared;
    auto wide = std::make_shared<Bitmap>(width, picture->height());
    for (int y = 0; y < wide->height(); ++y) {
        // From a picture 109 wide, columns 0 to 108 are copied and the later ones repeat column
        // 108.
        for (int x = 0; x < width; ++x) wide->at(x, y) = picture->at(std::min(x, picture->width() - 1), y);
    }
    kept = wide;
    return wide;
}

// A block that goes only with its opener has nothing to be taken by, and an event has its emblem there.
bool hasGrip(const BlockLayout& layout) {
    return layout.kind == BlockKind::block && (layout.nest == NestFlag::plain || layout.nest == NestFlag::opener);
}

void drawGrip(DrawnBlock& block, const BlockPicture& picture) {
    const Box body = block.image1->boundsInParent();
    const auto grip = block.add<Image>(resourceFile("blocks/grip.png"));
    // The centre is measured from the picture's top left corner, so it takes the picture's two
    // scales: 43 pixels down become 43 * 1.4 = 60.2 times the scale.
    grip->setPosition(body.left + gripCentre.x * picture.scale, body.top + gripCentre.y * picture.yScale());
}

// Writes one row of labels and cells from left to right.
class RowWriter {
public:
    RowWriter(DrawnBlock& block, Group& content, double y, Color ink)
        : block_(block), content_(content), y_(y), ink_(ink) {}

    void write(const LayoutRow& row) {
        const double shrink = cellShrink(row);
        for (const LayoutPart& part : row) {
            if (part.kind == PartKind::text) {
                x_ += place(content_.add<Text>(part.label, labelStyle(), ink_))->width();
            } else if (part.kind == PartKind::cell) {
                underlinedCell(part.kind, wantedWidth(part) * shrink, Align::center);
            } else if (part.kind == PartKind::shapeHitbox) {
                // Takes what is left of the row, so a part after it would start beyond the right
                // edge.
                underlinedCell(part.kind, right_ - x_, Align::left);
            } else {
                selectorCell(part.kind);
            }
            x_ += gap_;
        }
    }

private:
    static TextStyle labelStyle() { return {.size = app.fontSizeBlock, .font = Font::font1}; }
    static double wantedWidth(const LayoutPart& cell) { return contentWidth / 10 * cell.widthFactor; }

    // Labels differ in length between languages, so the formula cells give way to them.
    double cellShrink(const LayoutRow& row) const {
        // The extra gap makes up for the loop, which takes one off per part although n parts have
        // n - 1 gaps. A row offers 0.8 of contentWidth. With a label of 0.3 and two cells that
        // want 0.3 each, the room comes to 0.82 - 0.06 - 0.3 = 0.46, so each cell shrinks by 0.46
        // / 0.6 to 0.23.
        double room = right_ - x_ + gap_;
        double wanted = 0;
        for (const LayoutPart& part : row) {
            room -= gap_;
            if (part.kind == PartKind::text) room -= measureText(part.label, labelStyle()).size.width;
            if (part.kind == PartKind::cell) wanted += wantedWidth(part);
        }
        return wanted > room ? room / wanted : 1;
    }

    template <typename Object>
    Ref<Object> place(Ref<Object> object) const {
        // With this anchor x_ is the object's left edge and y_ the middle line of the row.
        object->setAnchor(0, 0.5);
        object->setPosition(x_, y_);
        return object;
    }

    Ref<Text> addCellText(double width, Align align) const {
        return place(content_.add<Text>("", TextStyle{.size = app.fontSize1, .width = width, .align = align}));
    }

    void underlinedCell(PartKind kind, double width, Align align) {
        const auto hitArea = place(content_.add<Rect>(width, cellHeight_, Color::clear()));
        const auto underline = place(content_.add<Rect>(width, contentWidth / 300));
        // Both rectangles are centred on y_, so moving by half of each height puts the line right
        // below the hit area.
        underline->translate(0, (cellHeight_ + underline->height()) / 2);
        block_.cells.push_back({kind, hitArea, underline, addCellText(width, align)});
        x_ += width;
    }

    // It takes the rest of its row. The shade tells the chosen name from the words around it.
    void selectorCell(PartKind kind) {
        const double markerWidth = app.fontSize2 * 1.5;
        const auto hitArea = place(content_.add<RoundedRect>(right_ - x_, cellHeight_, app.roundedRect, selectorShade));
        // Insets the text from the edge of the shade, which has been placed already.
        x_ += gap_;
        block_.cells.push_back({kind, hitArea, nullptr, addCellText(right_ - x_ - markerWidth, Align::left)});
        const auto marker = content_.add<Text>("◢", TextStyle{.size = app.fontSize2});
        marker->setPosition(right_ - markerWidth / 2, y_ - app.fontSize2 / 5);
        marker->setRotation(45);
    }

    const double right_ = contentWidth / 2 - contentWidth / 30;
    const double gap_ = contentWidth / 50;
    const double cellHeight_ = contentWidth / 15;
    DrawnBlock& block_;
    Group& content_;
    double x_ = -contentWidth / 3;
    double y_;
    Color ink_;
};

}  // namespace

void DrawnBlock::showSwitchedOff(bool isOff) {
    for (const Ref<Image>& image : {image1, image2}) image->setDesaturation(isOff ? 1 : 0);
}

void DrawnBlock::showSeeThrough(double alpha) {
    setAlpha(alpha);
    // The pieces are one image by now, so a later call changes just the opacity.
    if (image1 == image2) return;
    // The shared column counts once: 109 - 1 + 613 = 721. A two-row event comes to 719.25, so its
    // bitmap is made 720 wide and setSize restores the exact width.
    const double width = image1->width() - 1 + image2->width();
    const double height = image1->height();
    image1->setPicture(stretched(image1->picture(), image1->file().path, static_cast<int>(std::ceil(width))), true);
    image1->setSize(width, height);
    image2->remove();
    // Marks the merge as done and keeps showSwitchedOff working on an image that is still in the
    // block.
    image2 = image1;
}

void DrawnBlock::refreshCells(const BlockRecord& record, const ScriptNames& names) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Text& text = *cells[i].text;
        showFitted(text, cellText(record, i, cells[i].typeParameter, names, text.style().width), app.fontSize1);
    }
}

Ref<DrawnBlock> createBlock(const BlockRecord& record, const ScriptNames& names) {
    const BlockLayout& layout = layoutOrFallback(record.type);
    const std::vector<LayoutRow> rows = layout.rows();
    const BlockPicture picture = pictureOf(layout, rows.size());

    const auto block = std::make_shared<DrawnBlock>();
    block->setPosition(CENTER_X, CENTER_Y);
    drawPicture(*block, layout, picture);
    // The fallback layout does not tell whether the type is known, so findLayout is asked again:
    // an unknown block gets no grip.
    if (findLayout(record.type) && hasGrip(layout)) drawGrip(*block, picture);

    // The rows are centred on the body, which lies between an event's hat and the joint.
    const double hat = layout.kind == BlockKind::event ? eventHat : 0;
    const double rowPitch = contentWidth / 10;
    // The first term is the distance from the picture's middle to the body's. A two-row event is
    // 206 high and its body runs from 64 to 198, so the middles are 103 and 131, and the distance
    // is 28, or (64 - 8) / 2. The second term moves the first row up by half the span of the rows.
    double y = (hat - jointDepth) / 2 * picture.yScale() - rowPitch * (rows.size() - 1) / 2;
    const auto content = block->add<Group>();
    for (const LayoutRow& row : rows) {
        RowWriter(*block, *content, y, layout.colour == "light" ? Color::black() : Color::white()).write(row);
        y += rowPitch;
    }
    block->refreshCells(record, names);
    return block;
}

double blockHeight(std::string_view type) {
    const BlockLayout& layout = layoutOrFallback(type);
    // Works from the same measures as createBlock, without building a block. A plain block of one
    // row gives 88 * 1.4 * contentWidth / 721, about 0.17 of contentWidth.
    const BlockPicture picture = pictureOf(layout, layout.rows().size());
    return picture.pixels.height * picture.yScale();
}

}  // namespace brimlake
