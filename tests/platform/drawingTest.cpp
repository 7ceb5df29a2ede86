/*
 * Checks what the stage draws, from colours and clipping to batching and text, mostly by sampling
 * single points. Tests add display objects to the stage and then look at it through sampleColor,
 * capture or the DrawList of a frame. Positions are in layout units on a stage of 720 by 1280, and
 * objects are centred on their position unless an anchor says otherwise. The last tests compare
 * the application's own glyph copying with the toolkit's drawing pixel by pixel, one of them in a
 * second process with other font settings.
 */
#include <fmt/format.h>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextLayout>
#include <fstream>

#include "engineTest.h"
#include "platform/core/error.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/render/glyphs.h"
#include "platform/render/painter.h"
#include "platform/render/rasterizer.h"
#include "platform/render/textLayout.h"
#include "support/appTest.h"

namespace brimlake {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

// Allows a difference of 0.02 per channel, about 5 steps of 255, for rounding in 8-bit blending.
// Opacity is not compared.
MATCHER_P(Looks, color, "") {
    const auto near = [](float a, float b) { return std::abs(a - b) < 0.02; };
    *result_listener << "is " << arg.red << " " << arg.green << " " << arg.blue;
    return near(arg.red, color.red) && near(arg.green, color.green) && near(arg.blue, color.blue);
}

class Drawing : public EngineTest {
protected:
    static Color at(double x, double y) { return stage()->sampleColor({x, y}); }

    // The square is centred on (50, 50) and so covers 45 to 55 both ways, which puts the point
    // (50, 50) well inside.
    static Ref<Image> addPicture(Color color) {
        const auto image = stage()->add<Image>(std::make_shared<Bitmap>(10, 10, Pixel::from(color)));
        image->setPosition(50, 50);
        return image;
    }

