/*
 * Plays formulas as blocks of a running game and compares what they leave in the variables with a
 * fixed text, with the editor's preview, or with a second run whose Lua compiler is off. Helpers
 * of the fixture wrap a formula or script in blocks, advance the frames and read the variables
 * back as strings, so results from different paths can be compared directly. Further tests hold
 * the editor's palette against the names the game knows and call the noise function without a
 * game.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "brimlake/gameAndBlocks/formulas/allFormulas.h"
#include "brimlake/gameAndBlocks/formulas/formulaCheck.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "platform/core/strings.h"
#include "plugins/noise.h"
#include "support/gameTest.h"

namespace brimlake {
namespace {

// The value is compared as a string, so a number has to be spelled exactly as the game or
// `numberText` writes it.
struct Case {
    Formula formula;
    std::string value;  // "failed" for a formula that fails
};

class Formulas : public GameTest {
protected:
    // `before` goes in front of the formula in a new run for every case, so a case can rely on
    // what `before` sets up but not on the case above it.
    void expectInGame(const std::vector<Case>& cases, const Script& before = {}) {
        for (const auto& [formula, value] : cases) {
            Script script = before;
            // The mark comes first: an error ends the script before the second assignment, and
            // variable 1 then still says "failed".
            script.insert(script.end(), {setVariable(1, text("failed")), setVariable(1, formula)});
            run(script);
            EXPECT_EQ(variable(1), value) << "case " << &formula - &cases[0].formula;
        }
    }

    // The last of 300 passes, by which the compiler has taken the loop, unless it is off. Numbers are written whole.
    std::string valueInALoop(const Formula& formula, bool isCompiled) {
        // The counter is variable 2, so a formula that reads it sees 300 in the last pass. The
        // mark is written again in each pass, so an error in pass 300 can't hide behind the value
        // of pass 299.
        play({block("start"), block("for", {num(1), num(300), pick("globalVariable", 2)}),
              setVariable(1, text("failed")), setVariable(1, formula), block("endFor")});
        // The switch is set on the Lua state of the current run, so it has to follow `play` and
        // come before the frames that are to run under it.
        GameRun::current()->lua().setCompilerOn(isCompiled);
        frames(1);
        // NaN is the one number that differs from itself and gets a fixed spelling here. Seventeen
        // significant digits tell any two doubles apart, so equal strings mean equal numbers, down
        // to the sign of a zero.
        return lua("type(var_1) ~= 'number' and var_1 or var_1 ~= var_1 and 'nan' or string.format('%.17g', var_1)");
    }

    // Variable 1 after 90 frames of the hero's script and forty clones, each of which takes a number of its own from
    // variable 4 as it starts. Scripts that fold a number into variable 1 leave a mark of the order in which they ran.
    std::string orderOfEvents(const Script& script, bool isCompiled) {
        // Each clone adds 1 to variable 4 and copies the result into its own local variable 1, so
        // the first to start gets 1, the next 2. From then on that number identifies the clone.
        Script whole = {block("start"),
                        block("for", {num(1), num(40), pick("globalVariable", 3)}),
                        block("clone", {pick("objects")}),
                        block("endFor"),
                        block("startClone"),
                        addTo(4),
                        block("setVariable", {pick("localVariable", 1), globalVariable(4)})};
        // A script that opens with an event block, such as "start", becomes a handler of its own.
        // One that opens with another block goes on as part of the clones' "startClone" handler,
        // after they have taken their numbers.
        whole.insert(whole.end(), script.begin(), script.end());
        play(whole);
        GameRun::current()->lua().setCompilerOn(isCompiled);
        frames(90);
        return variable(1);
    }

    // Variables 1 to 3 after a body has run for 300 passes, with variable 4 counting them.
    std::string variablesAfterALoop(const Script& body, bool isCompiled) {
        // An error in the body ends the loop, and the variables keep what they held at that pass.
        // Comparing all three therefore also compares where the two modes stopped.
        Script script = {block("start"), block("for", {num(1), num(300), pick("globalVariable", 4)})};
        script.insert(script.end(), body.begin(), body.end());
        script.push_back(block("endFor"));
        play(script);
        GameRun::current()->lua().setCompilerOn(isCompiled);
        frames(1);
        // Passing the variables as arguments lets `select` pick them by number. `tostring` makes
        // booleans and nil printable, which `table.concat` would refuse; numbers follow the same
        // rules as in `valueInALoop`.
        return lua(
            "(function(...) local shown = {} for i = 1, 3 do local v = select(i, ...) shown[i] = type(v) ~= 'number' "
            "and tostring(v) or v ~= v and 'nan' or string.format('%.17g', v) end return table.concat(shown, ' ') end)"
            "(var_1, var_2, var_3)");
    }

    // Gives the preview's result in the spelling the game cases use, with "failed" for an empty
    // result, so one table can serve both. The two names passed in stand for the object's images:
    // a case further down expects a count of 2 and the name "it's".
    static std::string preview(const Formula& formula) {
        const auto value = previewFormula(formula, {{"it's", 1}, {"other", 2}});
        if (!value) return "failed";
        if (const auto* number = std::get_if<double>(&*value)) return numberText(*number);
        if (const auto* truth = std::get_if<bool>(&*value)) return *truth ? "true" : "false";
        return std::get<std::string>(*value);
    }
};

TEST_F(Formulas, GiveTheSameInTheGameAndInTheEditor) {
    // Neighbouring number tokens run together: 1, 2, "." and 5 make 12.5, and 5 followed by -3
    // makes 5 - 3 = 2. Text counts as a number in arithmetic, so 7 ÷ 2 - -"1" × 2 is 3.5 + 2 =
    // 5.5, yet 1 does not equal the text "1". Angles are in degrees: 0.5 - 1 + 1 for the sine sum.
    // Rounding takes -2.5 up to -2, `roundUp` lifts even a whole 2 to 3, and the ternary gives its
    // last argument when the chosen one is false.
    const std::vector<Case> cases = {
        {{{"number", 1}, {"number", 2}, {"number", "."}, {"number", 5}}, "12.5"},
        {{{"number", 5}, {"number", -3}}, "2"},
        {{{"number", "7"}}, "0"},
        {num(7) + op("÷") + num(2) + op("-") + op("-") + text("1") + op("×") + num(2), "5.5"},
        {fn("not") + op("(") + num(1) + fn("≥") + num(2) + fn("or") + num(1) + op("=") + text("1") + op(")"), "true"},
        {text("it's\r\nmine"), "it's\nmine"},
        {text(R"(a\tb\n\065C:\games\\)"), "a\tb\nAC:games\\"},
        {text(R"(\' .. os.time() .. \')"), "' .. os.time() .. '"},
        {call("sinus", {num(30)}) + op("+") + call("cosine", {num(180)}) + op("+") + call("tangent", {num(45)}), "0.5"},
        {call("arcsine", {num(1)}) + op("+") + call("arccosine", {num(-1)}) + op("+") + call("arctangent", {num(1)}),
         "315"},
        {call("arctangent2", {num(-1), num(0)}), "-90"},
        {call("naturalLogarithm", {call("exponent", {num(2)})}) + op("+") + call("decimalLogarithm", {num(1000)}), "5"},
        {call("degree", {call("root", {num(9)}), call("absoluteValue", {num(-2)})}), "9"},
        {call("maximum", {num(1), call("minimum", {num(7), num(4)}), num(2)}), "4"},
        {call("round", {num(-2.5)}), "-2"},
        {call("roundDown", {num(-0.5)}), "-1"},
        {call("roundUp", {num(2)}), "3"},
        {call("modulo", {num(-3), num(2)}), "-1"},
        {call("random", {num(1.2), num(1.9)}), "1"},
        {call("ternaryExpression", {fn("true"), fn("false"), num(3)}), "3"},
        {call("length", {text("ёжик")}), "4"},
        {call("characterFromText", {num(2), text("ёжик")}), "ж"},
        {call("characterFromText", {num(9), text("ёжик")}), ""},
        {call("connect2", {text("a"), num(1), call("connect", {text("b"), text("c")})}), "a1bc"},
        {call("connect", {text("a"), fn("true")}), "failed"},
        {call("regularExpression", {text(" an? ([^ .]+)"), text("I am a panda.")}), "panda"},
        {call("perlinNoise", {num(0.3), num(0.7), num(0)}), numberText(noise(100000.3, 100000.7))},
        {fn("language"), "en-EN"},
    };
    expectInGame(cases);
    // The same table goes through the editor, so a case here may not depend on the object that
    // plays or on a script before it.
    for (const auto& [formula, value] : cases) EXPECT_EQ(preview(formula), value);
}

TEST_F(Formulas, GiveTheSameCompiledAndInterpreted) {
    // Despite its name `v1` reads variable 2, the counter of `valueInALoop`, so these formulas
    // change from pass to pass and are compared at 300.
    const Formula v1 = globalVariable(2), half = num(0.5);
    // No expected values are given, since agreement of the two modes is what counts. The third
    // formula is infinity minus infinity and so NaN, which can be compared because it is written
    // as a word. The logical one is true at 300 through its last part, and the last formula adds
    // the 5 characters of "ёж300" to 300.
    const Formula cases[] = {
        v1 + op("×") + num(2) + op("+") + num(1) + op("÷") + num(3) + op("-") + v1 + op("÷") + num(7),
        num(0.1) + op("+") + num(0.2) + op("×") + v1,
        num(2) + op("÷") + num(0) + op("-") + num(1e300) + op("×") + num(1e300),
        call("modulo", {v1 + op("×") + num(-1.3), num(0.7)}),
        call("modulo", {num(1e16), v1}),
        call("round", {v1 + op("÷") + num(4)}) + op("+") + call("roundDown", {v1 + op("÷") + num(-3)}) + op("+") +
            call("roundUp", {v1 + op("×") + half}),
        v1 + fn("<") + num(150) + fn("and") + v1 + op("=") + num(300) + fn("or") + v1 + fn("≥") + num(299),
        text("7") + op("×") + v1 + op("+") + text("0x10"),
        call("connect", {v1, text(" and ")}) + op("=") + text("300 and "),
        call("sinus", {v1}) + op("+") + call("cosine", {v1}) + op("+") + call("tangent", {v1 + op("+") + half}),
        call("arcsine", {num(1) + op("÷") + v1}) + op("+") + call("arccosine", {num(-0.3)}) + op("+") +
            call("arctangent2", {v1, num(-7)}) + op("+") + call("arctangent", {v1}),
        call("naturalLogarithm", {v1}) + op("+") + call("decimalLogarithm", {v1}) + op("+") +
            call("exponent", {v1 + op("÷") + num(100)}) + op("+") + call("root", {v1}),
        call("degree", {v1, half}) + op("+") + call("absoluteValue", {num(0) + op("-") + v1}) + op("+") +
            call("maximum", {v1, num(7)}) + op("-") + call("minimum", {num(2), v1, num(-1)}),
        call("perlinNoise", {v1 + op("÷") + num(9), num(0.5), num(2)}),
        call("length", {call("connect", {text("ёж"), v1})}) + op("+") +
            call("ternaryExpression", {fn("false"), num(1), v1}),
    };
    for (const Formula& formula : cases) {
        const std::string compiled = valueInALoop(formula, true);
        // Without this a formula that fails in both modes would pass, as "failed" equals "failed".
        EXPECT_NE(compiled, "failed") << &formula - cases;
        EXPECT_EQ(compiled, valueInALoop(formula, false)) << &formula - cases;
    }

    // `pass` is the counter that `variablesAfterALoop` keeps in variable 4; a body may change the
    // other three, which are the ones shown at the end.
    const Formula var1 = globalVariable(1), var2 = globalVariable(2), var3 = globalVariable(3),
                  pass = globalVariable(4);
    // Blocks form a flat list, so nesting comes from the order alone: the branches have to lie
    // between "if", "else" and "endIf". The "else" is written even when its branch is empty.
    const auto when = [](const Formula& condition, const Script& then, const Script& otherwise = {}) {
        Script script = {block("if", {condition})};
        script.insert(script.end(), then.begin(), then.end());
        script.push_back(block("else"));
        script.insert(script.end(), otherwise.begin(), otherwise.end());
        script.push_back(block("endIf"));
        return script;
    };
    const auto joined = [](std::initializer_list<Script> parts) {
        Script script;
        for (const Script& part : parts) script.insert(script.end(), part.begin(), part.end());
        return script;
    };
    // In the first script passes 51 to 99 add 1 to variable 1, giving 49, and passes 1 to 50 add a
    // third of their number to variable 2, about 425. Variable 3 gains 1 in the 99 passes from 100
    // to 199 other than 150, and loses half the pass number at 150 and from 200 on, which ends at
    // 99 - 12700 = -12601.
    const Script conditionScripts[] = {
        when(pass + fn("<") + num(100), when(pass + fn(">") + num(50), {addTo(1)}, {addTo(2, pass + op("÷") + num(3))}),
             when(pass + fn("≥") + num(200) + fn("or") + pass + op("=") + num(150),
                  {setVariable(3, var3 + op("-") + pass + op("×") + num(0.5))}, {addTo(3)})),
        // Ordering a text against the number that variable 1 becomes ends the thread at pass 201.
        joined({when(pass + op("=") + num(1), {setVariable(1, text("b"))}),
                when(var1 + op("=") + text("b") + fn("and") + pass + fn(">") + num(100), {addTo(2)}),
                when(text("a") + fn("<") + var1, {addTo(3)}), when(var1 + fn("≠") + text("b"), {addTo(2, num(100))}),
                when(pass + op("=") + num(200), {setVariable(1, text("10")), addTo(1)})}),
        joined({{setVariable(1, globalVariable(9) + fn("or") + text("none")),
                 setVariable(2, globalVariable(9) + fn("and") + num(1))},
                when(fn("not") + var2 + fn("and") + var1 + op("=") + text("none"), {addTo(3, pass)}),
                {setVariable(2, pass + fn(">") + num(150))},
                when(var2, {setVariable(1, pass + op("÷") + num(2))})}),
        joined({{setVariable(1, pass + op("÷") + num(0)),
                 setVariable(2, op("(") + pass + op("-") + pass + op(")") + op("÷") + num(0))},
                when(var2 + op("=") + var2, {addTo(3)}),
                when(var1 + fn(">") + num(1e300), {addTo(3, num(2))}),
                {addTo(1, var2)}}),
        joined({when(pass + fn(">") + num(100), {setVariable(1, text("abc"))}), {addTo(1), addTo(2, var1), addTo(3)}}),
        joined({when(pass + fn(">") + num(150) + fn("and") + pass + fn("<") + num(200), {setVariable(1, text("7"))},
                     {setVariable(1, pass)}),
                {addTo(1), addTo(2, var1), setVariable(3, var3 + op("+") + var1 + op("×") + num(2))}}),
    };
    for (const Script& script : conditionScripts) {
        const std::string compiled = variablesAfterALoop(script, true);
        // An error is a valid outcome here, as in the script that ends at pass 201, so there is no
        // check for a failure mark. Both modes have to stop in the same state.
        EXPECT_EQ(compiled, variablesAfterALoop(script, false)) << &script - conditionScripts;
    }

    // The local variable and the function must exist before a script is played that refers to them
    // by number.
    hero.variable(1, "own");
    project.firstScene.function(1, "ping");
    // Multiplying by 31 before adding makes the result depend on the order: from 0, the marks 1
    // and 2 give 33, while 2 and 1 give 63. The modulo keeps the value below 1000003, where
    // doubles hold whole numbers exactly.
    const auto fold = [](const Formula& mark) {
        return setVariable(1, call("modulo", {globalVariable(1) + op("×") + num(31) + op("+") + mark, num(1000003)}));
    };
    const Formula own = localVariable(1);
    const BlockRecord ping = block("broadcastFunctionAndWait", {pick("function", 1)});
    const BlockRecord onPing = block("function", {pick("function", 1)});
    const BlockRecord stop = block("stopScript");
    // In the second script the first wait is the clone's number modulo 4, divided by 20: clone 7
    // waits 0.15 seconds and clone 8 not at all. In the last one a receiver leaves its loop once
    // variable 1 exceeds its own number by more than 500000, which clones meet at different
    // passes.
    const Script scripts[] = {
        // A message to all forty-one, many times a frame.
        {block("start"), block("wait", {num(0.1)}), block("repeat", {num(20)}),
         block("for", {num(1), num(30), pick("globalVariable", 2)}), ping, block("endFor"), block("endRepeat"), onPing,
         fold(own)},
        // Receivers that wait for times of their own before they go on.
        {block("start"), block("wait", {num(0.1)}), block("repeat", {num(5)}), ping, block("endRepeat"), onPing,
         block("wait", {call("modulo", {own, num(4)}) + op("÷") + num(20)}), fold(own), block("wait", {num(0.05)}),
         fold(own + op("+") + num(100))},
        // Clones that start and make clones of their own, and clones that delete themselves.
        {block("if", {own + fn("<") + num(10)}), block("clone", {pick("objects")}), block("endIf"), fold(own),
         block("if", {call("modulo", {own, num(3)}) + op("=") + num(0)}), block("deleteClone"), block("endIf"),
         fold(own + op("×") + num(7))},
        // Loops that receivers stop at different passes, beside messages that go on.
        {block("start"), block("wait", {num(0.1)}), block("repeat", {num(3)}), ping, block("endRepeat"), onPing,
         block("cycleForever"), fold(own), block("if", {globalVariable(1) + op("-") + own + fn(">") + num(500000)}),
         stop, block("endIf"), block("endCycleForever")},
    };
    for (const Script& script : scripts) {
        const std::string compiled = orderOfEvents(script, true);
        // Variable 1 stays "0" if no handler folded anything in, and two such runs would agree
        // without having tested any order.
        EXPECT_NE(compiled, "0") << &script - scripts;
        EXPECT_EQ(compiled, orderOfEvents(script, false)) << &script - scripts;
    }
}

TEST_F(Formulas, ModuloGivesExactlyWhatFmodGives) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Whole numbers on either side of 2^52 among them.
    const std::pair<double, double> cases[] = {
        {-3, 2},          {7, -3},
        {-7, -3},         {6, 3},
        {-6, 3},          {0, 5},
        {5.5, 2},         {-5.5, 2},
        {0.3, 0.1},       {0.35, 0.1},
        {-1.3, 0.7},      {123456.789, 0.001},
        {2, 0},           {0, 0},
        {infinity, 2},    {-infinity, 2},
        {3, infinity},    {-3, -infinity},
        {1e16, 3},        {-1e16, 7.5},
        {1e17, 0.3},      {1e300, 7},
        {7, 1e-300},      {4.5e15, 0.1},
        {1e-310, 3e-311}, {12345678901.25, 1.5},
        {9e15, 0.3},      {-0.0, 5},
        {0x1p52 - 1, 10}, {-(0x1p52 - 1), 0x1p52 - 2},
        {0x1p52 + 1, 10}, {0x1p53 - 1, 0x1p52 + 1},
    };
    // Turns a double into a formula that yields the very same double, for the values that a single
    // number token can't carry.
    const auto numberFormula = [](double value) {
        // There is no token for infinity, so it is written as 1 ÷ 0 or -1 ÷ 0. The parentheses
        // keep it whole inside a larger formula.
        if (std::isinf(value)) return op("(") + num(value > 0 ? 1 : -1) + op("÷") + num(0) + op(")");
        // A number token writes -0 as 0.
        if (value == 0 && std::signbit(value)) return op("(") + num(0) + op("×") + num(-1) + op(")");
        // A number token keeps fifteen digits; a larger whole number is written as its two halves.
        if (std::abs(value) > 1e15 && std::abs(value) < 0x1p53 && value == std::floor(value)) {
            // For 2^52 + 1 the high half is 67108864 and the low half 1, so the formula is
            // 67108864 × 67108864 + 1. Below 2^53 both halves have at most nine digits, and the
            // product and the sum are exact.
            const double high = std::trunc(value / 0x1p26);
            return op("(") + num(high) + op("×") + num(0x1p26) + op("+") + num(value - high * 0x1p26) + op(")");
        }
        // Large values such as 1e16 and 1e300 come through here too, as their few digits fit in a
        // token.
        return num(value);
    };
    for (const bool isCompiled : {true, false}) {
        for (const auto& [dividend, divisor] : cases) {
            const double expected = std::fmod(dividend, divisor);
            // NaN is spelled as `valueInALoop` spells it, because formatting might add a sign.
            // Other results are compared with 17 digits, so the remainder of -6 and 3 has to be -0
            // and not 0.
            EXPECT_EQ(valueInALoop(call("modulo", {numberFormula(dividend), numberFormula(divisor)}), isCompiled),
                      std::isnan(expected) ? "nan" : fmt::format("{:.17g}", expected))
                << dividend << " " << divisor << (isCompiled ? " compiled" : "");
        }
    }
    EXPECT_EQ(valueInALoop(call("modulo", {num(0) + op("÷") + num(0), num(2)}), true), "nan");
    // Texts that look like numbers are converted before the remainder is taken: -7 modulo 2 is -1,
    // with the sign of the dividend.
    EXPECT_EQ(valueInALoop(call("modulo", {text("-7"), text("2")}), true), "-1");
}

TEST_F(Formulas, ReadArraysAndJson) {
    const Formula list = globalArray(1);
    const auto add = [](Formula value) { return block("addElementArray", {value, pick("globalArray", 1)}); };
    // The script before each case fills the array with a text, 7, 7 and false. Positions count
    // from 1, the first match wins, so 7 is found at 2, and the text "7" is not the number 7.
    // Reading past the end gives an empty text, whereas asking a number whether it contains
    // something is an error, as is JSON with an array inside an array.
    expectInGame(
        {
            {call("lengthArray", {call("levelingArray", {list})}), "4"},
            {call("elementArray", {num(4), list}), "false"},
            {call("elementArray", {num(5), list}), ""},
            {call("indexArray", {list, num(7)}), "2"},
            {call("containsArray", {list, text("7")}), "false"},
            {call("containsArray", {num(1), num(1)}), "failed"},
            {call("array2json", {list}), R"(["a\"",7,7,false])"},
            {call("json2array", {text(R"(["",1,"b"])")}), "1\\nb"},
            {call("json2array", {text("{oops")}), ""},
            {call("json2array", {text("[[1]]")}), "failed"},
            {call("random", {num(3), num(1)}), "failed"},
        },
        {add(text("a\"")), add(num(7)), add(num(7)), add(fn("false"))});
}

TEST_F(Formulas, ReadTheActingObjectAndTheScreen) {
    // The quote and the backslash in the name check that it reaches Lua and comes back unchanged.
    hero.image("it's \\ second", plainPng(100, 100, Color::rgb(255, 0, 0)));
    // At size 50 the picture of 100 pixels reaches 25 to each side of the centre, so the point
    // (20, 20) is red and (30, 0) already shows the white background.
    expectInGame(
        {
            {fn("size"), "50"},
            {fn("transparency"), "0"},
            {fn("positionY"), "0"},
            {fn("speedX") + op("+") + fn("speedY") + op("+") + fn("angularVelocity") + op("+") + fn("myName"), "0"},
            {call("connect2", {fn("numberImage"), fn("countImages"), fn("nameImage")}), "22it's \\ second"},
            {call("connect", {fn("displayWidth"), fn("displayActualHeight")}), "7201280"},
            {call("displayPositionColor", {num(20), num(20)}), "#FF0000"},
            {call("displayPositionColor", {num(30), num(0)}), "#FFFFFF"},
        },
        {block("setSize", {num(50)}), block("nextImage")});
}

TEST_F(Formulas, TheEditorsCheckHasSampleValuesAndRefusesWhatCannotRun) {
    // The editor has no running object, so it answers from sample values: variable 1 and the
    // position count as 0 and the size as 100. A `random` with its limits swapped gives 3 here,
    // though the same formula fails in the game.
    const Case cases[] = {
        {globalVariable(1) + op("+") + fn("positionX") + op("+") + fn("size"), "100"},
        {localArray(1), ""},
        {call("levelingArray", {localArray(1)}), ""},
        {call("lengthArray", {call("levelingArray", {localArray(1)})}), "0"},
        {call("connect", {fn("countImages"), fn("nameImage")}), "2it's"},
        {call("random", {num(3), num(1)}), "3"},
        {fn("touchesObject2"), "false"},
        {{}, "failed"},
        {op("(") + num(1) + op("+"), "failed"},
        {fn("sinus"), "failed"},
        {text("open\\"), "failed"},
        {call("regularExpression", {text("a*a*a*a*a*a*a*a*a*a*a*a*b"), text(std::string(200, 'a'))}), "failed"},
    };
    for (const auto& [formula, value] : cases) EXPECT_EQ(preview(formula), value);
    // The loop never ends by itself, so this line returns only if the check cuts the expression
    // off.
    EXPECT_FALSE(checkExpression("(function() while true do end end)()"));
    // A chain of `or` has a value as soon as one of its names has one, so a single line covers the
    // three names.
    EXPECT_FALSE(checkExpression("io or funsP or display"));
}

TEST_F(Formulas, ThePaletteOffersEveryNameWithAMeaningAndEachSampleRuns) {
    // Names put in by hand count as offered from the start; the loops below add the function names
    // found in the palette's snippets.
    std::set<std::string> offered = {
        "+", "×", "÷", "lengthArray", "elementArray", "containsArray", "indexArray", "levelingArray"};
    std::vector<Case> cases;
    using enum FormulaCategory;
    for (const FormulaCategory category : {functions, properties, device, logics}) {
        for (const SnippetGroup& group : allCategotiesAndFormulas(category)) {
            EXPECT_FALSE(group.label.empty());
            for (const Formula& snippet : group.snippets) {
                for (const FormulaToken& token : snippet) {
                    if (token.kind == "function") offered.insert(*token.value.text());
                }
                // Snippets of this category give their names to the set but are not run.
                if (category == logics) continue;
                EXPECT_NE(preview(snippet), "failed") << *snippet[0].value.text();
                // The parentheses keep the comparison from binding to just the last part of a
                // snippet. The result is "true" if the snippet ran and gave something other than
                // what variable 99 holds, and "failed" if it broke.
                cases.push_back({op("(") + snippet + op(")") + fn("≠") + globalVariable(99), "true"});
            }
        }
    }
    expectInGame(cases);
    // The check runs both ways: what the game can calculate has to be on offer, and what is on
    // offer needs a name to show. An unknown name counts as an empty one.
    for (const auto& [name, lua] : calculateGameFormulas()) EXPECT_TRUE(offered.contains(name)) << name;
    for (const std::string& name : offered) EXPECT_NE(nameFormulas(name).value_or(""), "") << name;
}

TEST(Noise, IsContinuousAndFillsItsRange) {
    double lowest = 0, highest = 0;
    for (double x = -40; x < 40; x += 0.037) {
        for (double y = -3; y < 3; y += 0.11) {
            const double value = noise(x, y);
            // A step of 0.001 in both directions may change the value by 0.02 at most. The
            // assertion ends the test at the first jump, as the grid has more than 100,000 points.
            ASSERT_NEAR(value, noise(x + 0.001, y - 0.001), 0.02) << x << ", " << y;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    EXPECT_LT(lowest, -0.95);
    EXPECT_GT(highest, 0.95);
    EXPECT_EQ(noise(0, 0), 0);
    // Equal arguments have to give equal noise, and another third argument a different one; a
    // negative third argument throws.
    EXPECT_EQ(noise(1.5, 2, 7), noise(1.5, 2, 7));
    EXPECT_NE(noise(1.5, 2, 7), noise(1.5, 2, 500));
    EXPECT_ANY_THROW(noise(0, 0, -1));
}

TEST_F(Formulas, NoiseDoesNotMakeRandomRepeat) {
    // The noise part is the same in both draws, so a difference can come only from `random`. If
    // calculating noise reset the random generator, the two sums would be equal.
    const Formula draw = call("perlinNoise", {num(1), num(2), num(3)}) + op("+") + call("random", {});
    run({setVariable(1, draw), setVariable(2, draw)});
    EXPECT_NE(variable(1), variable(2));
}

}  // namespace
}  // namespace brimlake
