// The dialog that asks for a new project's name and orientation.
#pragma once

#include "brimlake/uiModules/createTextField.h"

namespace brimlake {

struct NewProjectResult : InputLineResult {
    bool isHorizontal = false;
};

void inputLineProject(const Wording& title, Validator validator, const std::string& initialText,
                      std::function<void(const NewProjectResult&)> callback);

}  // namespace brimlake
