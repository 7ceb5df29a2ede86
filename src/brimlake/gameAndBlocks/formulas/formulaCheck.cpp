/*
 * Runs a formula in a fresh Lua interpreter with limits on memory and time, and brings back its
 * value. previewFormula compiles the tokens with sample values and hands the text to
 * checkExpression.
 */
#include "brimlake/gameAndBlocks/formulas/formulaCheck.h"

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/gameAndBlocks/formulas/compileFormula.h"
#include "platform/core/error.h"

namespace brimlake {
namespace {

constexpr std::size_t mostBytes = 64 << 20;
constexpr double longestMs = 500;

}  // namespace

std::optional<FormulaValue> checkExpression(const std::string& expression) {
    // Declared before the interpreter, whose callbacks write to it by reference. It stays empty
    // when the script calls none of them.
    std::optional<FormulaValue> value;
    LuaState lua({.liveBytes = mostBytes, .shouldStop = [](double busyMs) { return busyMs > longestMs; }});
    bindUtilities(lua);
    lua.library("check")
        .value("expression", expression)
        .function("boolean", [&](bool answer) { value = answer; })
        .function("number", [&](double answer) { value = answer; })
        .function("string", [&](const std::string& answer) { value = answer; });
    // A run that reports an error gives nothing, even if a callback has already stored a value.
    return lua.run("require('script.formulaCheck')", "check") ? std::nullopt : value;
}

std::optional<FormulaValue> previewFormula(const Formula& formula, const std::vector<MediaEntry>& images) {
    try {
        return checkExpression(compileFormulaForCheck(formula, calculateRedactorFormulas(images)));
    } catch (const Error&) {
        return std::nullopt;  // a text with an unfinished escape
    }
}

}  // namespace brimlake
