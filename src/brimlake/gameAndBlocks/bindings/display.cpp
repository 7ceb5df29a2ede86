/*
 * Gives Lua the display tree in four steps: properties shared by all display objects, additions
 * for single classes, functions that make objects, and calls on the screen as a whole. Makers pass
 * an optional parent to run.add, which answers the new object. Reads that depend on where things
 * stand, such as stageToLocal and colorAt, call flushPlacements first. Nesting depth is checked
 * when a group is made inside a parent and when an object is inserted into a group.
 */
#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/gameAndBlocks/bindings/texts.h"
#include "brimlake/settings/hexColors.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

using Parent = const std::optional<Ref<Group>>&;
template <typename T>
using Maybe = const std::optional<T>&;

// Drawing, touching and removing all recurse through groups.
constexpr int deepestGroups = 200;
// Limits the size alone: a style that asks for 5000 gets 4000, while width and height have no
// upper bound here.
constexpr double largestFontSize = 4000;

// Counts the levels under an object without the object itself: a shape or an empty group gives 0,
// and a group that holds a group with an image gives 2. It recurses, and so relies on requireRoom
// to keep trees shallow.
int levelsBelow(const DisplayObject& object) {
    int levels = 0;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) levels = std::max(levels, 1 + levelsBelow(*child));
    }
    return levels;
}

// Adds one to `levels` for the parent and for each group above it, the run's root and what lies
// beyond included. A chain of 198 with 2 levels to add makes 200 and passes; 3 levels make 201 and
// throw. A null parent adds nothing.
void requireRoom(const Group* parent, int levels) {
    for (; parent; parent = parent->parent()) ++levels;
    if (levels > deepestGroups) throw std::runtime_error("groups are nested too deeply");
}

TextStyle textStyle(const LuaValue& style) {
    // A missing field takes the fallback. Zero, negative numbers and NaN all fail the comparison
    // and become 0, so a size of -3 gives 0 and not the default size.
    const auto number = [&](const char* name, double fallback) {
        const double value = style.field<std::optional<double>>(name).value_or(fallback);
        return value > 0 ? value : 0;
    };
    // An empty optional equals neither font name, so a missing font and an unknown one both end as
    // the standard font.
    const auto font = style.field<std::optional<std::string>>("font");
    const auto align = style.field<std::optional<std::string>>("align");
    return {.size = std::min(number("size", TextStyle().size), largestFontSize),
            .font = font == "fonts/font_1"   ? Font::font1
                    : font == "fonts/font_2" ? Font::font2
                                             : Font::standard,
            .width = number("width", 0),
            .height = number("height", 0),
            .align = alignNamed(align.value_or(""))};
}

void bindPlacement(GameRun& run) {
    using Object = DisplayObject;
    // setScale and setAnchor take both axes at once, so each single-axis property passes the other
    // axis back unchanged: at scale (2, 3), setting xScale to 5 calls setScale(5, 3).
    run.lua()
        .displayClass<Object>()
        .property("x", &Object::x, &Object::setX)
        .property("y", &Object::y, &Object::setY)
        .property("rotation", &Object::rotation, &Object::setRotation)
        .property("alpha", &Object::alpha, &Object::setAlpha)
        .property("isVisible", &Object::isVisible, &Object::setVisible)
        .property("width", &Object::width, &Object::setWidth)
        .property("height", &Object::height, &Object::setHeight)
        .property("xScale", &Object::xScale, [](Object& o, double scale) { o.setScale(scale, o.yScale()); })
        .property("yScale", &Object::yScale, [](Object& o, double scale) { o.setScale(o.xScale(), scale); })
        .property(
            "anchorX", [](Object& o) { return o.anchor().x; },
            [](Object& o, double x) { o.setAnchor(x, o.anchor().y); })
        .property(
            "anchorY", [](Object& o) { return o.anchor().y; },
            [](Object& o, double y) { o.setAnchor(o.anchor().x, y); })
        // The root, and the stage beyond it, are not the game's to touch.
        .property(
            "parent",
            [&run](Object& o) { return o.parent() == run.root().get() ? nullptr : o.parent()->shared_from_this(); })
        // Being given the object is what hands its fields over.
        .method("handOver", [](Object&) {})
        .method("toFront", [](Object& o) { o.toFront(); })
        .method("toBack", [](Object& o) { o.toBack(); })
        .method("stageToLocal", [&run](Object& o, double x, double y) {
            // Applies the placements still waiting on the Lua side; without this the conversion
            // could use a position that the game has already changed.
            run.lua().flushPlacements();
            const Point local = o.stageToLocal({x, y});
            return std::tuple(local.x, local.y);
        });
}

