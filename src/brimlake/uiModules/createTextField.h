// The input line: a dialog that asks for one text and checks it while the user types.
#pragma once

#include "brimlake/uiModules/wording.h"
#include "platform/widgets/textInput.h"

namespace brimlake {

// Answers the refusal to show for a trimmed text, or "" to accept it.
using Validator = std::function<std::string(const std::string&)>;

struct InputLineOptions {
    Wording title;  // takes no room when it is empty
    Wording description;
    Validator validator;
    std::string initialText;
    bool keepsSpaces = false;  // checks the text and hands it back exactly as it was typed
    Ref<Group> footer;         // more controls, above the buttons; its origin is the middle of its top edge
};

struct InputLineResult {
    bool isOk = false;
    std::string value;  // trimmed; line breaks inside it stay
};

// Answers the dialog's root group.
Ref<Group> newInputLine(InputLineOptions options, std::function<void(const InputLineResult&)> callback);

// The look of all the editor's text boxes: black on white on the desktop, white on the screen's own ground on a device.
TextInputLook editorTextLook();

}  // namespace brimlake
