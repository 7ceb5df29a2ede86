// For comparing what is on the disk, independently of the code under test.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace brimlake {

// Every file below a folder by its relative path, with its bytes.
using FolderContents = std::map<std::string, std::string>;

inline FolderContents contentsOf(const std::filesystem::path& folder) {
    FolderContents contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        contents[entry.path().lexically_relative(folder)] = bytes.str();
    }
    return contents;
}

}  // namespace brimlake
