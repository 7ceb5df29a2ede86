/*
 * Builds the snippet groups for a formula category and changes entries in the stored data lists.
 * The data category is made from the variable and array lists alone; other categories come from
 * the palette, and functions also get a group for the default array. Renaming and deleting share
 * one path: read the list, find the entry by id, change it, write the list back.
 */
#include "brimlake/ui/redactorFormulas/snippets.h"

#include <algorithm>

#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"
#include "brimlake/gameAndBlocks/blocks/dataLists.h"
#include "brimlake/settings/settings.h"
#include "words/formulaEditor.h"

namespace brimlake {
namespace {

// The order here is the order in which the groups are shown.
constexpr std::pair<DataList, WordId> dataLists[] = {
    {{VariableKind::variable, Locality::global}, Word::projectVariables},
    {{VariableKind::variable, Locality::local}, Word::objectVariables},
    {{VariableKind::array, Locality::global}, Word::projectArrays},
    {{VariableKind::array, Locality::local}, Word::objectArrays},
};

std::vector<SnippetGroup> dataGroups() {
    std::vector<SnippetGroup> groups;
    for (const auto& [list, label] : dataLists) {
        SnippetGroup group{app.words[label]};
        for (const VariableEntry& entry : list.read()) group.snippets.push_back({{list.storedKind(), entry.id}});
        // A list without entries gets no group, so no heading stands over nothing.
        if (!group.snippets.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

SnippetGroup arrayGroup() {
    const Selector chosen = defaultArray();
    // Without an array to work on, the group has only a title that says so, and no snippets.
    if (chosen.value.isAbsent()) return {app.words[Word::noArraySnippets]};
    return arraySnippets({chosen.kind, chosen.value});
}

// Has `change` work on the token's list and its entry there, and writes the list.
template <typename Change>
void changeDataEntry(const FormulaToken& token, Change change) {
    // The token's kind must be one that a data list stores; for another kind value() throws.
    const DataList list = DataList::storedAs(token.kind).value();
    std::vector<VariableEntry> entries = list.read();
    const auto entry = std::ranges::find_if(entries, [&](const auto& each) { return each.id == token.value.id(); });
    // An id that is no longer in the list changes nothing and writes nothing.
    if (entry == entries.end()) return;
    change(entries, entry);
    list.write(entries);
}

}  // namespace

std::vector<SnippetGroup> snippetGroups(FormulaCategory category) {
    if (category == FormulaCategory::data) return dataGroups();
    std::vector<SnippetGroup> groups = allCategotiesAndFormulas(category);
    if (category == FormulaCategory::functions) groups.push_back(arrayGroup());
    return groups;
}

void renameDataEntry(const FormulaToken& token, const std::string& name) {
    // Only the name changes; the id stays, so tokens that refer to the entry still find it.
    changeDataEntry(token, [&](auto&, auto entry) { entry->name = name; });
}

void deleteDataEntry(const FormulaToken& token) {
    changeDataEntry(token, [](auto& entries, auto entry) { entries.erase(entry); });
}

}  // namespace brimlake
