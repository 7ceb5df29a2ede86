// The stored text of a project's records. Decoding throws `WrongShape`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "brimlake/modules/records.h"

namespace brimlake {

// For the entry types of records.h, and for `Id`.
template <typename Entry>
std::vector<Entry> decodeEntries(std::string_view text);
template <typename Entry>
std::string encodeEntries(const std::vector<Entry>& entries);

// "[]" decodes to the defaults.
ProjectOptions decodeOptions(std::string_view text);
std::string encodeOptions(const ProjectOptions& options);

}  // namespace brimlake