void bindClasses(GameRun& run) {
    LuaState& lua = run.lua();
    lua.displayClass<Group>()
        .property("childCount", [](Group& group) { return group.children().size(); })
        .method("insert", [](Group& group, const Ref<DisplayObject>& child, Maybe<std::size_t> position) {
            // Comes before the insert, so a refused child leaves the tree as it was. The child may
            // bring a whole subtree, hence the count of its levels.
            requireRoom(&group, levelsBelow(*child));
            // Lua counts positions from 1 and insert from 0, so 3 becomes 2. The type is unsigned:
            // without the max, a position of 0 would wrap round to a huge number, and with it 0
            // means the front of the list, as 1 does.
            position ? group.insert(child, std::max<std::size_t>(*position, 1) - 1) : group.insert(child);
        });
    lua.displayClass<Image>()
        .property("tint", &Image::tint, &Image::setTint)
        .property("brightness", &Image::brightness, &Image::setBrightness)
        .method("setFile", [&run](Image& image, const std::string& path, Maybe<std::string> directory) {
            const FilePath file = run.files().readable(path, directory);
            // Fetched before the image changes, so that if this throws the old picture stays. It
            // also supplies the size that Lua gets back.
            const Picture picture = run.files().picture(file);
            image.setFile(file);
            return std::tuple(picture->width(), picture->height());
        });
    lua.displayClass<Rect>().property("color", &Rect::fill, &Rect::setFill);
    lua.displayClass<Line>()
        .property("color", &Line::color, &Line::setColor)
        .method("append", [](Line& line, double x, double y) {
            line.append({x, y});
        });
    // The setter passes new text through shownPart, as the `text` maker does with the first one;
    // any other way of setting text from Lua needs the same step.
    lua.displayClass<Text>()
        .property("color", &Text::color, &Text::setColor)
        .property("text", &Text::text, [](Text& text, const std::string& value) { text.setText(shownPart(value)); });
}

void bindMakers(GameRun& run) {
    run.lua()
        .library("display")
        .function("group",
                  [&run](Parent parent) {
                      // The 1 stands for the new group itself. Without a parent there is no chain
                      // to measure here.
                      if (parent) requireRoom(parent->get(), 1);
                      return run.add<Group>(parent);
                  })
        .function("image",
                  [&run](Parent parent, const std::string& path, Maybe<std::string> directory) {
                      const FilePath file = run.files().readable(path, directory);
                      // Not read again, but its scope matters: it holds the decoded picture while
                      // the Image is made from the same file.
                      const Picture keptDecoded = run.files().picture(file);
                      return run.add<Image>(parent, file);
                  })
        .function("copyImage",
                  [&run](Parent parent, Image& source) { return run.add<Image>(parent, source.picture()); })
        .function("rect",
                  [&run](Parent parent, double width, double height, Maybe<Color> color, Maybe<double> radius) {
                      const auto rect = run.add<Rect>(parent, width, height, color.value_or(Color::white()));
                      rect->setCornerRadius(radius.value_or(0));
                      return rect;
                  })
        .function("circle",
                  [&run](Parent parent, double radius, Maybe<Color> color) {
                      return run.add<Circle>(parent, radius, color.value_or(Color::white()));
                  })
        .function("line",
                  [&run](Parent parent, double x1, double y1, double x2, double y2, double width, Color color) {
                      // A line starts with these two points and grows through the `append` method.
                      return run.add<Line>(parent, std::vector<Point>{{x1, y1}, {x2, y2}}, width, color);
                  })
        .function("text", [&run](Parent parent, std::string_view text, const LuaValue& style) {
            const Color color = style.field<std::optional<Color>>("color").value_or(Color::white());
            return run.add<Text>(parent, shownPart(text), textStyle(style), color);
        });
}

void bindScreen(GameRun& run) {
    run.lua()
        .library("display")
        .function("discard",
                  [](LuaStack stack) {
                      // Takes the raw stack, so that an argument in which no object is found is
                      // ignored. The 0 below is the number of results for Lua.
                      if (DisplayObject* object = stack.findObject(1)) object->remove();
                      return 0;
                  })
        .function("contentSize", [] { return std::tuple(stage()->contentSize().width, stage()->contentSize().height); })
        .function("setBackground", [](Color color) { stage()->setBackground(color); })
        .function("setWireframe", [](bool isOn) { stage()->setWireframe(isOn); })
        .function("colorAt", [&run](double x, double y) {
            // Lets the sample see objects where the game has just put them.
            run.lua().flushPlacements();
            return rgbToHex(stage()->sampleColor({x, y}));
        });
}

}  // namespace

void bindDisplay(GameRun& run) {
    bindPlacement(run);
    bindClasses(run);
    bindMakers(run);
    bindScreen(run);
}

}  // namespace brimlake
