// The files that a game may reach: its own project folder, its own temporary folder and, for reading, the resources.
#pragma once

#include <set>

#include "platform/render/bitmap.h"

namespace brimlake {

class GameFiles {
public:
    // As Lua names a directory: "documents", which is also what nil means, "temporary" or "resources".
    using DirectoryName = std::optional<std::string>;

    explicit GameFiles(std::string projectPath) : projectPath_(std::move(projectPath)) {}

    const std::string& projectPath() const { return projectPath_; }

    // These throw for a path that is not the game's. A documents path begins with the project's folder; a temporary
    // one is inside the game's temporary folder.
    FilePath readable(const std::string& path, const DirectoryName& directory = {}) const;
    FilePath writable(const std::string& path, const DirectoryName& directory = {}) const;

    // The temporary folder lasts one run, so that no game sees what another left, nor the same game what it left the
    // time before. Making it clears away whatever stands in its place; it goes again when the run ends.
    void makeTemporaryFolder() const;
    void removeTemporaryFolder() const;

    // Throws when the file is no picture. The picture stays decoded, so that going back to a costume costs nothing.
    Picture picture(const FilePath& file);

private:
    std::string temporaryFolder() const;

    std::string projectPath_;
    std::set<Picture> decoded_;
    std::size_t decodedPixels_ = 0;
};

}  // namespace brimlake
