/*
 * Writes a formula as one bracketed Lua expression, token by token. The shared template handles
 * numbers and texts, and each public function passes in a translation for the other kinds. The
 * game's translation throws for an unknown name, while the check's puts a zero in its place so
 * that a preview can still be made.
 */
#include "brimlake/gameAndBlocks/formulas/compileFormula.h"

#include "brimlake/gameAndBlocks/lua/luaText.h"
#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "platform/core/strings.h"
#include "words/game.h"

namespace brimlake {
namespace {

// The id is added to the prefix, so a local variable with the id 7 becomes target.var_7.
const FormulaTable dataPrefixes = {
    {"globalVariable", "var_"},
    {"localVariable", "target.var_"},
    {"globalArray", "list_"},
    {"localArray", "target.list_"},
};

std::string valueText(const FormulaToken& token) {
    if (const double* number = token.value.number()) return numberText(*number);
    return token.value.text() ? *token.value.text() : "";
}

// Neighbouring number tokens form one numeral, so they alone get no spaces around them.
template <typename Translate>
std::string compile(const Formula& formula, const Translate& translate) {
    // The tokens 1, ".", 5, "+", 2 give "(1.5 + 2)". A space inside the numeral would break it in
    // two.
    std::string lua = "(";
    for (const FormulaToken& token : formula) {
        if (token.kind == "number") {
            lua += numeralText(token);
        } else {
            lua +=
                " " + (token.kind == "text" ? luaText(withEscapesApplied(valueText(token))) : translate(token)) + " ";
        }
    }
    return lua + ")";
}

}  // namespace

// A value that is neither a number nor the point is written as 0, so no foreign text gets into a
// numeral.
std::string numeralText(const FormulaToken& token) {
    return token.value.number() || token.value.is(".") ? valueText(token) : "0";
}

std::string compileFormula(const Formula& formula, const FormulaTable& names) {
    return compile(formula, [&](const FormulaToken& token) {
        const auto prefix = dataPrefixes.find(token.kind);
        if (prefix != dataPrefixes.end() && token.value.id()) return prefix->second + std::to_string(*token.value.id());

        const auto name = names.find(valueText(token));
        if (name == names.end()) {
            throw Error(app.words.filled(Word::unknownFormulaName, "name", token.kind + " " + valueText(token)));
        }
        // The table holds just the function's name for this token, so the call is completed here
        // with the token's object id, or 0 when it has none.
        if (name->first != "touchesObject2") return name->second;
        return name->second + "(target, " + std::to_string(token.objectId.value_or(0)) + ")";
    });
}

std::string compileFormulaForCheck(const Formula& formula, const FormulaTable& names) {
    return compile(formula, [&](const FormulaToken& token) -> std::string {
        if (token.kind == "globalArray" || token.kind == "localArray") return "{}";
        const auto name = names.find(valueText(token));
        return name == names.end() ? "(0)" : name->second;
    });
}

}  // namespace brimlake
