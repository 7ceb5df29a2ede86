// A game packed for other people: a folder that holds the player, the project's archive and a few facts about it.
// No Android package is made here; this folder runs on the desktop.
#pragma once

#include <functional>
#include <string>

namespace brimlake {

namespace playerPackage {

inline constexpr const char* executable = "brimlake-player";
inline constexpr const char* metadataFile = "metadata.json";
// Its entries lie under `project`.
inline constexpr const char* desktopArchive = "importFile";
// Its entries lie at its root.
inline constexpr const char* androidArchive = "importFileAndroid";
// Where a player keeps the project that it carries.
inline constexpr int projectNumber = 2;

}  // namespace playerPackage

struct PackageMetadata {
    std::string appName;
    std::string appPackage;
    std::string versionCode;
    std::string versionName;
};

struct BuildRequest : PackageMetadata {
    std::string pathToBrim;  // absolute
};

// Checks the request at once, and answers the build, which is work for the background. That makes
// "Brimlake/<appPackage>-<versionName>" in the user's Documents folder and answers its path. A build that fails throws,
// and leaves an earlier package of that name whole.
std::function<std::string()> buildApk(const BuildRequest& request);

// Throws when the file is missing or damaged, or holds a name that could lead out of a folder. It needs no engine,
// only the language table.
PackageMetadata readPackageMetadata(const std::string& packageFolder);

}  // namespace brimlake
