/*
 * Draws small scenes in a real window and compares the screenshot with expected colours or with
 * the stage's own capture. Most tests build the tree with put and square, then expectColors draws
 * a frame and probes single points. The last tests count frames and switch to full screen, once
 * under a window manager with a window of their own.
 */
#include <gmock/gmock.h>

#include "desktop/windowTest.h"
#include "platform/desktop/stageWindow.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/render/painter.h"
#include "support/window/pictureMatch.h"

namespace brimlake {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

// Each call makes a new bitmap, so objects share a picture only where a test hands them the same
// one.
Picture plain(Color color) {
    return std::make_shared<Bitmap>(4, 4, Pixel::from(color));
}

// Paints a 40 by 40 square around its position, the same area as Rendering::square, but with blend
// factors of the test's choice.
class BlendedSquare : public DisplayObject {
public:
    BlendedSquare(Color color, Blend blend) : picture_(plain(color)), blend_(blend) {}

protected:
    void draw(Painter& painter, const Placement& at) const override {
        painter.picture(at, {-20, -20, 20, 20}, picture_, {.blend = blend_});
    }

private:
    Picture picture_;
    Blend blend_;
};

class Rendering : public WindowTest {
protected:
    // The position is the middle of the object: a Rect 100 wide at x 100 covers 50 to 150. The
    // probe points in the tests count on this.
    template <typename Object, typename... Arguments>
    Ref<Object> put(Point position, Arguments&&... arguments) {
        auto object = stage()->add<Object>(std::forward<Arguments>(arguments)...);
        object->setPosition(position);
        return object;
    }

    Ref<Image> square(Point position, Color color) {
        auto image = put<Image>(position, plain(color));
        image->setSize(40, 40);
        return image;
    }

