// Loads the language table that the user has chosen.
#pragma once

#include "brimlake/settings/words.h"

namespace brimlake {

// From "selectLanguage.txt". Anything but "English" there means Russian.
Language chosenLanguage();

Words loadLanguage(Language language);

}  // namespace brimlake
