/*
 * Builds the folder in which a game is handed on, and reads its metadata back. buildApk checks the
 * names and the player first and answers a function that does the slow work: it copies the player,
 * repacks the project's archive, writes the metadata and commits the folder last. Both directions
 * apply the same rule to the names.
 */
#include "brimlake/modules/playerPackage.h"

#include <algorithm>

#include "brimlake/modules/jsonText.h"
#include "brimlake/modules/projectPaths.h"
#include "brimlake/settings/settings.h"
#include "platform/host.h"
#include "platform/storage/zip.h"
#include "words/storage.h"

namespace brimlake {

namespace {

// Refuses an empty name and one of dots alone, such as "..", while "1.0" passes. The character is
// taken as unsigned because the bytes of a UTF-8 letter could otherwise be negative and count as
// control characters.
bool isPlainFolderName(const std::string& name) {
    const auto isRefused = [](unsigned char character) {
        return character == '/' || character == '\\' || character < ' ';
    };
    return name.find_first_not_of('.') != std::string::npos && std::ranges::none_of(name, isRefused);
}

void requirePlainNames(const PackageMetadata& metadata) {
    if (!isPlainFolderName(metadata.appPackage) || !isPlainFolderName(metadata.versionName)) {
        throw Error(app.words[Word::unsafePackageName]);
    }
}

std::string encode(const PackageMetadata& metadata) {
    return jsonText({{"appName", metadata.appName},
                     {"appPackage", metadata.appPackage},
                     {"versionCode", metadata.versionCode},
                     {"versionName", metadata.versionName}});
}

// Taken by value because looking up a missing key with [] adds it as null. textFrom then refuses
// the null, so a missing key and a wrong type fail alike.
PackageMetadata decode(Json json) {
    requireShape(json.is_object());
    return {textFrom(json["appName"]), textFrom(json["appPackage"]), textFrom(json["versionCode"]),
            textFrom(json["versionName"])};
}

void putPlayer(const disk::NewFolder& package, const std::string& player) {
    disk::NewFile copy(package.place(playerPackage::executable));
    copy.appendFile(player);
    copy.makeExecutable();
    copy.commit(disk::Flush::later);
}

void putProjectArchive(const disk::NewFolder& package, const std::string& brim, const std::string& unpackedPath) {
    // Only a place to work in, and so never committed. The archive is unpacked and packed again to
    // bring its entries under the folder of the player's project number.
    const disk::NewFolder unpacked(unpackedPath);
    zip::unpack(brim, unpacked);
    zip::pack(unpacked.path(), package.place(playerPackage::desktopArchive), zip::Compression::deflate,
              funsP::projectFolder(playerPackage::projectNumber) + "/");
}

}  // namespace

std::function<std::string()> buildApk(const BuildRequest& request) {
    requirePlainNames(request);
    const std::string player = host().executableDirectory() + "/" + playerPackage::executable;
    if (!disk::isFile(player)) throw Error(app.words.filled(Word::playerMissing, "file", player));

    const std::string folder = host().userDocuments() + "/Brimlake/" + request.appPackage + "-" + request.versionName;
    // Everything is captured by value, since the function may run after the caller's request is
    // gone.
    return [request, player, folder, unpacked = absolutePath(stagingFile("package"))] {
        disk::NewFolder package(folder);
        putPlayer(package, player);
        putProjectArchive(package, request.pathToBrim, unpacked);
        package.write(playerPackage::metadataFile, encode(request));
        package.commitOver();
        return folder;
    };
}

PackageMetadata readPackageMetadata(const std::string& packageFolder) {
    const std::string file = packageFolder + "/" + playerPackage::metadataFile;
    try {
        // A missing file is reported with the same words as a damaged one.
        requireShape(disk::isFile(file));
        const PackageMetadata metadata = decode(parseJson(disk::readWhole(file)));
        // The file may have been changed since it was built, so its names are checked again. Their
        // error is not a WrongShape and passes the handler below with its own words.
        requirePlainNames(metadata);
        return metadata;
    } catch (const WrongShape&) {
        throw Error(app.words.filled(Word::gameFileBroken, "file", file));
    }
}

}  // namespace brimlake
