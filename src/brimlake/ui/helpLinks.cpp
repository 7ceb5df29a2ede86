#include "brimlake/ui/helpLinks.h"

#include <fmt/format.h>

#include <cctype>

#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/host.h"
#include "platform/storage/disk.h"

namespace brimlake {
namespace {

std::string fileAddress(const std::string& path) {
    std::string address = "file://";
    for (const unsigned char byte : path) {
        const bool isPlain = byte < 0x80 && (std::isalnum(byte) || byte == '/' || byte == '.');
        address += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return address;
}

// A browser cannot look inside the executable, so it is given a copy.
std::string guideAddress() {
    const std::string resource = app.words.language() == Language::english ? "guide/eng.html" : "guide/ru.html";
    const auto guide = findResource(resource);
    if (!guide) throw Error(Problem::cannotRead, resource);
    const std::string copy = absolutePath(stagingFile("guide.html"));
    // Written again at each opening, so the copy follows a change of language.
    disk::replaceFile(copy, *guide);
    return fileAddress(copy);
}

}  // namespace

const std::string chatLink = CHAT_LINK;
const std::string tutorialsLink = TUTORIALS_LINK;

void openHelpLink(const std::string& address) {
    host().openInBrowser(address.empty() ? guideAddress() : address);
}

}  // namespace brimlake
