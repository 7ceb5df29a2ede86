/*
 * Maps the four pairs of kind and locality to their stored names and to the saved lists. Reading
 * and writing both go through ownerOf(), so they follow whichever project and object app names at
 * the time.
 */
#include "brimlake/gameAndBlocks/blocks/dataLists.h"

#include "brimlake/settings/settings.h"

namespace brimlake {
namespace {

const std::string& ownerOf(Locality locality) {
    return locality == Locality::global ? app.idProject : app.idObject;
}

}  // namespace

std::string DataList::storedKind() const {
    const std::string scope = locality == Locality::global ? "global" : "local";
    return scope + (kind == VariableKind::array ? "Array" : "Variable");
}

// Compares against the names that storedKind() builds, so the two directions cannot drift apart.
// "localArray" matches on the fourth try; an unknown name gives nullopt.
std::optional<DataList> DataList::storedAs(std::string_view storedKind) {
    for (const VariableKind kind : {VariableKind::variable, VariableKind::array}) {
        for (const Locality locality : {Locality::global, Locality::local}) {
            if (const DataList list{kind, locality}; list.storedKind() == storedKind) return list;
        }
    }
    return std::nullopt;
}

std::vector<VariableEntry> DataList::read() const {
    return funsP::readVariables(ownerOf(locality), kind);
}

void DataList::write(const std::vector<VariableEntry>& entries) const {
    funsP::writeVariables(ownerOf(locality), kind, entries);
}

}  // namespace brimlake
