// The placeholder for a picture, sound or video that is missing or broken.
#pragma once

#include "platform/core/files.h"
#include "platform/render/bitmap.h"

namespace brimlake {

inline constexpr const char* missingFile = "images/missing.png";

inline Picture missingPicture() {
    return loadPicture(resourceFile(missingFile));
}

// `path` is in the documents directory.
inline Picture pictureOrMissing(const std::string& path) {
    const Picture picture = loadPicture(documentFile(path));
    return picture ? picture : missingPicture();
}

}  // namespace brimlake
