/*
 * Checks that the paint screen's number field and slider knob move each other. The constructor
 * opens the screen and keeps its first field and first circle for the tests.
 */
#include "inkmoor/mainPaint.h"
#include "platform/display/shapes.h"
#include "platform/widgets/textInput.h"
#include "support/appTest.h"

namespace brimlake {
namespace {

class Paint : public AppTest {
protected:
    Paint() {
        scene_paint();
        field = shown<TextInput>().at(0);
        knob = shown<Circle>().at(0);
    }

    // The track runs from 190 to 670, so a knob at 430 stands at 50 percent.
    double knobPercent() const { return (knob->x() - trackStart) / (trackEnd - trackStart) * 100; }

    static constexpr double trackStart = 190, trackEnd = 670;
    Ref<TextInput> field;
    Ref<Circle> knob;
};

TEST_F(Paint, TheKnobFollowsTheField) {
    // One field serves the cases in order. A digit that would pass 100 is refused, so 150 stays
    // 15, and "x" leaves the 100 of the case before.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"15", "15", 15}, {"150", "15", 15}, {"05", "05", 5}, {"00", "", 0}, {"100", "100", 100}, {"x", "100", 100}};
    tap(field);
    for (const auto& [typed, kept, percent] : cases) {
        field->selectAll();
        type(typed);
        EXPECT_EQ(field->text(), kept) << typed;
        EXPECT_NEAR(knobPercent(), percent, 1e-6) << typed;
    }
}

TEST_F(Paint, TheFieldFollowsTheKnobFromOneToAHundred) {
    Finger finger = press({(trackStart + trackEnd) / 2, knob->y()});
    // Touching the track changes nothing yet. The value follows on release.
    EXPECT_EQ(field->text(), "25");
    finger.release();
    EXPECT_EQ(field->text(), "50");
    press(knob).moveTo({0, 900}).release();
    // Dragging stops at 1, although typing can bring the knob to 0.
    EXPECT_EQ(field->text(), "1");
    press(knob).moveTo({719, 0}).release();
    EXPECT_EQ(field->text(), "100");
}

}  // namespace
}  // namespace brimlake
