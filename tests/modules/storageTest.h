// The fixture of the function library's tests.
#pragma once

#include <gmock/gmock.h>

#include "brimlake/modules/names.h"
#include "platform/core/error.h"
#include "platform/storage/disk.h"
#include "support/appTest.h"
#include "support/folderContents.h"
#include "support/projectBuilder.h"

namespace brimlake {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Adds to AppTest the ways in which a user brings files in and out: picking, importing and
// exporting.
class StorageTest : public AppTest {
protected:
    // The hook is global and would make disk steps fail in the tests that follow.
    ~StorageTest() override { disk::faultBeforeStep = nullptr; }

    // Without an argument the result ends in a slash, so relative paths can be appended directly.
    std::string documents(const std::string& path = "") const {
        return testHost.directory(Directory::documents) + "/" + path;
    }

    void pickFile(MediaKind kind, const std::string& name, const std::string& content) {
        testHost.filesToPick.push_back(putOutside(name, content));
        funsP::pickMedium(kind, [this](const PickResult& result) { picked = result; });
        // Runs what is still waiting, so that `picked` and the staging file are ready on return.
        settle();
    }

    std::optional<ProjectEntry> importArchive(const std::string& archive) {
        // Stays empty if the import fails, as the callback is then not called. It is filled by
        // reference, so settle() must come before the return.
        std::optional<ProjectEntry> imported;
        testHost.filesToPick.push_back(archive);
        funsP::importProject([&](const ProjectEntry& project) { imported = project; });
        settle();
        return imported;
    }

    // Answers where the user saved it.
    std::string exportArchive(const std::string& project, const std::string& name) {
        // The place is the same each time, so a second export within a test replaces the first.
        const std::string archive = testHost.outside("saved.brim");
        testHost.placesToSave.push_back(archive);
        funsP::exportProject(project, name, [this] { ++handOvers; });
        settle();
        return archive;
    }

    PickResult picked;
    int handOvers = 0;
};

}  // namespace brimlake
