// Which addresses may be followed. Games and catalogues name addresses, so none of them is trusted.
#pragma once

#include <string_view>

namespace brimlake {

// An http or https address.
bool isWebAddress(std::string_view address);

// What may be handed to the system: a web, mailto or tel address.
bool isOpenableAddress(std::string_view address);

// Followed by a resource's path, it makes an address that only a request with `allowsBundled` can fetch.
inline constexpr std::string_view bundledScheme = "bundled:";

}  // namespace brimlake
