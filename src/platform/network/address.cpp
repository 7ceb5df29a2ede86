#include "platform/network/address.h"

#include <algorithm>
#include <cctype>

namespace brimlake {
namespace {

// `start` is in lower case; something has to follow it.
bool continuesFrom(std::string_view address, std::string_view start) {
    return address.size() > start.size() && address.find('\0') == std::string_view::npos &&
           std::ranges::equal(address.substr(0, start.size()), start,
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

}  // namespace

bool isWebAddress(std::string_view address) {
    return continuesFrom(address, "http://") || continuesFrom(address, "https://");
}

bool isOpenableAddress(std::string_view address) {
    return isWebAddress(address) || continuesFrom(address, "mailto:") || continuesFrom(address, "tel:");
}

}  // namespace brimlake
