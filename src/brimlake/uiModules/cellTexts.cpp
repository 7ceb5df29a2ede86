#include "brimlake/uiModules/cellTexts.h"

#include <fmt/format.h>

#include <cmath>

#include "brimlake/gameAndBlocks/blocks/fixedChoices.h"
#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/loadFormulas.h"
#include "platform/core/strings.h"
#include "words/blockCells.h"

namespace brimlake {
namespace {

// What a narrow cell has room for in the usual font.
constexpr std::size_t longestNumber = 8;

// A dragged position is stored with all its digits, which would be shown small and cut short.
std::string formulaText(const Formula& formula, const ScriptNames& names) {
    const std::string whole = loadFormula(formula, names);
    const bool isLoneNumber = formula.size() == 1 && formula[0].kind == "number" && formula[0].value.number();
    if (!isLoneNumber || whole.size() <= longestNumber) return whole;
    const std::string rounded = numberText(std::round(*formula[0].value.number() * 10) / 10 + 0.0);  // never -0
    return rounded == whole ? whole : "≈ " + rounded;
}

// In whole numbers, as the hit-box editor's fields show the vertices.
std::string shapeText(const std::string& stored) {
    if (!stored.starts_with('[') || !stored.ends_with(']')) return stored;
    std::vector<std::string> numbers = split(stored.substr(1, stored.size() - 2), ",");
    for (std::string& number : numbers) {
        if (const auto value = numberIn(number)) number = numberText(std::floor(*value + 0.5));
    }
    return fmt::format("[{}]", fmt::join(numbers, ","));
}

}  // namespace

std::string cellText(const BlockRecord& record, std::size_t index, PartKind kind, const ScriptNames& names) {
    if (kind == PartKind::cell) return formulaText(record.formula(index), names);

    const Selector& chosen = record.selector(index);
    const auto nameIn = [&](const std::string& list) { return names.find(list, chosen.value.id()); };
    const std::string& unchosen = app.words[Word::newItem];
    switch (kind) {
        case PartKind::shapeHitbox: return chosen.value.text() ? shapeText(*chosen.value.text()) : "";
        case PartKind::function: return nameIn("function").value_or("");
        case PartKind::objects: return nameIn("objects").value_or(noObjectLabel(record.type));
        case PartKind::goTo: return nameIn("objects").value_or(fixedChoiceLabel(kind, chosen.value));
        case PartKind::variables:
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
