// A game's text field in the real window, played as a person would.
#include <fmt/format.h>

#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "brimlake/modules/projectPaths.h"
#include "desktop/windowTest.h"
#include "platform/storage/disk.h"
#include "support/projectBuilder.h"
#include "support/window/pictureMatch.h"

namespace brimlake {
namespace {

class GameTextField : public WindowTest {
protected:
    ~GameTextField() override {
        if (!GameRun::current()) return;
        GameRun::current()->shownScenePath.clear();
        engine().dispatch([] { GameRun::current()->end({GameOutcome::Kind::leftByBack}); });
        runUntil([] { return !GameRun::current(); });
    }

    static std::string answer(const std::string& expression) {
        std::string value;
        GameRun::current()->lua().library("_G").function("answerTest", [&](std::string given) { value = given; });
        GameRun::current()->lua().run("answerTest(" + expression + ")", "test");
        return value;
    }

    static void startGame() {
        engine().dispatch([] { scene_run_game([] {}); });
    }

    // The colour that the game finds at a point of the stage.
    static Pixel colorAt(Point point) {
        const std::string hex = answer(fmt::format("display.colorAt({}, {})", point.x, point.y));
        return Pixel::from(Color::hex(std::stoul(hex.substr(1), nullptr, 16)));
    }

    ProjectBuilder project;
};

// The field moves after it is made, and sits still on a stage where the game goes on drawing.
TEST_F(GameTextField, TypingIntoAFieldReachesItsVariable) {
    const Formula name = text("name");
    project.variable(1, "typed");
    project.object("Form").script({
        block("start"),
        block("createTextField", {name, pick("onOrOff", "off"), num(300), num(60), pick("globalVariable", 1)}),
        block("setPositionTextField", {name, num(0), num(300)}),
        block("placeholderTextField", {name, text("Your name")}),
    });
    startGame();
    runUntil([] {
        return GameRun::current() &&
               answer("tostring(require('script.scenes').Scenes.select.textFields.name ~= nil)") == "true";
    });
    drawFrame();

    // The design area's centre is the stage's, and the game's y points up.
    click({360, 640 - 300});
    display.type("12");
    runUntil([] { return answer("type(var_1) .. ' ' .. tostring(var_1)") == "string 12"; });
    display.pressKey("BackSpace");
    runUntil([] { return answer("tostring(var_1)") == "1"; });
}

// Smoke covers the screen 150 times over, and a field and the score lie above it: the picture leaves out the middle
// of the smoke, and the window, a colour sample and the saved picture show the field and the score over the rest.
TEST_F(GameTextField, AFieldAndTheScoreShowOverAStormOfSmokeAndTheFieldTakesPresses) {
    const Formula name = text("name");
    project.variable(1, "typed");
    project.variable(2, "score");
    project.object("Smoke").script({
        block("start"),
        block("runLua", {text("local under = require('script.scenes').Scenes.select.cameraGroup "
                              "display.rect(under, 720, 1280, {0.1, 0.3, 0.6, 1}) "
                              "for _ = 1, 150 do display.rect(under, 720, 1280, {1, 1, 1, 0.02}) end")}),
        block("createTextField", {name, pick("onOrOff", "off"), num(400), num(80), pick("globalVariable", 1)}),
        block("setPositionTextField", {name, num(0), num(300)}),
        block("valueTextField", {name, text("typed")}),
        block("setVariable", {pick("globalVariable", 2), num(12345)}),
        block("showVariable2",
              {pick("globalVariable", 2), num(0), num(-300), num(400), text("#FF0000"), pick("alignText", "center")}),
    });
    startGame();
    runUntil([] { return GameRun::current() && answer("tostring(var_2)") == "12345"; });
    drawFrame();
    const Bitmap window = screenshot();

    const Transform toWindow = stage()->letterbox({double(window.width()), double(window.height())});
    const auto shown = [&](Point onStage) {
        const Point pixel = toWindow.map(onStage);
        return window.at(int(pixel.x), int(pixel.y));
    };
    // A point well within a stroke of the score, which lies 300 units below the centre.
    const auto isRed = [](Pixel pixel) { return pixel.red > 240 && pixel.green < 20 && pixel.blue < 20; };
    Point glyph;
    for (double y = 900; y < 980 && glyph == Point{}; ++y) {
        for (double x = 200; x < 520 && glyph == Point{}; ++x) {
            const auto isWithin = [&](Point around) {
                return isRed(shown(around + Point{-3, -3})) && isRed(shown(around + Point{3, 3})) &&
                       isRed(shown(around + Point{-3, 3})) && isRed(shown(around + Point{3, -3}));
            };
            if (isWithin({x, y})) glyph = {x, y};
        }
    }
    ASSERT_NE(glyph, Point{}) << "the score shows";
    const Point smoke{100, 100}, ground{540, 340};
    EXPECT_EQ(shown(ground), Pixel::from(Color::white())) << "the field shows";
    for (const Point point : {smoke, ground, glyph}) {
        EXPECT_LE(pixelDistance(colorAt(point), shown(point)), 2) << point.x << ", " << point.y;
    }

    click(ground);
    display.type("!");
    runUntil([] { return answer("tostring(var_1)") == "typed!"; });

    engine().dispatch([] { GameRun::current()->end({GameOutcome::Kind::leftByBack}); });
    runUntil([] { return !GameRun::current(); });
    const Picture saved =
        decodePicture(disk::readWhole(absolutePath(documentFile(funsP::iconFile(project.firstScene.folder)))));
    ASSERT_TRUE(saved);
    for (const Point point : {smoke, ground, glyph}) {
        EXPECT_LE(pixelDistance(saved->at(int(point.x), int(point.y)), shown(point)), 2) << point.x << ", " << point.y;
    }
}

// A field in the middle of a pile of fields, each of which covers most of the screen, is left out of the picture
// whole, and takes no presses either.
TEST_F(GameTextField, AFieldLeftOutOfAPileTakesNoPresses) {
    const auto bigFields = [](int count) {
        return block("runLua", {text(fmt::format("local under = require('script.scenes').Scenes.select.cameraGroup "
                                                 "for _ = 1, {} do "
                                                 "local field = views.textField(under, 720, 1000) "
                                                 "field:setBackground(true) field.y = 140 end",
                                                 count))});
    };
    const Formula name = text("name");
    project.variable(1, "typed");
    project.variable(2, "made");
    project.object("Form").script({
        block("start"),
        block("runLua", {text("display.rect(require('script.scenes').Scenes.select.cameraGroup, 720, 1280, "
                              "{0.1, 0.3, 0.6, 1})")}),
        bigFields(25),
        block("createTextField", {name, pick("onOrOff", "off"), num(400), num(80), pick("globalVariable", 1)}),
        block("setPositionTextField", {name, num(0), num(500)}),
        block("valueTextField", {name, text("left out")}),
        bigFields(70),
        block("setVariable", {pick("globalVariable", 2), num(1)}),
    });
    startGame();
    runUntil([] { return GameRun::current() && answer("tostring(var_2)") == "1"; });
    for (int frame = 0; frame < 3; ++frame) drawFrame();

    const Point field{540, 140};
    const Bitmap window = screenshot();
    const Point pixel = stage()->letterbox({double(window.width()), double(window.height())}).map(field);
    EXPECT_NE(window.at(int(pixel.x), int(pixel.y)), Pixel::from(Color::white())) << "it is left out";
    const std::string typed = answer("tostring(var_1)");
    click(field);
    display.type("!");
    run(500);
    EXPECT_EQ(answer("tostring(var_1)"), typed) << "it takes presses";
}

// A field put back into the camera lies on top of the others, and a press where they overlap goes to it.
TEST_F(GameTextField, ThePressGoesToTheFieldOnTop) {
    Script script{block("start")};
    for (const int field : {1, 2}) {
        const Formula name = num(field);
        project.variable(field, "typed");
        script.push_back(
            block("createTextField", {name, pick("onOrOff", "off"), num(300), num(60), pick("globalVariable", field)}));
        script.push_back(block("setPositionTextField", {name, num(0), num(300 - 40 * field)}));
    }
    script.push_back(block("insertCameraTextField", {num(1)}));
    project.object("Form").script(script);
    engine().dispatch([] { scene_run_game([] {}); });
    runUntil([] {
        return GameRun::current() &&
               answer("tostring(require('script.scenes').Scenes.select.textFields[1] ~= nil)") == "true";
    });
    drawFrame();

    // The fields overlap between 230 and 250 up from the centre.
    click({360, 640 - 240});
    display.type("7");
    runUntil([] { return answer("tostring(var_1) .. ' ' .. tostring(var_2)") == "7 0"; });
}

}  // namespace
}  // namespace brimlake
