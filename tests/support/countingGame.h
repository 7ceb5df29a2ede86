// A game that shows whether its saves last: every start adds to a saved variable.
#pragma once

#include "support/projectBuilder.h"

namespace brimlake {

inline void makeCountingGame(const ProjectBuilder& project, int step, const std::string& background = "#FF0000") {
    const Selector total = pick("globalVariable", 1);
    funsP::writeVariables(project.folder, VariableKind::variable, {{1, "total"}});
    project.background().script({block("start"), block("readVariable", {total}),
                                 block("editVariable", {total, num(step)}), block("saveVariable", {total}),
                                 block("setBackgroundColorHex", {text(background)})});
}

// The game's list of variables once it has counted that far.
inline std::string savedTotal(int total) {
    return R"([[1,"total",)" + std::to_string(total) + "]]";
}

}  // namespace brimlake
