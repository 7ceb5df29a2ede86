// The player's entry point on the desktop. It plays the game of the package folder in which it lies.
#include "ApkLogic.h"
#include "brimlake/modules/playerPackage.h"
#include "desktopProgram.h"

namespace brimlake {
namespace {

DesktopIdentity identityOfPackage() {
    const PackageMetadata metadata = readPackageMetadata(DesktopHost::folderOfExecutable());
    return {.title = metadata.appName,
            .dataFolder = "brimlake-games/" + metadata.appPackage,
            .appVersion = metadata.versionName};
}

}  // namespace
}  // namespace brimlake

int main() {
    return brimlake::runDesktopProgram(brimlake::identityOfPackage, brimlake::startPlayer);
}
