// A new, empty folder that is deleted with all it holds.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace brimlake {

class ScratchFolder {
public:
    ScratchFolder() : path_((std::filesystem::temp_directory_path() / "brimlake-test-XXXXXX").string()) {
        // mkdtemp writes the unique name over the six X's in path_ itself.
        if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
    }
    // A copy would delete the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw for a failed deletion, which in a
        // destructor would end the process.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace brimlake
