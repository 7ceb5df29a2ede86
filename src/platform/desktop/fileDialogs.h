// The desktop's open and save dialogs. They return at once, and the stage goes on running behind them.
#pragma once

#include "platform/host.h"

class QWidget;

namespace brimlake {

// `patterns` are like "*.png"; none means every file.
void showOpenDialog(QWidget& window, const std::vector<std::string>& patterns, Host::PathChosen done);
void showSaveDialog(QWidget& window, const std::string& suggestedName, Host::PathChosen done);

std::string userDocumentsFolder();

}  // namespace brimlake
