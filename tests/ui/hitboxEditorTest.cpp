/*
 * Edits the outline of a hitbox over a picture by dragging, fields, sliders and buttons, and
 * compares the text that is stored on leaving. That text is a flat list of x and y by turns,
 * measured from the picture's centre with y growing downwards, whereas the fields show y growing
 * upwards. The fixture's at turns such a pair into a point on the stage, so tests can press on a
 * vertex by its stored numbers.
 */
#include <gmock/gmock.h>

#include "brimlake/ui/sceneRedactorHitbox.h"
#include "brimlake/uiModules/createTopBar.h"
#include "platform/core/error.h"
#include "platform/widgets/textInput.h"
#include "support/appTest.h"
#include "support/projectBuilder.h"
#include "words/common.h"
#include "words/visualEditors.h"

namespace brimlake {
namespace {

constexpr const char* triangle = "[-50,-50,50,-50,0,50]";

class HitboxEditor : public AppTest {
protected:
    // The first picture is 100 by 100, and shown four times that size.
    HitboxEditor() { app.idObject = object.image("first", plainPng(100, 100, Color::black())).folder; }

    void open(const std::string& shape) {
        installBackKeys();
        // Gives the editor a screen to return to, whose name leave checks.
        registerScreen("scripts");
        const auto commit = [this](const BlockRecord& record) {
            // Thrown before stored is set, so a failed save leaves the earlier text there.
            if (isDiskFull) throw Error("disk full");
            stored = *record.selector(0).value.text();
        };
        scene_redactorShapeHitbox({block("setShapeHitbox", {pick("shapeHitbox", shape)}), 0, commit},
                                  funsP::readMedia(object.folder, MediaKind::image));
    }
    std::string leave() {
        pressKey(keys::back);
        EXPECT_EQ(app.scene, "scripts");
        return stored;
    }

    static Point at(double x, double y) {
        // The point is the picture's centre, whose last 200 is half of the 400 units that it is
        // high. A vertex at (-50, -50) thus lies 200 to the left and 200 above.
        return Point{CENTER_X, contentWidth / 6.5 + 180 + 36 + 200} + Point{x, y} * 4;
    }
    void tapButton(WordId word) { tap(label(app.words[word])); }
    static Ref<TextInput> field(std::size_t index) { return shown<TextInput>().at(index); }
    void typeInto(std::size_t index, const std::string& text) {
        field(index)->focus();
        field(index)->selectAll();
        type(text);
        // Ends the entry, so the next tap or key does not go to the field.
        testHost.clearKeyboardFocus();
    }

