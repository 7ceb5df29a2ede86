/*
 * Plays scripts that draw with the pen, stamps and particle emitters, then reads single pixels of
 * the stage to see what was left there. Positions are in game coordinates, which colorAt()
 * converts before it asks Lua. The hero is a green square on white paper, so most scripts hide it
 * first. Timing matters: many checks fall between two steps of a script that is still running.
 */
#include "support/gameTest.h"

namespace brimlake {
namespace {

BlockRecord at(double x, double y) {
    return block("setPosition", {num(x), num(y)});
}

const BlockRecord tick = block("wait", {num(0.1)});
const BlockRecord down = block("lowerPen");
const BlockRecord up = block("raisePen");
const BlockRecord hide = block("hide");
const BlockRecord redPen = block("setColorPen", {num(255), num(0), num(0)});

class Marks : public GameTest {
protected:
    Marks() { put(funsP::mediaFile(hero.folder, MediaKind::image, 1), plainPng(100, 100, {0, 1, 0})); }

    static std::string colorAt(double x, double y) {
        const Point point = gamePoint(x, y);
        return lua("display.colorAt(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")");
    }
    const std::string paper = "#FFFFFF";
};

using Pen = Marks;

TEST_F(Pen, DrawsWhileItIsDownInTheColourItWasLoweredWith) {
    // The first line stays blue, as redPen and the second `down` come too late to change it. The
    // next is 20 wide around y = 100, so it covers 107. The move made with the pen up leaves no
    // mark, and two lines make two children.
    run({hide, down, down, redPen, at(100, 0), tick, up, at(100, 100), block("setSizePen", {num(20)}), down,
         at(200, 100), tick, up, tick, at(200, 200)})
        .wait(600);
    EXPECT_EQ(colorAt(50, 0), "#0000FF");
    EXPECT_EQ(colorAt(50, 5), paper);
    EXPECT_EQ(colorAt(100, 50), paper) << "the move between raising and lowering";
    EXPECT_EQ(colorAt(150, 50), paper);
    EXPECT_EQ(colorAt(150, 107), "#FF0000");
    EXPECT_EQ(colorAt(200, 150), paper);
    EXPECT_EQ(number("scene.stampsGroup.childCount"), 2);
}

TEST_F(Pen, KeepsCornersAndTurnsBackAlongItsOwnLine) {
    // The pen goes down to -200, back to -100 and then right. The pixel at -190 is lost if turning
    // back shortens the line, and the one at (10, -100) lies just past the corner.
    run({hide, down, tick, at(0, -200), tick, at(0, -100), tick, at(100, -100), tick, at(200, -100), tick}).wait(800);
    EXPECT_EQ(colorAt(0, -190) + colorAt(10, -100) + colorAt(190, -100), "#0000FF#0000FF#0000FF");
}

TEST_F(Pen, GoesOnAfterClearingOnlyIfItIsStillDown) {
    run({hide, down, at(100, 0), tick, redPen, block("clearPen"), tick, at(100, 100), tick, block("wait", {num(1)}), up,
         block("clearPen")})
        .wait(600);
    // The three ticks are over after 0.3 seconds and the long wait only after 1.3, so these pixels
    // are read before the second clearing and the child count after it.
    EXPECT_EQ(colorAt(50, 0), paper);
    EXPECT_EQ(colorAt(100, 50), "#FF0000");
    wait(1200);
    EXPECT_EQ(number("scene.stampsGroup.childCount"), 0);
}

TEST_F(Pen, AStampLooksAsTheObjectDid) {
    // Size 200 makes the square 200 wide, and turned by 45 degrees it reaches 141 from its centre
    // at (100, 100). So (100, 230) is inside and (190, 190), which an unturned square would cover,
    // is not.
    run({at(100, 100), block("setSize", {num(200)}), block("setRotate", {num(45)}), block("setColor", {num(90)}),
         block("setBrightness", {num(130)}), tick, block("stamp"), at(-200, -400)});
    // Read during the tick, while the object itself is still there; 200 milliseconds later it has
    // moved away and only the stamp can give this colour.
    const std::string look = colorAt(100, 230);
    EXPECT_NE(look, paper);
    wait(200);
    EXPECT_EQ(colorAt(100, 230), look);
    EXPECT_EQ(colorAt(190, 190), paper);
}

class Emitters : public Marks {
protected:
    Emitters() { hero.image("spark", plainPng(8, 8, Color::white())); }

