// The four lists of variables and arrays that the script of the edited object can use.
#pragma once

#include "brimlake/modules/saveFiles.h"

namespace brimlake {

// The project's, or the object's own.
enum class Locality { global, local };

struct DataList {
    VariableKind kind;
    Locality locality;

    // What a selector pair or a formula token calls an entry of this list: "globalVariable", "localArray" and so on.
    std::string storedKind() const;
    static std::optional<DataList> storedAs(std::string_view storedKind);

    // Newest first.
    std::vector<VariableEntry> read() const;
    void write(const std::vector<VariableEntry>& entries) const;
};

}  // namespace brimlake
