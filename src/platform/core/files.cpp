/*
 * Resolves a FilePath to bytes, either from the bundle inside the executable or from a directory
 * that the host names. Both ways pass through staysInside(), so a path that climbs out is refused
 * before any lookup. An absent file is an empty optional, while a failed read is an Error.
 */
#include "platform/core/files.h"

#include <QResource>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/core/error.h"
#include "platform/core/strings.h"
#include "platform/host.h"

extern "C" const unsigned char brimlakeResourceBundle[];

namespace brimlake {

bool staysInside(std::string_view path) {
    const bool hasDrive = path.size() > 1 && path[1] == ':';
    if (hasDrive || path.starts_with('/') || path.starts_with('\\') || path.find('\0') != path.npos) return false;
    if (path.find("..") == path.npos) return true;
    // Only a whole part counts: "a..b" stays inside, "a/../b" does not. Backslashes are turned
    // first, so "a\..\b" is caught too.
    const auto parts = split(replaceAll(path, "\\", "/"), "/");
    return std::ranges::find(parts, "..") == parts.end();
}

std::string absolutePath(const FilePath& file) {
    if (file.directory == Directory::resources || !staysInside(file.path)) throw Error(Problem::cannotRead, file.path);
    const std::string directory = host().directory(file.directory);
    return file.path.empty() ? directory : directory + "/" + file.path;
}

std::optional<std::string_view> findResource(std::string_view path) {
    // A static local, so the bundle is registered once, on the first lookup.
    [[maybe_unused]] static const bool registered = QResource::registerResource(brimlakeResourceBundle, "/bundle");
    if (!staysInside(path)) return std::nullopt;
    const QResource resource(":/bundle/" + QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    // A directory in the bundle is valid but has no data, and counts as not found.
    if (!resource.isValid() || !resource.data()) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(resource.data()), resource.size());
}

std::optional<std::string> readFile(const FilePath& file) {
    if (file.directory == Directory::resources) return std::optional<std::string>(findResource(file.path));

    const std::string path = absolutePath(file);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!stream && errno == ENOENT) return std::nullopt;
    if (!stream) throw Error(Problem::cannotRead, file.path, errno);

    std::string content;
    std::array<char, 1 << 16> buffer;
    // fread gives 0 at the end and on failure alike, so ferror has to tell them apart after the
    // loop.
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), stream.get())) {
        content.append(buffer.data(), count);
    }
    if (std::ferror(stream.get())) throw Error(Problem::cannotRead, file.path, errno);
    return content;
}

}  // namespace brimlake