    // Particles of size 20 that live for a second.
    static BlockRecord create(const char* type, bool absolute, const std::vector<double>& movement, const char* color,
                              const char* source = "GL_SRC_ALPHA", const char* destination = "GL_ONE_MINUS_SRC_ALPHA") {
        // Parameters are matched by position, so the order of these appends matters: 4 leading
        // ones, the movement (12 values for a linear emitter, 8 for a radial one), 10 shared
        // numbers, 4 colours and 2 blend factors.
        BlockRecord record = block(type, {text("a"), pick("images", 2), num(60), fn(absolute ? "true" : "false")});
        for (const double value : movement) record.params.push_back(num(value));
        for (const double value : {1, 0, 20, 0, 20, 0, 0, 0, 0, 0}) record.params.push_back(num(value));
        for (const char* hex : {color, "#000000", color, "#000000"}) record.params.push_back(text(hex));
        record.params.insert(record.params.end(), {pick("GL", source), pick("GL", destination)});
        return record;
    }
    static BlockRecord rising(const char* color, bool absolute = false) {
        return create("createLinearParticle", absolute, {0, 0, 0, 0, 0, 0, 0, 400, 0, 0, 0, 0}, color);
    }
};

TEST_F(Emitters, OfBothKindsShowWhereTheirParametersSay) {
    run({hide, rising("#0000FF"), rising("#FF0000"), block("setPositionParticle", {text("a"), num(90), num(80)}),
         block("editPositionXParticle", {text("a"), num(10)}), block("editPositionYParticle", {text("a"), num(20)})})
        .wait(1000);
    // The second emitter replaces the first, as both are called "a". It ends at (90 + 10, 80 +
    // 20), and particles of size 20 reach down to y = 90, which covers 95 but not 80.
    EXPECT_EQ(colorAt(100, 250), "#FF0000");
    EXPECT_EQ(colorAt(100, 95), "#FF0000");
    EXPECT_EQ(colorAt(100, 80), paper);
    EXPECT_EQ(colorAt(0, 50), paper) << "the emitter that was replaced";

    run({hide, create("createRadialParticle", false, {0, 0, 100, 0, 100, 0, 360, 0}, "no colour")}).wait(1000);
    // The particles sit on a circle of radius 100, on which (71, 71) lies too, and a text that is
    // no colour gives black.
    EXPECT_EQ(colorAt(71, 71) + colorAt(0, -100) + colorAt(0, 0), "#000000#000000" + paper);
}

TEST_F(Emitters, LeaveAbsoluteParticlesBehind) {
    for (const bool absolute : {true, false}) {
        run({hide, rising("#FF0000", absolute), block("wait", {num(1)}),
             block("editPositionXParticle", {text("a"), num(200)})})
            .wait(1100);
        // This is a tenth of a second after the move, too soon for particles from the new place to
        // have risen to y = 100.
        EXPECT_EQ(colorAt(absolute ? 0 : 200, 100), "#FF0000");
        EXPECT_EQ(colorAt(absolute ? 200 : 0, 100), paper);
    }
}

TEST_F(Emitters, BlendAsChosenAndGoWhenDeleted) {
    const std::vector<double> still(12);
    for (const BlockRecord& deletion : {block("deleteParticle", {text("a")}), block("deleteAllParticles")}) {
        run({create("createLinearParticle", false, still, "#FF0000", "GL_SRC_ALPHA", "GL_ONE"), tick, deletion})
            .frames(3);
        // The hero is not hidden here, so red added to its green gives yellow; once the emitter is
        // deleted the green is back.
        EXPECT_EQ(colorAt(0, 0), "#FFFF00");
        wait(200);
        EXPECT_EQ(colorAt(0, 0), "#00FF00");
    }
}

}  // namespace
}  // namespace brimlake
