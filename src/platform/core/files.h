// Files named relative to the application's directories.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimlake {

enum class Directory {
    resources,
    documents,
    // Scratch files that the application hands out: a running game's are below it.
    temporary,
    // The application's own work in progress, such as archives on their way out. Nothing that it hands out is here.
    staging,
};

struct FilePath {
    Directory directory = Directory::resources;
    std::string path;  // relative, with "/" between its parts

    friend bool operator==(const FilePath&, const FilePath&) = default;
};

inline FilePath resourceFile(std::string path) {
    return {Directory::resources, std::move(path)};
}
inline FilePath documentFile(std::string path) {
    return {Directory::documents, std::move(path)};
}
inline FilePath temporaryFile(std::string path) {
    return {Directory::temporary, std::move(path)};
}
inline FilePath stagingFile(std::string path) {
    return {Directory::staging, std::move(path)};
}

// True for a relative path with no ".." part, drive or NUL: one that cannot leave the directory it starts from.
bool staysInside(std::string_view path);

// Where a file outside the resources is on this machine. Throws for a resource and for a path that climbs out.
std::string absolutePath(const FilePath& file);

// Resources are inside the executable; the view lasts for the whole run.
std::optional<std::string_view> findResource(std::string_view path);

// Nothing when the file does not exist. Throws when it exists and cannot be read.
std::optional<std::string> readFile(const FilePath& file);

}  // namespace brimlake
