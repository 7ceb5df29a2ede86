/*
 * Writes a formula's tokens as one string, with an optional cursor mark. Variables, arrays and
 * objects are looked up by their ids, and a word for a missing one stands in when the lookup finds
 * nothing.
 */
#include "brimlake/uiModules/loadFormulas.h"

#include "brimlake/gameAndBlocks/formulas/allFormulas.h"
#include "brimlake/settings/settings.h"
#include "platform/core/strings.h"
#include "words/blockCells.h"

namespace brimlake {
namespace {

constexpr const char* cursorMark = "│";

// Two neighbours that both join are written without a space between them.
bool joins(const FormulaToken& token) {
    for (const char* symbol : {"-", "+", "÷", "×", "(", ")", ""}) {
        if (token.value.is(symbol)) return true;
    }
    return token.kind == "number";
}

std::string literal(const Value& value) {
    if (value.number()) return numberText(*value.number());
    return value.text() ? *value.text() : "";
}

std::string tokenText(const FormulaToken& token, const ScriptNames& names) {
    const auto nameOr = [&](WordId missing) {
        return names.find(token.kind, token.value.id()).value_or(app.words[missing]);
    };
    if (token.kind == "number") return literal(token.value);
    if (token.kind == "text") return "'" + literal(token.value) + "'";
    if (token.kind == "globalVariable" || token.kind == "localVariable") {
        return '"' + nameOr(Word::missingVariable) + '"';
    }
    if (token.kind == "globalArray" || token.kind == "localArray") return "*" + nameOr(Word::missingArray) + "*";

    const std::string name = nameFormulas(literal(token.value)).value_or("error");
    if (!token.value.is("touchesObject2") || !token.objectId) return name;
    return name + "(" + names.find("objects", token.objectId).value_or(app.words[Word::missingObject]) + ")";
}

}  // namespace

std::string loadFormula(const Formula& tokens, const ScriptNames& names, std::optional<std::size_t> cursor) {
    std::string shown;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // The tokens 1, + and 2 run together, while a text and the + after it get two spaces
        // between them. No space is put before the first token or an opening bracket.
        if (i > 0 && !tokens[i].value.is("(") && !(joins(tokens[i - 1]) && joins(tokens[i]))) shown += "  ";
        // Comes after the spacing, so the mark touches the token it precedes. A cursor without a
        // value equals no index.
        if (cursor == i) shown += cursorMark;
        shown += tokenText(tokens[i], names);
    }
    // A cursor behind the last token; for an empty formula this is position 0.
    if (cursor == tokens.size()) shown += cursorMark;
    return shown;
}

}  // namespace brimlake
