/*
 * Turns one parameter of a block into the text its cell shows. Formulas go through the formula
 * loader, and a lone number too long for its cell is rounded. For most other kinds the chosen id
 * is looked up in the list of names that fits the kind, with a fixed label or a placeholder when
 * no name is found.
 */
#include "brimlake/uiModules/cellTexts.h"

#include <cmath>

#include "brimlake/gameAndBlocks/blocks/fixedChoices.h"
#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/fittedLine.h"
#include "brimlake/uiModules/loadFormulas.h"
#include "platform/core/strings.h"
#include "words/blockCells.h"

namespace brimlake {
namespace {

// A dragged position is stored with all its digits, more than a cell may have room for.
std::string formulaText(const Formula& formula, const ScriptNames& names, double width) {
    const std::string whole = loadFormula(formula, names);
    const bool isLoneNumber = formula.size() == 1 && formula[0].kind == "number" && formula[0].value.number();
    if (!isLoneNumber || fitsWhole(whole, width)) return whole;
    // Keeps one decimal: 12.3456 becomes 123.456, then 123, then 12.3. For -0.04 the rounding
    // gives -0, and adding 0.0 turns that into 0.
    const std::string rounded = numberText(std::round(*formula[0].value.number() * 10) / 10 + 0.0);  // never -0
    return rounded == whole ? whole : "≈ " + rounded;
}

}  // namespace

std::string cellText(const BlockRecord& record, std::size_t index, PartKind kind, const ScriptNames& names,
                     double width) {
    if (kind == PartKind::cell) return formulaText(record.formula(index), names, width);

    const Selector& chosen = record.selector(index);
    const auto nameIn = [&](const std::string& list) { return names.find(list, chosen.value.id()); };
    const std::string& unchosen = app.words[Word::newItem];
    switch (kind) {
        case PartKind::shapeHitbox: return chosen.value.text() ? *chosen.value.text() : "";
        case PartKind::function: return nameIn("function").value_or("");
        case PartKind::objects: return nameIn("objects").value_or(noObjectLabel(record.type));
        // The choice may be an object or a fixed target, so a value without an object's name is
        // read as a fixed choice.
        case PartKind::goTo: return nameIn("objects").value_or(fixedChoiceLabel(kind, chosen.value));
        case PartKind::variables:
            // Whatever is not marked as global is looked up among the local names.
            return nameIn(chosen.kind == "globalVariable" ? chosen.kind : "localVariable").value_or(unchosen);
        case PartKind::arrays:
            return nameIn(chosen.kind == "globalArray" ? chosen.kind : "localArray").value_or(unchosen);
        case PartKind::backgrounds:
        case PartKind::scenes:
        case PartKind::images:
        case PartKind::sounds:
        case PartKind::videos: return nameIn(kindName(kind)).value_or(unchosen);
        default: return fixedChoiceLabel(kind, chosen.value);
    }
}

}  // namespace brimlake