    ProjectBuilder project;
    ObjectBuilder object = project.object("Cat");
    std::string stored;
    bool isDiskFull = false;
};

TEST_F(HitboxEditor, DraggingMovesAVertexWithinThePictureAndASmallDriftDoesNot) {
    open(triangle);
    // A drift of 10 units each way is still a tap and leaves the vertex at (-50, -50).
    press(at(-50, -50)).dragBy(10, 10).release();
    // x stops at the picture's edge, -50. y becomes 12.5, which the field shows with its sign
    // turned and rounded, as -13.
    press(at(0, 50)).moveTo(at(-80, 12.5), 4).release();
    EXPECT_EQ(field(0)->text(), "-50");
    EXPECT_EQ(field(1)->text(), "-13");
    EXPECT_THAT(leave(), testing::MatchesRegex(R"(\[-50,-50,50,-50,-50,12\.(5|4999|5000)[0-9]*\])"));
}

TEST_F(HitboxEditor, FieldsAndSlidersActOnlyOnTheChosenVertex) {
    open(triangle);
    const double xSlider = 1280 - 36 - 720 / 8.5 - 72;
    // No vertex is chosen yet, so neither this entry nor the slider may change the shape.
    typeInto(0, "7");
    press({300, xSlider}).dragBy(100, 0).release();

    tap(at(-50, -50));
    // The value is limited to 50 while the field keeps the text as typed. The 20 for y is stored
    // as -20.
    typeInto(0, "500");
    typeInto(1, "20");
    EXPECT_EQ(field(0)->text(), "500");
    tap(at(0, 50));
    // A mere tap on the slider must not make it jump, so x is still 0.
    tap({600, xSlider});
    EXPECT_EQ(field(0)->text(), "0");
    // Dragging 120 units left from the middle takes x from 0 to -25. The unreadable y after it
    // counts as 0.
    press({360, xSlider}).moveTo({240, xSlider}).release();
    typeInto(1, "abc");
    EXPECT_EQ(leave(), "[50,-20,50,-50,-25,0]");
}

TEST_F(HitboxEditor, AddsOnTheClosingEdgeAndDeletesDownToThree) {
    open("[0,0,10,0,10,10]");
    // With no vertex chosen the new one goes between the last, (10, 10), and the first, (0, 0),
    // which is (5, 5). The deletion that follows has nothing chosen and changes nothing.
    tapButton(Word::addVertex);
    tapButton(Word::deleteVertex);
    tap(at(10, 0));
    tapButton(Word::deleteVertex);

    tap(at(0, 0));
    // Three vertices are left, the fewest for an area, so this is refused with a notice. The back
    // key must not leave the editor while the notice is up.
    tapButton(Word::deleteVertex);
    EXPECT_TRUE(shows(app.words[Word::tooFewVertices]));
    pressKey(keys::back);
    EXPECT_EQ(app.scene, "redactorHitbox");
    tapButton(Word::ok);
    EXPECT_EQ(leave(), "[0,0,10,10,5,5]");
}

TEST_F(HitboxEditor, AButtonActsOnlyWhileTheFingerStaysNearItsPress) {
    const struct {
        WordId button;
        double drift;
        const char* stored;
    } cases[] = {
        {Word::addVertex, 90, "[0,0,10,0,10,10,0,10]"},
        {Word::addVertex, 10, "[0,0,10,0,10,10,0,10,0,5]"},
        {Word::deleteVertex, 90, "[0,0,10,0,10,10,0,10]"},
        {Word::deleteVertex, 10, "[0,0,10,10,0,10]"},
    };
    for (const auto& [button, drift, shape] : cases) {
        open("[0,0,10,0,10,10,0,10]");
        tap(at(10, 0));
        press(label(app.words[button])).dragBy(drift, 0).release();
        EXPECT_EQ(leave(), shape) << app.words[button] << " " << drift;
    }
}

TEST_F(HitboxEditor, ShowsTheBodyOfASelfCrossingShape) {
    open("[-40,-40,40,40,40,-40,-40,40]");
    // The picture is black, so green can only come from the body drawn over it.
    const auto isBody = [](Point point) { return stage()->sampleColor(point).green > 0.2; };
    // The outline crosses itself in the centre and forms a left and a right triangle. The points
    // above and below the centre lie outside both.
    EXPECT_TRUE(isBody(at(-25, 0)) && isBody(at(25, 0)));
    EXPECT_FALSE(isBody(at(0, -25)) || isBody(at(0, 25)));
}

TEST_F(HitboxEditor, AVertexOutsideASmallerPictureKeepsItsValue) {
    object.image("small", 20, 20).image("broken", "no picture");
    open(triangle);
    tap({contentWidth / 5.5 + contentWidth / 4.4, 200});
    tap(at(50, -50));  // on the edge of the small picture
    // The small picture reaches only 10 from its centre, so 99 becomes 10 and is stored as -10.
    // The x of 50 was not edited and stays, though it lies outside.
    typeInto(1, "99");
    EXPECT_EQ(leave(), "[-50,-50,50,-10,0,50]");
}

TEST_F(HitboxEditor, ADamagedShapeBecomesThePicturesRectangle) {
    // Three kinds of damage: no list at all, too few numbers, and a text among the numbers. Each
    // gives the corners of the 100 by 100 picture.
    for (const char* shape : {"", "[1,2]", R"([1,2,3,4,5,"6"])"}) {
        open(shape);
        EXPECT_EQ(leave(), "[-50,-50,50,-50,50,50,-50,50]") << shape;
    }
}

TEST_F(HitboxEditor, AFailedSaveKeepsTheWorkForOneMoreTry) {
    open(triangle);
    isDiskFull = true;
    pressKey(keys::back);
    EXPECT_EQ(app.scene, "redactorHitbox");
    // The second try fails as well but leaves all the same, so a full disk cannot lock the user
    // in. Both failures are reported.
    EXPECT_EQ(leave(), "");
    EXPECT_EQ(std::exchange(failures, {}).size(), 2u);
}

}  // namespace
}  // namespace brimlake
