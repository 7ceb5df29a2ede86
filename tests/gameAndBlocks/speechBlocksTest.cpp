/*
 * Checks speech bubbles and the question dialog by running blocks, touching the screen and reading
 * what is shown. Answers travel from the text input to global variable 1 and then to function 1,
 * so the variables reveal the order of these steps.
 */
#include <gmock/gmock.h>

#include "platform/display/text.h"
#include "platform/widgets/textInput.h"
#include "support/gameTest.h"

namespace brimlake {
namespace {

class SpeechBlocks : public GameTest {
protected:
    SpeechBlocks() { project.firstScene.function(1, "answered"); }

    const BlockRecord ask = block("ask", {text("Name?"), pick("globalVariable", 1), pick("function", 1)});
    const BlockRecord onAnswer = block("function", {pick("function", 1)});
};

TEST_F(SpeechBlocks, ABubbleFollowsItsObjectUntilTheFirstTimeIsUp) {
    run({block("sayTime", {text("Hi"), num(2)}), block("wait", {num(1)}), block("thinkTime", {num(42), num(5)}),
         block("setPositionX", {num(30)})});
    EXPECT_EQ(displayObject("hero.think")->position(), (Point{150, -150}));
    EXPECT_TRUE(shows("Hi"));
    wait(1500);
    EXPECT_FALSE(shows("Hi"));
    // 150 + 30: the bubble has moved along with the hero.
    EXPECT_EQ(label("42")->position(), (Point{180, -150}));
    EXPECT_EQ(icon("sprites/thinks.png")->position(), (Point{103, -30}));
    wait(600);
    // At 2.1 seconds the second bubble is gone, though its own five would run until 6. It inherits
    // the end time of the first.
    EXPECT_FALSE(shows("42"));
    EXPECT_ANY_THROW(icon("sprites/thinks.png"));
}

TEST_F(SpeechBlocks, TheAnswerIsStoredBeforeTheAskersOwnFunctionRuns) {
    project.object("Other").script({onAnswer, addTo(3)});
    play({block("start"), ask, ask, onAnswer, setVariable(2, globalVariable(1))}).frames(1);
    tap(label("Отмена"));
    EXPECT_EQ(variable(1) + variable(2), "00");
    shown<TextInput>().at(0)->setText("Ann");
    // Releasing 200 units away from the button must not accept the answer.
    press(label("Принять")).dragBy(0, 200).release();
    EXPECT_EQ(variable(1), "0");
    tap(label("Принять"));
    // The function copies variable 1 into 2, so it would have copied "0" had it run before the
    // answer was stored.
    EXPECT_EQ(variable(2), "Ann");
    EXPECT_EQ(variable(3), "0");
    EXPECT_FALSE(shows("Name?"));
    EXPECT_TRUE(shown<TextInput>().empty());
}

TEST_F(SpeechBlocks, TouchesGoThroughTheDimmerToTheGame) {
    play({block("touchScreen"), ask, addTo(2), block("onTouchScreen"), addTo(3), block("touchObject"), addTo(4)});
    for (int times = 0; times < 2; ++times) press(gamePoint(0, 400)).hold(100).release();
    tap(gamePoint(0, 0));
    // The counts are joined as text: three touches reach both screen events, and just the last one
    // hits the hero.
    EXPECT_EQ(variable(2) + variable(3) + variable(4), "331");
    EXPECT_EQ(shown<TextInput>().size(), 3);
}

}  // namespace
}  // namespace brimlake