    void expectColors(const std::vector<std::pair<Point, Color>>& expected) {
        drawFrame();
        const Bitmap shot = screenshot();
        for (const auto& [point, color] : expected) {
            const Pixel found = shot.at(static_cast<int>(point.x), static_cast<int>(point.y));
            // The small tolerance absorbs rounding, as half opacity has no exact value in eight
            // bits.
            EXPECT_LE(pixelDistance(found, Pixel::from(color)), 2)
                << "at " << point.x << ", " << point.y << ": " << testing::PrintToString(found);
        }
    }
};

TEST_F(Rendering, DrawsInOrderWithinClipsAndWithOpacity) {
    stage()->setBackground(Color::black());
    put<Rect>({100, 100}, 100, 100, red);
    square({140, 100}, green);
    put<Rect>({160, 100}, 20, 20, blue);
    // The container clips its huge child to x 50 to 149 and y 1075 to 1124, so the probes at 150,
    // 1125 and 1074 must show the background.
    put<Container>({100, 1100}, 100, 50)->add<Rect>(500, 500, green);
    // Half blue over the red rectangle beneath gives {0.5, 0, 0.5}.
    put<Rect>({100, 60}, 20, 20, blue)->setAlpha(0.5);
    // Drawn after the clipped container and outside it, so it shows only if the clip has been
    // lifted again.
    put<Rect>({300, 1100}, 20, 20, red);

    expectColors({{{100, 100}, red},
                  {{130, 100}, green},
                  {{155, 100}, blue},
                  {{100, 60}, {0.5, 0, 0.5}},
                  {{149, 1124}, green},
                  {{150, 1100}, Color::black()},
                  {{100, 1125}, Color::black()},
                  {{100, 1074}, Color::black()},
                  {{300, 1100}, red}});
}

TEST_F(Rendering, AppliesTintEffectsAndBlendFactors) {
    const Color ground{0.2, 0.4, 0.6};
    stage()->setBackground(ground);
    square({50, 50}, Color::white())->setTint({1, 0.5, 0});
    // Brightness is added to each channel: 0.2 becomes 0.6, 0.4 becomes 0.8, and 0.8 stops at 1.
    square({150, 50}, {0.2, 0.4, 0.8})->setBrightness(0.4);
    // Full desaturation leaves only the luminance, in which pure green weighs 0.587.
    square({250, 50}, green)->setDesaturation(1);
    // Brightening must not make a fully transparent picture visible, so the ground is expected
    // here.
    square({350, 50}, Color::clear())->setBrightness(1);
    // Both factors are one, so the colours add up: 0.2 + 0.4, 0.4 + 0.4 and 0.6 + 0 give {0.6,
    // 0.8, 0.6}.
    put<BlendedSquare>({450, 50}, Color{0.4, 0.4, 0}, Blend{BlendFactor::one, BlendFactor::one});
    // Source times destination and nothing else: 0.5 × 0.2, 0.5 × 0.4 and 1 × 0.6 give {0.1, 0.2,
    // 0.6}.
    put<BlendedSquare>({550, 50}, Color{0.5, 0.5, 1}, Blend{BlendFactor::destinationColor, BlendFactor::zero});

    expectColors({{{50, 50}, {1, 0.5, 0}},
                  {{150, 50}, {0.6, 0.8, 1}},
                  {{250, 50}, {0.587, 0.587, 0.587}},
                  {{350, 50}, ground},
                  {{450, 50}, {0.6, 0.8, 0.6}},
                  {{550, 50}, {0.1, 0.2, 0.6}}});
}

// Colour sampling and saved pictures come from the rasteriser, so they are true only while the two agree.
TEST_F(Rendering, AgreesWithTheRasteriser) {
    put<Rect>({200, 150}, 300, 200)->setGradient(red, blue, GradientDirection::right);
    put<RoundedRect>({500, 200}, 200, 120, 30, green.withAlpha(0.6))->setOutline(8, Color::white());
    put<Circle>({250, 300}, 90, red)->setScale(1.5, 0.7);
    put<Line>({0, 400}, std::vector<Point>{{20, 20}, {300, 90}, {310, 10}, {700, 50}}, 12, blue);
    put<Text>({360, 550}, "Привет, world ◢", TextStyle{.size = 60})->setRotation(10);
    const auto smooth = put<Image>({200, 800}, resourceFile("sprites/sprite_1.png"));
    smooth->setRotation(30);
    smooth->setDesaturation(0.5);
    put<Image>({500, 1000}, smooth->picture(), false)->setScale(2);

    drawFrame();
    const Bitmap expected = stage()->capture(*stage(), {0, 0, 720, 1280}, stage()->background());
    // Edges may be smoothed a little differently, so a few pixels can stray: 0.0005 of 720 by 1280
    // is about 460.
    EXPECT_LT(differingShare(screenshot(), expected, 4), 0.0005);
}

TEST_F(Rendering, DrawsABatchBeyondSixteenBitIndices) {
    const Picture picture = plain(red);
    // At four corners each, 20000 images need 80000 vertices, more than the 65536 that a
    // sixteen-bit index can tell apart.
    for (int i = 0; i < 20000; ++i) put<Image>({10, 10}, picture);
    put<Image>({100, 100}, picture);
    // The last of one picture is on top, even a whole draw call after the first.
    const Color darkRed{0.5, 0, 0};
    put<Image>({10, 10}, picture)->setTint(darkRed);
    expectColors({{{10, 10}, darkRed}, {{100, 100}, red}});
}

// Opaque batches may be drawn out of order, so every kind of neighbour must still stack as the tree says.
TEST_F(Rendering, StacksOpaqueAndSeeThroughAsTheTreeDoes) {
    stage()->setBackground(Color::black());
    // Shared by all the green squares, so that a tinted middle one can fall into one batch with
    // its right neighbour.
    const Picture greenPicture = plain(green);
    const Color darkGreen{0, 0.5, 0};
    const auto greenSquare = [&](Point at) {
        auto image = put<Image>(at, greenPicture);
        image->setSize(40, 40);
        return image;
    };
    // Three squares overlapping by half, the middle one of each kind.
    const auto row = [&](double y, const std::function<void(Point)>& middle) {
        // The squares cover x 80 to 120, 100 to 140 and 120 to 160. A probe at 85 sees the first
        // alone, 105 the middle over the first, and 125 the last over the middle.
        square({100, y}, red);
        middle({120, y});
        greenSquare({140, y});
    };
    row(100, [&](Point at) { square(at, blue); });
    row(200, [&](Point at) { square(at, blue)->setAlpha(0.5); });
    row(300, [&](Point at) { put<Rect>(at, 40, 40, blue); });
    row(400, [&](Point at) { greenSquare(at)->setTint(darkGreen); });  // in one batch with the next
    // Adding blue to the red beneath gives {1, 0, 1}; drawn before the red square, it would be
    // covered.
    row(500, [&](Point at) { put<BlendedSquare>(at, Color{0, 0, 1}, Blend{BlendFactor::one, BlendFactor::one}); });

    expectColors({{{85, 100}, red},
                  {{105, 100}, blue},
                  {{125, 100}, green},
                  {{155, 100}, green},
                  {{105, 200}, {0.5, 0, 0.5}},
                  {{125, 200}, green},
                  {{105, 300}, blue},
                  {{125, 300}, green},
                  {{105, 400}, darkGreen},
                  {{125, 400}, green},
                  {{105, 500}, {1, 0, 1}},
                  {{125, 500}, green}});
}

TEST_F(Rendering, ShowsANewPictureInPlaceOfADeadOne) {
    const auto image = square({50, 50}, red);
    for (const Color color : {green, blue, red}) {
        // Letting go of the old picture first allows its memory to be reused for the next one, so
        // a texture remembered by address alone would show the old colour.
        image->setPicture(nullptr);
        image->setPicture(Picture(new Bitmap(4, 4, Pixel::from(color))));
        expectColors({{{50, 50}, color}});
    }
}

TEST_F(Rendering, DrawsOnlyWhatChanged) {
    const auto box = put<Rect>({50, 50}, 10, 10);
    drawFrame();
    // Gives frames still under way time to finish, so that the count taken next is a steady
    // baseline.
    run(200);
    const long settled = drawnFrames();
    run(200);
    EXPECT_EQ(drawnFrames(), settled);
    box->setX(60);
    // The count must also rise again after a change, or a window that never draws would pass.
    runUntil([&] { return drawnFrames() > settled; });
}

TEST_F(Rendering, LetterboxesAFullScreenLandscapeStageAndComesBack) {
    // The whole geometry is kept, so the window must return to its place as well as its size.
    const QRect opening = desktop.window().geometry();
    stage()->setBackground(green);
    stage()->lockOrientation(Orientation::landscape);
    desktop.setFullScreen(true);
    runUntil([&] { return desktop.window().size() == QSize(VirtualDisplay::width, VirtualDisplay::height); });
    // The landscape stage fills the width and takes the 720 rows from 300 to 1019, with black bars
    // above and below.
    expectColors(
        {{{640, 299}, Color::black()}, {{0, 300}, green}, {{1279, 1019}, green}, {{640, 1020}, Color::black()}});

    desktop.setFullScreen(false);
    runUntil([&] { return desktop.window().geometry() == opening; });
}

TEST(UnderAWindowManager, FullScreenHasNoTitleBarAndTheWindowComesBack) {
    const ScratchFolder home;
    const ChildProcess manager({"openbox", "--sm-disable"}, {{"HOME", home.path()}}, Complaints::dropped);
    // It announces itself before it serves requests, so ask until one has been carried out.
    waitFor("the window manager", [] {
        ownDisplay().xdotool({"set_num_desktops", "7"});
        return ownDisplay().xdotool({"get_num_desktops"}) == std::vector<std::string>{"7"};
    });
    // Created after the manager answers, so that the window is managed from the start, and
    // destroyed before it, as locals go in reverse order.
    RealWindow real;
    const QWidget& window = real.desktop.window();
    stage()->setBackground(green);
    real.runUntil([&] { return window.isActiveWindow(); });
    const QSize opening = window.size();
    // A single pixel at the top edge is enough: it shows the stage's green only when no title bar
    // or desktop lies there.
    const auto topIsStage = [] { return ownDisplay().screenshot({640, 0, 641, 1}).at(0, 0) == Pixel::from(green); };

    real.desktop.setFullScreen(true);
    real.runUntil(topIsStage);
    real.desktop.setFullScreen(false);
    // Both are awaited together, since the title bar and the old size need not return at the same
    // moment.
    real.runUntil([&] { return !topIsStage() && window.size() == opening; });
}

}  // namespace
}  // namespace brimlake
