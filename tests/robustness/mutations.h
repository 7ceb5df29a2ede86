// Ways in which a file from a stranger, or from a failing disk, can be wrong.
#pragma once

#include <string>

#include "dice.h"

namespace brimlake {

// Flips, drops or repeats bytes, or cuts the end off.
std::string withDamagedBytes(std::string bytes, Dice& dice);

// Still JSON, with values replaced, dropped, repeated or moved. Other content gets damaged bytes.
std::string withWrongValues(const std::string& content, Dice& dice);

}  // namespace brimlake
