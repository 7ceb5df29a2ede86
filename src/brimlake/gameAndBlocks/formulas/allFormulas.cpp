/*
 * Holds the vocabulary of formula tokens and derives two Lua tables from it, one for a running
 * game and one for the editor's check. Both come from tableOf, which reads one column of the named
 * tokens and adds the symbols and the language; the check's table then gets samples that depend on
 * the images, the language and the content size. A token without a meaning is left out of the
 * table, and the two compilers treat that differently: compileFormula throws, while
 * compileFormulaForCheck writes a zero. nameFormulas reads the same rows for the displayed names.
 */
#include "brimlake/gameAndBlocks/formulas/allFormulas.h"

#include "brimlake/gameAndBlocks/lua/luaText.h"
#include "brimlake/settings/settings.h"
#include "platform/host.h"
#include "words/common.h"
#include "words/formulas.h"

namespace brimlake {
namespace {

// Shown as they are written, and the same in a game and in the check.
constexpr std::pair<std::string_view, const char*> symbols[] = {
    {"+", "+"}, {"-", "-"}, {"÷", "/"},  {"×", "*"},  {"(", "("},  {")", ")"},  {",", ","},
    {"<", "<"}, {">", ">"}, {"≤", "<="}, {"≥", ">="}, {"=", "=="}, {"≠", "~="},
};

// One row for each token. The Lua texts are pasted into an expression as they stand, so one with a
// binary operator of its own needs brackets: with target.y at 5, 2 × positionY must become 2 *
// (0-5), which is -10, and without the brackets it would be 2*0-5, which is -5. A function is
// given by its bare name, because the brackets and arguments follow as tokens of their own. The
// game texts use names such as `target` and `object`, which must be in scope where the formula
// runs.
struct NamedToken {
    std::string_view value;
    // An id and not a text, so that the name is looked up in the current language at the time of
    // drawing.
    WordId name;
    // Null where there is no meaning, or where it is only known later.
    const char* inGame = nullptr;
    // Where this is null, calculateRedactorFormulas may still supply a sample, as for
    // "countImages"; otherwise the check counts the token as 0, as for "positionX".
    const char* inCheck = nullptr;
};

// A y is turned over by "0-y", since "-y" would show 0 as "-0".
constexpr NamedToken namedTokens[] = {
    {"true", Word::shownTrue, "true", "true"},
    {"false", Word::shownFalse, "false", "false"},

    // Maths and logic
    {"sinus", Word::formulaSinus, "brimlakeFuns.sin", "allFunsRedRorms.sin"},
    {"cosine", Word::formulaCosine, "brimlakeFuns.cos", "allFunsRedRorms.cos"},
    {"tangent", Word::formulaTangent, "brimlakeFuns.tan", "allFunsRedRorms.tan"},
    {"arcsine", Word::formulaArcsine, "brimlakeFuns.asin", "allFunsRedRorms.asin"},
    {"arccosine", Word::formulaArccosine, "brimlakeFuns.acos", "allFunsRedRorms.acos"},
    {"arctangent", Word::formulaArctangent, "brimlakeFuns.atan", "allFunsRedRorms.atan"},
    {"arctangent2", Word::formulaArctangent2, "brimlakeFuns.atan2", "allFunsRedRorms.atan2"},
    {"roundUp", Word::formulaRoundUp, "brimlakeFuns.roundUp", "allFunsRedRorms.roundUp"},
    {"ternaryExpression", Word::formulaTernaryExpression, "brimlakeFuns.ternaryExpression",
     "allFunsRedRorms.ternaryExpression"},
    {"perlinNoise", Word::formulaPerlinNoise, "brimlakeFuns.perlinNoise", "allFunsRedRorms.perlinNoise"},
    {"naturalLogarithm", Word::formulaNaturalLogarithm, "math.log", "math.log"},
    {"decimalLogarithm", Word::formulaDecimalLogarithm, "math.log10", "math.log10"},
    {"pi", Word::formulaPi, "math.pi", "math.pi"},
    {"root", Word::formulaRoot, "math.sqrt", "math.sqrt"},
    {"exponent", Word::formulaExponent, "math.exp", "math.exp"},
    {"degree", Word::formulaDegree, "math.pow", "math.pow"},
    {"absoluteValue", Word::formulaAbsoluteValue, "math.abs", "math.abs"},
    {"round", Word::formulaRound, "math.round", "math.round"},
    {"roundDown", Word::formulaRoundDown, "math.floor", "math.floor"},
    {"modulo", Word::formulaModulo, "brimlakeFuns.modulo", "allFunsRedRorms.modulo"},
    {"maximum", Word::formulaMaximum, "math.max", "math.max"},
    {"minimum", Word::formulaMinimum, "math.min", "math.min"},
    {"random", Word::formulaRandom, "math.random", "allFunsRedRorms.random"},
    {"not", Word::formulaNot, "not", "not"},
    {"and", Word::formulaAnd, "and", "and"},
    {"or", Word::formulaOr, "or", "or"},

    // Texts
    {"length", Word::formulaLength, "plugins.utf8.len", "plugins.utf8.len"},
    {"characterFromText", Word::formulaCharacterFromText, "brimlakeFuns.characterFromText",
     "allFunsRedRorms.characterFromText"},
    {"connect", Word::formulaConnect, "brimlakeFuns.connect", "allFunsRedRorms.connect"},
    {"connect2", Word::formulaConnect2, "brimlakeFuns.connect", "allFunsRedRorms.connect"},
    {"regularExpression", Word::formulaRegularExpression, "brimlakeFuns.regularExpression",
     "allFunsRedRorms.regularExpression"},

    // Lists
    {"lengthArray", Word::formulaLengthArray, "#", "#"},
    {"elementArray", Word::formulaElementArray, "brimlakeFuns.getEllementArray", "allFunsRedRorms.get0"},
    {"containsArray", Word::formulaContainsArray, "brimlakeFuns.containsElementArray", "allFunsRedRorms.getFalse"},
    {"indexArray", Word::formulaIndexArray, "brimlakeFuns.getIndexElementArray", "allFunsRedRorms.get0"},
    {"levelingArray", Word::formulaLevelingArray, "brimlakeFuns.levelingArray", "allFunsRedRorms.getNil"},
    {"array2json", Word::formulaArray2json, "plugins.json.encode", "allFunsRedRorms.getJson"},
    {"json2array", Word::formulaJson2array, "brimlakeFuns.jsonEncode", "allFunsRedRorms.getNil"},

    // The acting object
    {"size", Word::formulaSize, "(target.property_size)", "(100)"},
    {"direction", Word::formulaDirection, "(target.rotation)", "(90)"},
    {"directionView", Word::formulaDirectionView, "(target.rotation/2)", "(90)"},
    {"positionX", Word::formulaPositionX, "target.x"},
    {"positionY", Word::formulaPositionY, "(0-target.y)"},
    {"speedX", Word::formulaSpeedX, "brimlakeFuns.getLinearVelocity(target,'x')"},
    {"speedY", Word::formulaSpeedY, "(0-brimlakeFuns.getLinearVelocity(target,'y'))"},
    {"angularVelocity", Word::formulaAngularVelocity, "(target.angularVelocity or 0)"},
    {"transparency", Word::formulaTransparency, "math.round((1-target.alpha)*100)"},
    {"numberImage", Word::formulaNumberImage, "target.numberImage", "(1)"},
    {"brightness", Word::formulaBrightness, "target.property_brightness", "(100)"},
    {"color", Word::formulaColor, "target.property_color"},
    {"nameImage", Word::formulaNameImage, "object.listNamesImages[target.numberImage]"},
    {"countImages", Word::formulaCountImages, "#object.listNamesImages"},
    {"touchesFinger", Word::formulaTouchesFinger, "(target.isTouch==true)", "false"},
    {"touchesObject", Word::formulaTouchesObject, "brimlakeFuns.countTouchesObjects(target)", "false"},
    {"touchesObject2", Word::formulaTouchesObject2, "brimlakeFuns.isTouchObject2", "false"},
    {"touchesEdge", Word::formulaTouchesEdge, nullptr, "false"},
    {"layer", Word::formulaLayer, "(0)"},
    {"myName", Word::formulaMyName, "(target.myName==nil and 0 or target.myName)"},

    // Touch, pointer, camera and screen
    {"touchDisplay", Word::formulaTouchDisplay, "globalConstants.isTouch", "false"},
    {"touchDisplayX", Word::formulaTouchDisplayX, "globalConstants.touchX"},
    {"touchDisplayY", Word::formulaTouchDisplayY, "globalConstants.touchY"},
    {"touchDisplayXId", Word::formulaTouchDisplayXId, "globalConstants.getTouchXId", "allFunsRedRorms.get0"},
    {"touchDisplayYId", Word::formulaTouchDisplayYId, "globalConstants.getTouchYId", "allFunsRedRorms.get0"},
    {"touchDisplayId", Word::formulaTouchDisplayId, "brimlakeFuns.getIsTouchId", "allFunsRedRorms.getFalse"},
    {"countTouchDisplay", Word::formulaCountTouchDisplay, "globalConstants.touchId"},
    {"countTouch", Word::formulaCountTouch, "brimlakeFuns.getCountTouch()"},
    {"mouseX", Word::formulaMouseX, "globalConstants.mouseX", "(0)"},
    {"mouseY", Word::formulaMouseY, "globalConstants.mouseY", "(0)"},
    {"positionCameraX", Word::formulaPositionCameraX, "(cameraGroup.x)"},
    {"positionCameraY", Word::formulaPositionCameraY, "(0-cameraGroup.y)"},
    {"displayPositionColor", Word::formulaDisplayPositionColor, "brimlakeFuns.displayPositionColor",
     "allFunsRedRorms.getHEX"},
    {"displayWidth", Word::formulaDisplayWidth, nullptr, "(720)"},
    {"displayHeight", Word::formulaDisplayHeight, nullptr, "(1280)"},
    {"displayActualWidth", Word::formulaDisplayActualWidth},
    {"displayActualHeight", Word::formulaDisplayActualHeight},
    {"language", Word::formulaLanguage},

    // Time
    {"timer", Word::formulaTimer, "os.time()"},
    {"year", Word::formulaYear, "tonumber(os.date('%Y'))"},
    {"month", Word::formulaMonth, "tonumber(os.date('%m'))"},
    {"dayWeek", Word::formulaDayWeek, "tonumber(os.date('%w'))"},
    {"day", Word::formulaDay, "tonumber(os.date('%d'))"},
    {"hour", Word::formulaHour, "tonumber(os.date('%H'))"},
    {"minute", Word::formulaMinute, "tonumber(os.date('%M'))"},
    {"second", Word::formulaSecond, "tonumber(os.date('%S'))"},
};

// Games compare with this form, so English is "en-EN".
std::string languageText() {
    const std::string code = host().system().localeLanguage;
    std::string text = code + "-";
    // The cast to unsigned char matters because std::toupper is undefined for a negative value
    // other than EOF, which a plain char can hold.
    for (const char letter : code) text += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Table entries are Lua source, so the text has to be turned into a Lua literal here.
    return luaText(text);
}

// The pointer to member chooses the column, so both tables share one walk over the rows and cannot
// differ in their symbols.
FormulaTable tableOf(const char* NamedToken::*meaning) {
    // The language is known only at run time, so its row has no text in either column and the
    // entry is put in here.
    FormulaTable table{{"language", languageText()}};
    for (const auto& [symbol, lua] : symbols) table.emplace(symbol, lua);
    for (const NamedToken& token : namedTokens) {
        // A null must be skipped, since building a std::string from it is undefined. It also
        // leaves the key absent, which is how the compilers notice a token without a meaning.
        if (token.*meaning) table.emplace(token.value, token.*meaning);
    }
    return table;
}

}  // namespace

FormulaTable calculateGameFormulas() {
    return tableOf(&NamedToken::inGame);
}

// The five names set below have no check text in their rows, so these assignments add entries and
// replace none. A new sample that depends on the object or the settings belongs here, while a
// fixed one belongs in the row.
FormulaTable calculateRedactorFormulas(const std::vector<MediaEntry>& images) {
    FormulaTable table = tableOf(&NamedToken::inCheck);
    table["countImages"] = luaNumber(static_cast<double>(images.size()));
    // The first image fits the fixed sample of 1 for "numberImage": with the images "cat" and
    // "dog" the count is 2 and the name is "cat". Without images the name is an empty text, since
    // front() must not be called on an empty vector.
    table["nameImage"] = luaText(images.empty() ? "" : images.front().name);
    table["myName"] = luaText(app.words[Word::sampleCloneName]);
    // The actual size follows the content size in the settings, whereas "displayWidth" and
    // "displayHeight" have fixed samples in their rows.
    table["displayActualWidth"] = luaNumber(contentWidth);
    table["displayActualHeight"] = luaNumber(contentHeight);
    return table;
}

std::optional<std::string> nameFormulas(std::string_view value) {
    // A symbol is shown as its token value and not as its Lua text, so "÷" stays "÷" and does not
    // turn into "/". It needs no word and reads the same in each language.
    for (const auto& [symbol, lua] : symbols) {
        if (symbol == value) return std::string(symbol);
    }
    // The projection compares the value field of each row. The result is a pointer into the array,
    // equal to its end when nothing matches, so it must be tested before the name is read.
    const auto* token = std::ranges::find(namedTokens, value, &NamedToken::value);
    return token == std::end(namedTokens) ? std::nullopt : std::optional(app.words[token->name]);
}

}  // namespace brimlake