    static void store(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so the file is complete and closed when the statement ends.
        std::ofstream(absolutePath(documentFile(name)), std::ios::binary) << bytes;
    }
};

TEST_F(Drawing, LaterObjectsCoverEarlierOnesAndOpacityMultiplies) {
    const auto lower = addRect(*stage(), {0, 0, 100, 100}, red);
    const auto group = stage()->add<Group>();
    addRect(*group, {0, 0, 100, 100}, blue)->setAlpha(0.5);
    // Opacities multiply down the tree: 0.5 × 0.5 = 0.25 of blue over 0.75 of red.
    group->setAlpha(0.5);
    // On the diagonal, where a quad's two triangles meet and must not both paint.
    EXPECT_THAT(at(50, 50), Looks(Color{0.75, 0, 0.25}));
    lower->toFront();
    EXPECT_THAT(at(50, 50), Looks(red));
    lower->remove();
    // With the red gone the same quarter of blue lies on the black ground.
    EXPECT_THAT(at(50, 50), Looks(Color{0, 0, 0.25}));
}

TEST_F(Drawing, NestedContainersClip) {
    const auto outer = stage()->add<Container>(100, 100);
    outer->setPosition(100, 100);
    const auto inner = outer->add<Container>(100, 100);
    // Outer covers 50 to 150 both ways, and inner covers 100 to 200 across and 50 to 150 down.
    // Only the overlap, 100 to 150 across, may show the much larger rectangle.
    inner->setX(50);
    inner->add<Rect>(1000, 1000, green);
    EXPECT_THAT(at(125, 100), Looks(green));
    // The first point is inside outer only, the second inside inner only, and the third above
    // both, so each container's clipping is tested.
    for (const Point outside : {Point{95, 100}, {155, 100}, {125, 45}})
        EXPECT_THAT(at(outside.x, outside.y), Looks(Color::black()));
}

TEST_F(Drawing, ShapesFollowAnchorTurnAndOutline) {
    const auto needle = stage()->add<Rect>(100, 10, red);
    // Turning happens about the anchor, here the middle of the left edge, so that end stays at
    // (200, 200).
    needle->setAnchor(0, 0.5);
    needle->setPosition(200, 200);
    needle->setRotation(45);
    const auto ring = stage()->add<Circle>(50, Color::clear());
    ring->setOutline(6, green);
    ring->setPosition(500, 500);
    stage()->add<Line>(std::vector<Point>{{0, 700}, {100, 700}, {100, 800}}, 8, blue);

    // The needle points down to the right, as y grows downwards, and has left its unturned place
    // at (260, 200). The point (546, 546) is in the ring's bounding box but 65 from its centre.
    // (50, 750) lies where a closing side of the line would run, so the line must be neither
    // closed nor filled.
    const std::pair<Point, Color> cases[] = {{{260, 260}, red},
                                             {{260, 200}, Color::black()},
                                             {{549, 500}, green},
                                             {{500, 500}, Color::black()},
                                             {{546, 546}, Color::black()},
                                             {{101, 750}, blue},
                                             {{50, 750}, Color::black()}};
    for (const auto& [point, color] : cases)
        EXPECT_THAT(at(point.x, point.y), Looks(color)) << point.x << " " << point.y;
}

TEST_F(Drawing, PicturesTakeTintAndEffects) {
    const auto image = addPicture({1, 0.5, 0});
    image->setTint({0.5, 1, 1});
    // Tint multiplies per channel: 1 × 0.5, 0.5 × 1 and 0 × 1.
    EXPECT_THAT(at(50, 50), Looks(Color{0.5, 0.5, 0}));
    image->setTint(Color::white());
    image->setBrightness(0.25);
    // Brightness is added to each channel, and red stops at 1.
    EXPECT_THAT(at(50, 50), Looks(Color{1, 0.75, 0.25}));
    image->setBrightness(0);
    image->setDesaturation(1);
    // The grey weighs the channels as the eye does, with green counting most; a plain average
    // would give 0.5.
    EXPECT_THAT(at(50, 50), Looks(Color{0.59, 0.59, 0.59}));
}

TEST_F(Drawing, AStretchedFrameShowsNothingOfItsNeighbour) {
    const auto sheet = std::make_shared<Bitmap>(2, 1, Pixel::from(red));
    sheet->at(1, 0) = Pixel::from(green);
    const auto image = stage()->add<Image>(sheet, true);
    // The frame is the right one of two pixels. Stretched to 200 units, smoothing at its left edge
    // would mix in the red neighbour unless it is kept to the frame.
    image->setFrame({1, 0, 2, 1});
    image->setSize(200, 200);
    image->setAnchor(0, 0);
    EXPECT_THAT(at(1, 100), Looks(green));
}

TEST_F(Drawing, ACaptureShowsOneGroupAndSurvivesPng) {
    const auto group = stage()->add<Group>();
    addRect(*group, {10, 10, 20, 20}, red);
    addRect(*stage(), {0, 0, 100, 100}, blue);
    // The area is 40 by 30 and starts at (5, 5), so the pixel (10, 10) is the stage's (15, 15),
    // inside the red rectangle.
    const Picture saved = decodePicture(encodePng(stage()->capture(*group, {5, 5, 45, 35}, Color::white())));
    ASSERT_EQ(saved->width(), 40);
    EXPECT_THAT(saved->at(10, 10).color(), Looks(red));
    // This is the stage's (35, 15). The blue rectangle covers it but is not in the captured group,
    // so the background shows.
    EXPECT_THAT(saved->at(30, 10).color(), Looks(Color::white()));
}

TEST_F(Drawing, APictureFileIsDecodedOnceAndAgainWhenRewritten) {
    // The content decides how a file is read, not its extension: this is a PNG under a sound's
    // name.
    store("a.mp3", plainPng(4, 4, red));
    const Picture first = loadPicture(documentFile("a.mp3"));
    // Compares pointers: the second load must return the same bitmap and not an equal one.
    EXPECT_EQ(loadPicture(documentFile("a.mp3")), first);
    store("a.mp3", plainPng(64, 4, green));
    EXPECT_EQ(loadPicture(documentFile("a.mp3"))->width(), 64);

    store("broken.png", "\x89PNG and then nonsense");
    // The last path would reach a good picture, but it climbs out of the folder and is refused for
    // that.
    for (const char* name : {"broken.png", "missing.png", "../documents/a.mp3"}) {
        EXPECT_THROW(Image{documentFile(name)}, Error) << name;
    }
}

TEST_F(Drawing, AFrameSkipsWhatIsOffScreenAndIsNotRedrawnUnchanged) {
    const auto image = addPicture(red);
    stage()->add<Image>(image->picture())->setPosition(-100, 0);
    // A position that is not a finite number must drop the picture and not pass into the corners
    // of a quad.
    stage()->add<Image>(image->picture())->setPosition(NAN, INFINITY);
    stage()->add<Image>(image->picture())->setRotation(30);
    DrawList list{.width = 360, .height = 640};
    stage()->drawFrame(list);
    // The first picture and the turned one at the origin remain. They share a bitmap, so one batch
    // is enough.
    EXPECT_EQ(list.quads.size(), 2);
    EXPECT_EQ(list.batches.size(), 1);

    // Setting the value it already has must not count as a change, or a still scene would be
    // redrawn with each frame.
    image->setX(image->x());
    frames(3);
    EXPECT_FALSE(displayChanged);
    image->translate(1, 0);
    EXPECT_TRUE(displayChanged);
}

TEST_F(Drawing, OddPlacementsKeepAPictureWithinItsPixels) {
    constexpr int crowd = 300;
    std::vector<Point> zigzag;
    // 300 points that swing between 100 and 150 across while moving down by 1, so a wide pen
    // crosses its own path many times.
    for (int i = 0; i < crowd; ++i) zigzag.push_back({100.0 + i % 2 * 50, 100.0 + i});
    using Place = void (*)(DisplayObject&, double);
    const std::pair<const char*, Place> placements[] = {
        {"x", [](DisplayObject& object, double odd) { object.setX(odd); }},
        {"y", [](DisplayObject& object, double odd) { object.setY(odd); }},
        {"width", [](DisplayObject& object, double odd) { object.setWidth(odd); }},
        {"height", [](DisplayObject& object, double odd) { object.setHeight(odd); }},
        {"scale", [](DisplayObject& object, double odd) { object.setScale(odd); }},
        {"x scale", [](DisplayObject& object, double odd) { object.setScale(odd, 1); }},
        {"rotation", [](DisplayObject& object, double odd) { object.setRotation(odd); }},
    };
    // 1e5 is the largest of them that still places a corner, 1e6 pixels away.
    for (const double odd : {1e5, 1e9, -1e308, double(NAN), double(INFINITY)}) {
        for (const auto& [name, place] : placements) {
            const auto group = stage()->add<Group>();
            for (int i = 0; i < crowd; ++i) place(*addRect(*group, {100, 100, 110, 110}, red), odd);
            place(*group->add<Line>(zigzag, 4, blue), odd);
            group->add<Line>(zigzag, odd, green);  // a pen as wide as that
            DrawList list{.width = 720, .height = 1280};
            stage()->drawFrame(list);
            // Blown up, the 300 rectangles and the lines could each cover the whole window. The
            // bound depends on Pile's limit and not on the crowd, which caps the work per pixel.
            EXPECT_LE(layersOf(list), 2 * Pile::mostLayersKept + 1) << name << " " << odd;
            EXPECT_EQ(stage()->capture(*stage(), {96, 96, 160, 160}, Color::black()).width(), 64);
            // Each case starts on an empty stage, so the layers of one do not count towards the
            // next.
            group->remove();
        }
    }
}

// A real scene may pile up many layers, such as thousands of clones: the window draws them all.
TEST_F(Drawing, APileOfScreenSizedPiecesIsDrawnWholeInTheWindow) {
    constexpr std::size_t pile = 40;
    // At half opacity what lies beneath still shows through, so no piece can be skipped as hidden.
    for (std::size_t i = 0; i < pile; ++i) addRect(*stage(), {0, 0, 720, 1280}, blue)->setAlpha(0.5);
    DrawList list{.width = 720, .height = 1280};
    stage()->drawFrame(list);
    EXPECT_EQ(list.quads.size(), pile);
}

// A storm of smoke covers the stage again and again, and loses its middle: the same middle in the window at any size,
// in a colour sample and in a saved picture. All keep the ground, a sprite among the storm and the score above it.
TEST_F(Drawing, EveryTargetLeavesOutTheSameMiddleOfAPile) {
    const auto smoke = [] {
        // One storm leaves 0.97 to the power of 75, about 0.10, of what is under it; two leave
        // about 0.01.
        for (int i = 0; i < 75; ++i) addRect(*stage(), {0, 0, 720, 1280}, Color::black().withAlpha(0.03));
    };
    addRect(*stage(), {0, 0, 720, 1280}, Color::white());
    smoke();
    addRect(*stage(), {100, 100, 140, 140}, green);
    smoke();
    addRect(*stage(), {200, 100, 240, 140}, red);

    const Point ground{50, 50}, sprite{120, 120}, score{220, 120};
    EXPECT_THAT(at(score.x, score.y), Looks(red));
    // The sprite has only the second storm over it, and must still stand out from the ground that
    // lies under both.
    EXPECT_GT(at(sprite.x, sprite.y).green, at(ground.x, ground.y).green + 0.05);
    // The full pile would leave about 0.01 of the white ground, so a value above 0.1 proves that
    // layers were left out.
    EXPECT_GT(at(ground.x, ground.y).red, 0.1) << "the smoke is thinned out";
    const Bitmap saved = stage()->capture(*stage(), {0, 0, 720, 1280}, Color::black());
    // 540 is three quarters of the stage's width. The choice of layers must not depend on the
    // window's size, or the colours would shift with it.
    for (const double width : {720, 540}) {
        DrawList list{.width = int(width), .height = int(width / 720 * 1280)};
        stage()->drawFrame(list);
        const Bitmap window = rasterize(list);
        for (const Point point : {ground, sprite, score}) {
            // Turns stage units into window pixels: at width 540 the sprite's 120 becomes 90.
            const Point inWindow = point * (width / 720);
            EXPECT_THAT(window.at(int(inWindow.x), int(inWindow.y)).color(), Looks(at(point.x, point.y))) << width;
            EXPECT_THAT(saved.at(int(point.x), int(point.y)).color(), Looks(at(point.x, point.y)));
        }
    }
}

// A draw call costs where OpenGL runs on the processor, so a piece joins a like batch when nothing since lies under it.
TEST_F(Drawing, PiecesJoinALikeBatchUnlessSomethingBetweenLiesUnderThem) {
    const Picture greenSquare = std::make_shared<Bitmap>(10, 10, Pixel::from(green));
    const auto addSquare = [&](Point at) { stage()->add<Image>(greenSquare)->setPosition(at); };
    for (int i = 0; i < 3; ++i) {
        addSquare({100.0 * i + 20, 20});
        // The rectangle lies 25 to the right of its square's edge, so nothing overlaps and the six
        // alternating pieces fit into two batches.
        addRect(*stage(), {100.0 * i + 50, 10, 100.0 * i + 70, 30}, red);
    }
    DrawList list{.width = 720, .height = 1280};
    stage()->drawFrame(list);
    EXPECT_EQ(list.batches.size(), 2);

    // The first of these joins the squares, and the rectangle that lies on it joins the rectangles; but the second
    // square lies on that.
    addSquare({400, 200});
    addRect(*stage(), {400, 190, 430, 210}, red);
    addSquare({425, 200});
    // The same list is filled again; the count below holds only if drawing starts it afresh.
    stage()->drawFrame(list);
    EXPECT_EQ(list.batches.size(), 3);
    // These points lie in the overlaps, where a wrong join would show the lower piece.
    EXPECT_THAT(at(402, 200), Looks(red));
    EXPECT_THAT(at(428, 200), Looks(green));
    EXPECT_THAT(at(220, 20), Looks(green));
    EXPECT_THAT(at(260, 20), Looks(red));
}

TEST_F(Drawing, TextWrapsAndIsCutToItsBox) {
    const std::string sentence = "Съешь же ещё этих мягких французских булок";
    const Text line(sentence, {.size = 30});
    // The width is derived from the measured line, so the text needs two lines whatever the font's
    // exact metrics are.
    const Text wrapped(sentence, {.size = 30, .width = line.width() / 1.5});
    EXPECT_NEAR(wrapped.height(), 2 * line.height(), 0.01);
    EXPECT_FALSE(wrapped.isCut());
    // A height of 33 holds one line of size 30 but not the second, so the text is cut; with room
    // for a single line, as in the next check, it is not.
    EXPECT_TRUE(Text(sentence, {.size = 30, .width = line.width() / 1.5, .height = 33}).isCut());
    EXPECT_FALSE(Text(sentence, {.size = 30, .width = line.width() + 1, .height = 33}).isCut());
}

TEST_F(Drawing, AFloodOfTextIsLaidOutOverSeveralFrames) {
    for (int count = 0; count < 12; ++count) {
        // Twelve texts of 20,000 characters are more than one frame may lay out, so some have to
        // wait.
        stage()->add<Text>(std::string(20'000, 'x'), TextStyle{.size = 4})->setPosition(360, 640);
    }
    const auto isComplete = [] {
        // The flag is cleared first, so that afterwards it tells only about this capture: if it is
        // set again, some text was put off and another frame is needed.
        displayChanged = false;
        stage()->capture(*stage(), {0, 0, 720, 1280}, Color::black());
        return !displayChanged;
    };
    EXPECT_FALSE(isComplete());
    EXPECT_TRUE(isComplete());
}

TEST_F(Drawing, EverySymbolHasAGlyphOfItsOwn) {
    std::set<std::string> looks;
    // The last entry is a private-use character without a glyph, so it shows the sign for a
    // missing one. Any other symbol missing from the fonts would look the same and make the set
    // smaller.
    const char* const symbols[] = {"◢", "│", "⌫", "×", "÷", "≤", "≥", "≠", "Ж", " ", "\U0010FFF0"};
    for (const char* symbol : symbols) {
        // The encoded picture serves as the key, so equal looks collapse into one entry.
        looks.insert(encodePng(*rasterizeText(symbol, {.size = 40}, 1, {0, 0, 70, 50}).picture));
    }
    EXPECT_EQ(looks.size(), std::size(symbols));
}

// Laid out as the application lays out text: at 64 pixels, unhinted, and placed in layout units. The lines are left on
// top of one another, where their glyphs overlap.
GlyphsInPixels glyphsOf(const std::string& text, Font face, double toPixels, QPointF shift) {
    QFont font(QString::fromStdString(fontFamily(face)));
    font.setPixelSize(64);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // QTextLayout does not break lines at a newline character, only at this separator.
    QTextLayout layout(QString::fromStdString(text).replace('\n', QChar::LineSeparator), font);
    layout.beginLayout();
    // createLine() returns an invalid line once the text is used up, which ends the loop.
    for (QTextLine line; (line = layout.createLine()).isValid();) line.setLineWidth(800);
    layout.endLayout();
    GlyphsInPixels glyphs{.toPixels = toPixels, .shift = shift};
    for (QGlyphRun& run : layout.glyphRuns()) {
        glyphs.runs.push_back(std::move(run));
        // An origin of 0.37 makes the runs start off the pixel grid even where the shift is a
        // whole number.
        glyphs.origins.emplace_back(0.37, 0);
    }
    return glyphs;
}

// The opacities of a bitmap's pixels, row after row.
std::vector<std::uint8_t> opacities(const Bitmap& bitmap) {
    std::vector<std::uint8_t> alphas;
    std::transform(bitmap.data(), bitmap.data() + std::size_t(bitmap.width()) * bitmap.height(),
                   std::back_inserter(alphas), [](Pixel pixel) { return pixel.alpha; });
    return alphas;
}

// Each text of a table in each font, at scales and shifts that reach every quarter of a pixel.
void forEachLine(const std::function<void(const GlyphsInPixels&, const std::string& named)>& check) {
    // The texts bring in narrow and wide letters, possible ligatures and kerning, Cyrillic,
    // combining marks, symbols and overlapping lines. With 3 fonts, 4 scales and 3 shifts, the 6
    // texts make 216 checks.
    const char* const texts[] = {
        "WWWW iiii llll 0123456789", "Fiffi AV Wa To.", "Привет, мир", "ÿ́ ñ é", "→ ● ≠ ×", "one\ntwo\nthree"};
    for (const char* text : texts) {
        for (const Font font : {Font::standard, Font::font1, Font::font2}) {
            for (const double toPixels : {0.1, 0.3125, 0.37, 0.761}) {
                // The last shift pushes glyphs over the top and left edges, so clipping is covered
                // as well.
                for (const QPointF shift : {QPointF(3, 40), QPointF(-0.77, 45.49), QPointF(-6.4, -30.2)}) {
                    check(glyphsOf(text, font, toPixels, shift),
                          fmt::format("{} in font {} at {} from {}, {}", text, int(font), toPixels, shift.x(),
                                      shift.y()));
                }
            }
        }
    }
}

// A glyph copied from the wrong quarter of a pixel, or a pixel off, or blended otherwise where glyphs overlap, differs
// from the toolkit's.
TEST_F(Drawing, KeptGlyphsAreCopiedExactlyAsTheToolkitDrawsThem) {
    forEachLine([](const GlyphsInPixels& glyphs, const std::string& named) {
        Bitmap drawn(640, 240), copied(640, 240);
        drawGlyphs(drawn, glyphs);
        // The copy must have been made at all: two bitmaps cannot be compared if copyGlyphs
        // declined. The assertion leaves only this lambda, and the remaining cases still run.
        ASSERT_TRUE(copyGlyphs(copied, glyphs)) << named;
        // Compared as a plain truth value, because on a failure EXPECT_EQ would print from two
        // lists of 153,600 numbers.
        EXPECT_TRUE(opacities(drawn) == opacities(copied)) << named;
    });
}

// Font settings are read as a program starts, so a test that needs others runs itself under them: the same settings,
// with `edit` made to every font.
bool isUnderOtherFontSettings() {
    // The variable is set only for the child process, and it keeps the child from starting another
    // one.
    return !qEnvironmentVariableIsEmpty("BRIMLAKE_FONT_SETTINGS");
}

void expectToPassUnderFontSettings(const std::string& edit) {
    const QTemporaryDir folder;
    const QString settings = folder.filePath("fonts.conf");
    // The new settings include the current ones and add the edit after them. The temporary stream
    // closes the file here, before the child reads it.
    std::ofstream(settings.toStdString()) << fmt::format(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig><include>{}</include><match target=\"font\">{}</match></fontconfig>\n",
        qgetenv("FONTCONFIG_FILE").toStdString(), edit);
    QProcess itself;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BRIMLAKE_FONT_SETTINGS", settings);
    itself.setProcessEnvironment(environment);
    // The filter names the running test exactly, so the child repeats this test and no other.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    itself.start(QCoreApplication::applicationFilePath(),
                 {QString::fromStdString(fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name()))});
    ASSERT_TRUE(itself.waitForFinished(120'000));
    const std::string output = itself.readAllStandardOutput().toStdString();
    EXPECT_EQ(itself.exitCode(), 0) << output;
    // The exit code alone is not enough: a filter that matches no test can also end with 0.
    EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] 1 test.")) << output;
}

// Without antialiasing the toolkit puts each glyph at a whole pixel, where a copy made for a quarter of one would often
// land a pixel off.
TEST_F(Drawing, WithoutAntialiasingTextsAreStillDrawnAsTheToolkitDrawsThem) {
    if (!isUnderOtherFontSettings()) {
        // The parent only judges the child's outcome; the drawing below would run under the wrong
        // settings here.
        return expectToPassUnderFontSettings(R"(<edit name="antialias" mode="assign"><bool>false</bool></edit>)");
    }
    forEachLine([](const GlyphsInPixels& glyphs, const std::string& named) {
        Bitmap drawn(640, 240), painted(640, 240);
        drawGlyphs(drawn, glyphs);
        // paintGlyphs is used here and not copyGlyphs, as what matters is the result and not
        // whether copies could be used.
        paintGlyphs(painted, glyphs);
        EXPECT_TRUE(opacities(drawn) == opacities(painted)) << named;
    });
}

TEST_F(Drawing, LargeGlyphsAreLeftToTheToolkit) {
    // Scaled by 1.2 the 64-pixel font is about 77 pixels high, while the largest scale copied
    // above, 0.761, gives about 49.
    const GlyphsInPixels glyphs = glyphsOf("Big", Font::standard, 1.2, {0, 0});
    Bitmap bitmap(200, 100);
    EXPECT_FALSE(copyGlyphs(bitmap, glyphs));
    // A refusal must come before anything is painted, or the toolkit's drawing would land on top
    // of half a text.
    EXPECT_THAT(opacities(bitmap), testing::Each(0));
    drawGlyphs(bitmap, glyphs);
    EXPECT_THAT(opacities(bitmap), testing::Contains(255));
}

}  // namespace
}  // namespace brimlake
