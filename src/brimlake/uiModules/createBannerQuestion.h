// The question box: yes or no, or a message with one button. Only its buttons close it.
#pragma once

#include <optional>

#include "brimlake/uiModules/wording.h"

namespace brimlake {

struct QuestionLabels {
    Wording no;
    Wording yes;
};

void newBannerQuestion(const Wording& question, std::function<void(bool isOk)> callback,
                       const std::optional<QuestionLabels>& labels = {});

// With an OK button alone. A message that is already open on this screen is not opened twice.
void showMessage(const Wording& message, Action onClosed = {});

}  // namespace brimlake
