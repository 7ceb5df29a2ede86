/*
 * Runs block scripts that change costumes, colours, backgrounds and the camera, then checks the
 * result in Lua state, in colours sampled from the stage or in an object's place on it. The tables
 * of scripts start a game per case, so a costume or effect does not carry into the next one. What
 * is added to the project itself does stay, which is why the background test empties its owner's
 * script again.
 */
#include <gmock/gmock.h>

#include "support/gameTest.h"

namespace brimlake {
namespace {

class Looks : public GameTest {
protected:
    static Color colorAt(double x, double y) { return stage()->sampleColor(gamePoint(x, y)); }
};

TEST_F(Looks, CostumeNumbersWrapAndTheSizeFollowsThePicture) {
    hero.image("two", 20, 10).image("three", 30, 10).image("broken", "no picture");
    // Four costumes, 100, 20, 30 and unreadable. Numbers wrap: 6 gives (6 - 1) mod 4 + 1 = 2, and
    // -1 gives 3. At 200 percent costume 2 is 40 wide. An unknown name, or 0, which wraps to the
    // broken fourth, leaves costume 1 showing.
    const std::pair<Script, const char*> cases[] = {
        {{block("setImageToId", {num(6)})}, "2 40"},
        {{block("setImageToId", {num(-1)})}, "3 60"},
        {{block("setImageToId", {num(1.5)}), block("nextImage")}, "2 40"},
        {{block("setImageToName", {pick("images", 3)}), block("previousImage")}, "2 40"},
        {{block("setImageToName", {pick("images", 9)}), block("editSize", {num(-150)})}, "1 50"},
        {{block("setImageToId", {num(0)})}, "1 200"},
    };
    for (auto [blocks, state] : cases) {
        blocks.insert(blocks.begin(), block("setSize", {num(200)}));
        run(blocks);
        EXPECT_EQ(lua("hero.numberImage .. ' ' .. hero.width"), state);
    }
}

TEST_F(Looks, ColourEffectsShowOnScreenAndOutlastACostumeChange) {
    hero.image("grey", plainPng(50, 50, {0.5, 0.5, 0.5}));
    // Values are held in range before the next change. Brightness 250 stops at 200, so -75 leaves
    // 125, a quarter above the neutral 100: 0.5 becomes 0.75. `setAlpha` counts transparency: -20
    // stops at 0, and 50 more blends the grey half with white. The background block's second
    // number, 51, shows as blue 0.2. An anchor of -10 percent starts the picture 5 to the right of
    // the sampled point.
    const std::pair<Script, Color> cases[] = {
        {{block("setColor", {num(120)}), block("editColor", {num(30)})}, {0.5, 0.155, 0.414}},
        {{block("setBrightness", {num(250)}), block("editBrightness", {num(-75)})}, {0.75, 0.75, 0.75}},
        {{block("editBrightness", {num(-300)})}, Color::black()},
        {{block("setAlpha", {num(-20)}), block("editAlpha", {num(50)})}, {0.75, 0.75, 0.75}},
        {{block("hide"), block("setBackgroundColor", {num(255), num(51), num(0)})}, {1, 0, 0.2}},
        {{block("setAnchor", {num(-10), num(50)}), block("setBackgroundColorHex", {text("#00FF00")})}, {0, 1, 0}},
    };
    for (auto [blocks, expected] : cases) {
        blocks.push_back(block("nextImage"));
        run(blocks);
        const Color color = colorAt(0, 0);
        EXPECT_THAT((std::vector{color.red, color.green, color.blue}),
                    testing::Pointwise(testing::FloatNear(0.01f), {expected.red, expected.green, expected.blue}))
            << blocks[0].type;
    }
}

TEST_F(Looks, HexColoursReachTheGameAsExactSteps) {
    run({});
    // `utils.hexToRgb` answers four parts from 0 to 1 and gives opaque black for lower-case
    // digits. `hex2rgb` drops the '#' and reads pairs, so 'ff#8' is ff, 8 and nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"utils.hexToRgb('#FF8000')[2] == 128 / 255 and utils.hexToRgb('#0102FD')[3] == 253 / 255", "true"},
        {"table.concat(utils.hexToRgb('#00FF00'), ' ')", "0 1 0 1"},
        {"table.concat(utils.hexToRgb('#ff8000'), ' ')", "0 0 0 1"},
        {"string.format('%s %s %s', hex2rgb('#FF8000'))", "255 128 0"},
        {"string.format('%s %s %s', hex2rgb('ff#8'))", "255 8 nil"},
        {"string.format('%s %s %s', hex2rgb('0G1234567'))", "nil 18 52"},
        {"(function() hero.brightness = 0.3 return hero.brightness == 0.3 end)()", "true"},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(lua(expression), expected) << expression;
}

TEST_F(Looks, ChoosingABackgroundFromAnyObjectRaisesItsEvent) {
    ObjectBuilder background = project.background();
    background.image("day").image("night");
    ObjectBuilder bare = project.object("Without images");
    hero.script({block("changeBackground", {pick("backgrounds", 3)}), addTo(1),
                 block("changeBackground", {pick("backgrounds", 2)}), addTo(2)});
    // Picture ids run through the whole project: the hero's is 1, so the background's costumes 1
    // and 2 have ids 2 and 3. Number 3 wraps to costume 1 and raises its event although it already
    // shows; `nextImage` raises none.
    const std::tuple<ObjectBuilder*, BlockRecord, const char*> cases[] = {
        {&bare, block("setImageBackgroundToName", {pick("backgrounds", 3)}), "2 10"},
        {&bare, block("setImageBackgroundToId", {num(3)}), "1 01"},
        {&background, block("setImageToId", {num(2)}), "2 10"},
        {&background, block("nextImage"), "2 00"},
    };
    for (const auto& [owner, change, state] : cases) {
        owner->script({block("start"), change});
        play().frames(3);
        EXPECT_EQ(lua("scene.background.numberImage .. ' ' .. var_1 .. var_2"), state) << change.type;
        owner->script({});
    }
}

TEST_F(Looks, TheCameraKeepsTheObjectInsideItsFreeZone) {
    project.object("Panel").image("panel").script({block("start"), block("removeObjectCamera")});
    play({block("start"), block("focusCameraToObject", {num(50), num(0)}), block("touchScreen"),
          block("removeFocusCameraToObject")})
        .frames(1);
    const auto seenAt = [this](double x, double y) {
        displayObject()->setPosition(x, -y);
        frames(1);
        return displayObject()->localToStage({});
    };
    // The free zone is 50 percent of the half width of 360, so 180 to either side, and nothing
    // vertically. At x = 500 the camera moves by 320; at 400 the object is inside again, at 400 -
    // 320 = 80. Once the focus is removed, the 320 stays: 900 shows at 580.
    EXPECT_EQ(seenAt(100, 70), gamePoint(100, 0));
    EXPECT_EQ(seenAt(500, 0), gamePoint(180, 0));
    EXPECT_EQ(seenAt(400, 0), gamePoint(80, 0));
    EXPECT_EQ(displayObject("objects.object_3")->localToStage({}), gamePoint(0, 0));
    tap(gamePoint(300, 300));
    EXPECT_EQ(seenAt(900, 0), gamePoint(580, 0));
}

TEST_F(Looks, TheCameraStaysWhereItIsWhileItsFreeZoneIsNoNumber) {
    for (const char* zone : {"0 / 0", "'wide'"}) {
        run({block("runLua", {text(std::string("var_1 = ") + zone)}),
             block("focusCameraToObject", {globalVariable(1), num(0)})});
        // With a working focus the vertical zone of 0 would bring the object to y = 0, so seeing
        // it at 70 shows that the camera did not move.
        displayObject()->setPosition(100, -70);
        frames(1);
        EXPECT_EQ(displayObject()->localToStage({}), gamePoint(100, 70)) << zone;
    }
}

}  // namespace
}  // namespace brimlake
