/*
 * Builds the ready-made snippets that the formula palette offers, as lists of tokens. Small
 * helpers make name, number and text tokens, functionCall joins them into a call, and group puts
 * snippets under a label in the current language. allCategotiesAndFormulas picks the groups of a
 * category and builds them anew each time. The names used here must match the token values in
 * allFormulas.cpp, or a snippet would have no displayed name and would not compile for a game.
 */
#include "brimlake/gameAndBlocks/formulas/allFormulas.h"
#include "brimlake/settings/settings.h"
#include "words/formulas.h"

namespace brimlake {
namespace {

// Operators, brackets and commas get this kind too, since the compiler finds them by value in the
// same table as the functions.
FormulaToken named(const std::string& name) {
    return {"function", name};
}

// One token a character, as the keyboard would write it.
Formula typed(std::string_view numeral) {
    // "-1" becomes the operator "-" and the digit 1, and "0.5" becomes 0, "." and 5, which the
    // compiler writes without gaps.
    Formula tokens;
    for (const char key : numeral) {
        // Subtracting '0' gives the value of a digit, so a numeral here may hold nothing but
        // digits, "." and "-".
        tokens.push_back(key == '-' ? named("-") : FormulaToken{"number", key == '.' ? Value(".") : Value(key - '0')});
    }
    return tokens;
}

Formula quoted(const char* text) {
    return {{"text", text}};
}

Formula ofNumbers(const std::string& name, std::initializer_list<std::string_view> numerals) {
    std::vector<Formula> arguments;
    for (const std::string_view numeral : numerals) arguments.push_back(typed(numeral));
    return functionCall(name, arguments);
}

// The values become snippets of a single token and come first; the calls, which are whole
// formulas, follow in their given order.
SnippetGroup group(WordId label, std::initializer_list<const char*> values, const std::vector<Formula>& calls = {}) {
    SnippetGroup made{app.words[label]};
    for (const char* value : values) made.snippets.push_back({named(value)});
    made.snippets.insert(made.snippets.end(), calls.begin(), calls.end());
    return made;
}

// "pi" stands alone without brackets because its Lua text is a value and not a function.
std::vector<Formula> mathsSnippets() {
    return {
        ofNumbers("sinus", {"90"}),
        ofNumbers("cosine", {"360"}),
        ofNumbers("tangent", {"45"}),
        ofNumbers("naturalLogarithm", {"2.718281828459"}),
        ofNumbers("decimalLogarithm", {"10"}),
        {named("pi")},
        ofNumbers("root", {"4"}),
        ofNumbers("random", {"1", "6"}),
        ofNumbers("absoluteValue", {"1"}),
        ofNumbers("round", {"1.6"}),
        ofNumbers("modulo", {"3", "2"}),
        ofNumbers("arcsine", {"0.5"}),
        ofNumbers("arccosine", {"0"}),
        ofNumbers("arctangent", {"1"}),
        ofNumbers("arctangent2", {"-1", "0"}),
        ofNumbers("exponent", {"1"}),
        ofNumbers("degree", {"2", "3"}),
        ofNumbers("roundDown", {"9.0"}),
        ofNumbers("roundUp", {"0.3"}),
        ofNumbers("maximum", {"5", "4"}),
        ofNumbers("minimum", {"7", "2"}),
        functionCall("ternaryExpression", {{named("false")}, typed("2"), typed("3")}),
        ofNumbers("perlinNoise", {"0", "0", "0"}),
    };
}

// "connect" and "connect2" compile to the same Lua function; they differ in the snippet, which
// joins two texts or three.
std::vector<Formula> textSnippets() {
    return {
        functionCall("length", {quoted("hello world")}),
        functionCall("characterFromText", {typed("1"), quoted("hello world")}),
        functionCall("connect", {quoted("hello"), quoted(" world")}),
        functionCall("connect2", {quoted("hello"), quoted(" world"), quoted("!")}),
        functionCall("regularExpression", {quoted(" an? ([^ .]+)"), quoted("I am a panda.")}),
    };
}

// "touchesObject2" has no object id at this point, and compileFormula writes 0 for a missing one.
std::vector<SnippetGroup> propertyGroups() {
    return {
        group(Word::motionFormulas,
              {"positionX", "positionY", "direction", "directionView", "speedX", "speedY", "angularVelocity"}),
        group(Word::looksFormulas, {"size", "transparency", "brightness", "color", "numberImage", "nameImage",
                                    "countImages", "layer", "myName"}),
        group(Word::contactFormulas, {"touchesFinger", "touchesObject", "touchesObject2"}),
    };
}

// Names that need arguments, such as the number of a touch or a point on the screen, are passed as
// calls, after the plain values.
std::vector<SnippetGroup> deviceGroups() {
    return {
        group(Word::touchFormulas,
              {"touchDisplay", "touchDisplayX", "touchDisplayY", "mouseX", "mouseY", "countTouch", "countTouchDisplay"},
              {ofNumbers("touchDisplayId", {"1"}), ofNumbers("touchDisplayXId", {"1"}),
               ofNumbers("touchDisplayYId", {"1"})}),
        group(Word::screenFormulas,
              {"displayWidth", "displayHeight", "displayActualWidth", "displayActualHeight", "positionCameraX",
               "positionCameraY"},
              {ofNumbers("displayPositionColor", {"0", "0"})}),
        group(Word::timeFormulas, {"year", "month", "day", "dayWeek", "hour", "minute", "second", "timer"}),
        group(Word::exchangeFormulas, {"language"},
              {functionCall("array2json", {}), functionCall("json2array", {quoted("[1,2]")})}),
    };
}

}  // namespace

// The name "random" with the arguments 1 and 6 gives the tokens random ( 1 , 6 ). With no
// arguments, the name and an empty pair of brackets remain.
Formula functionCall(const std::string& name, const std::vector<Formula>& arguments) {
    Formula tokens{named(name), named("(")};
    for (const Formula& argument : arguments) {
        // The first argument is known by its address and not by its content: in perlinNoise(0, 0,
        // 0) all three are equal, and a comparison by value would leave out the commas.
        if (&argument != &arguments.front()) tokens.push_back(named(","));
        tokens.insert(tokens.end(), argument.begin(), argument.end());
    }
    tokens.push_back(named(")"));
    return tokens;
}

// The order of arguments is not the same throughout: "elementArray" takes the index before the
// array, while "containsArray" and "indexArray" take the array first.
SnippetGroup arraySnippets(const FormulaToken& sample) {
    const Formula array{sample};
    const Formula one{{"number", 1}};
    return {app.words[Word::arraySnippets],
            {functionCall("lengthArray", {array}), functionCall("elementArray", {one, array}),
             functionCall("containsArray", {array, one}), functionCall("indexArray", {array, one}),
             functionCall("levelingArray", {array})}};
}

std::vector<SnippetGroup> allCategotiesAndFormulas(FormulaCategory category) {
    switch (category) {
        case FormulaCategory::functions:
            // The list of plain values is empty because these snippets, even the lone "pi", come
            // as finished formulas.
            return {group(Word::mathsFormulas, {}, mathsSnippets()), group(Word::textFormulas, {}, textSnippets())};
        case FormulaCategory::properties: return propertyGroups();
        case FormulaCategory::device: return deviceGroups();
        case FormulaCategory::logics:
            return {group(Word::comparisonFormulas, {"=", "≠", "<", "≤", ">", "≥"}),
                    group(Word::logicFormulas, {"and", "or", "not", "true", "false"})};
        case FormulaCategory::data: break;
    }
    return {};
}

}  // namespace brimlake
