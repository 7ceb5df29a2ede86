// ZIP archives of folders. Paths are absolute.
#pragma once

#include <string>

#include "platform/core/error.h"
#include "platform/storage/disk.h"

namespace brimlake::zip {

// An archive that is broken, is too large, or has an entry that is a link or would land outside its folder.
class BadArchive : public Error {
public:
    explicit BadArchive(const std::string& archive) : Error(Problem::damaged, archive) {}
};

enum class Compression { none, deflate };

// Packs every file below `folder`, each under `prefix` and its relative path. `archive` is replaced whole or not at
// all.
void pack(const std::string& folder, const std::string& archive, Compression compression,
          const std::string& prefix = {});

// Unpacks the entries whose names begin with `prefix`, without it. All entries are checked before any is written.
void unpack(const std::string& archive, const disk::NewFolder& folder, const std::string& prefix = {});

}  // namespace brimlake::zip
