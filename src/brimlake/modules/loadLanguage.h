// Loads the language table that the user has chosen.
#pragma once

#include "brimlake/settings/words.h"

namespace brimlake {

// The language to speak until the user has chosen one. The editor begins in Russian. A player has no menu to choose
// from, so it follows the system's locale.
Language defaultLanguage(const std::string& localeLanguage);

// From "selectLanguage.txt", when there is one. Anything but "English" there means Russian.
Language chosenLanguage();

Words loadLanguage(Language language);

}  // namespace brimlake
