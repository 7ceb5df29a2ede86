/*
 * Checks a proposed list-entry name against those in use and asks for one in the input line, whose
 * validator is that same check bound to the question's own list.
 */
#include "brimlake/uiModules/names.h"

#include <algorithm>

#include "brimlake/uiModules/createTextField.h"
#include "words/common.h"

namespace brimlake {

std::string nameCheck(const std::string& name, const std::vector<std::string>& taken) {
    if (name.empty()) return app.words[Word::nameEmpty];
    return std::ranges::find(taken, name) == taken.end() ? "" : app.words[Word::nameTaken];
}

void askForName(NameQuestion question) {
    // The list is moved into the validator, so the check does not depend on anything of the
    // caller's once this function has returned.
    const Validator check = [taken = std::move(question.taken)](const std::string& name) {
        return nameCheck(name, taken);
    };
    newInputLine({question.title, question.description, check, question.initial},
                 [closed = question.closed, named = question.named](const InputLineResult& result) {
                     if (closed) closed();
                     if (result.isOk) named(onOneLine(result.value));
                 });
}

}  // namespace brimlake
