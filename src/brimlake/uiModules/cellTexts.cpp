#include "brimlake/uiModules/cellTexts.h"

#include "brimlake/gameAndBlocks/blocks/fixedChoices.h"
#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/loadFormulas.h"
#include "words/blockCells.h"

namespace brimlake {
namespace {

WordId unchosenObject(std::string_view type) {
    if (type == "collision" || type == "endedCollision") return Word::anyObject;
    if (type == "clone" || type == "deleteAllClones" || type.starts_with("broadcastFun>")) return Word::thisObject;
    return Word::newItem;
}

}  // namespace

std::string cellText(const BlockRecord& record, std::size_t index, PartKind kind, const ScriptNames& names) {
    if (kind == PartKind::cell) return loadFormula(record.formula(index), names);

    const Selector& chosen = record.selector(index);
    const auto nameIn = [&](const std::string& list) { return names.find(list, chosen.value.id()); };
    const std::string& unchosen = app.words[Word::newItem];
    switch (kind) {
        case PartKind::shapeHitbox: return chosen.value.text() ? *chosen.value.text() : "";
        case PartKind::function: return nameIn("function").value_or("");
        case PartKind::objects: return nameIn("objects").value_or(app.words[unchosenObject(record.type)]);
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
