/*
 * Looks up interface texts and fills their placeholders.
 */
#include "brimlake/settings/words.h"

#include "platform/core/strings.h"

namespace brimlake {

const std::string& Words::operator[](WordId id) const {
    static const std::string none;
    // Numbers start at 1. Zero wraps round to a huge index and fails the range test like any
    // number past the end.
    const auto index = static_cast<std::size_t>(id) - 1;
    return index < texts_.size() ? texts_[index] : none;
}

std::string Words::filled(WordId id, const std::string& placeholder, const std::string& value) const {
    return replaceAll((*this)[id], "<" + placeholder + ">", value);
}

}  // namespace brimlake
