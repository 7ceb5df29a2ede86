// Fails each step of an operation in turn, once as a passing error would and once for good, as a kill would.
#include <cerrno>

#include "storageTest.h"

namespace brimlake {
namespace {

namespace fs = std::filesystem;

// What the user would find: the files of everything that a list names. The counter may run ahead, and a project's
// picture is chosen at random.
FolderContents listedWork(const std::string& documents) {
    FolderContents work;
    // The key is used for comparison only, so folder and list are joined without a slash. The path
    // needs `documents` to end in one, as the fixture's documents() does.
    const auto note = [&](const std::string& folder, std::initializer_list<const char*> lists) {
        for (const char* list : lists) work[folder + list] = disk::readWhole(documents + folder + "/" + list + ".txt");
    };
    const auto noteObject = [&](const std::string& object) {
        note(object, {"scripts", "images", "sounds", "variables", "arrays"});
        // Image files are read too, so a list entry whose picture was lost or mixed up shows as a
        // difference.
        for (const MediaEntry& image : funsP::readMedia(object, MediaKind::image)) {
            const std::string file = funsP::mediaFile(object, MediaKind::image, image.id);
            work[file] = disk::readWhole(documents + file);
        }
    };
    for (const ProjectEntry& project : funsP::readSettings().projects) {
        // The name is stored under the id, so a project listed under another name counts as a
        // change as well.
        work[project.id] = project.name;
        note(project.id, {"scenes", "options", "variables", "arrays"});
        for (const SceneEntry& entry : funsP::readScenes(project.id)) {
            const std::string scene = funsP::sceneFolder(project.id, entry.id);
            note(scene, {"objects", "functions"});
            for (const ObjectEntry& object : funsP::readObjects(scene))
                noteObject(funsP::objectFolder(scene, object.id));
        }
    }
    return work;
}

// Runs an operation again and again from one saved starting state, failing a different disk step
// each time. Afterwards the listed work must be either wholly that from before or wholly the
// finished result.
class InterruptedWrites : public StorageTest {
protected:
    InterruptedWrites() {
        ProjectBuilder("First").background().image("sky", "SKY").script({block("start")});
        funsP::addProject("Second", false);
        archive = exportArchive("project_1", "First");
        // The pick is staged inside the documents folder before the snapshot is taken, so each run
        // finds it there again.
        pickFile(MediaKind::image, "cat.png", "CAT");
        // The snapshot lies outside the documents folder, which run() deletes and refills.
        fs::copy(documents(), testHost.outside("before"), fs::copy_options::recursive);
    }

    void failEachStepOf(const Action& operation) {
        const FolderContents before = listedWork(documents());
        // A run without faults counts the steps and gives the finished state. With 5 steps, 10
        // faulty runs follow: each step once as a passing error and once as a kill.
        const int stepCount = run(operation, [](int) { return false; });
        const FolderContents after = listedWork(documents());
        // An operation that changed nothing listed would make the comparison below pass whatever
        // happened.
        ASSERT_NE(before, after);

        for (int failing = 0; failing < stepCount; ++failing) {
            for (const bool isKill : {false, true}) {
                SCOPED_TRACE(testing::Message() << "step " << failing << (isKill ? ", killed" : ""));
                // With step 2 failing, a passing error hits step 2 alone, while a kill hits 2, 3,
                // 4 and so on, so that no clean-up can succeed either.
                run(operation, [&](int step) { return step == failing || (isKill && step > failing); });
                // Only after a passing error can the operation tidy up after itself, so leftovers
                // are allowed after a kill.
                if (!isKill && !failures.empty()) expectNoHalfMadeFolder();

                // Opens the store anew, as the next start of the application would, before looking
                // at what is listed.
                funsP::openSettingsStore();
                // A reported failure must leave the old work. Without a report the user takes the
                // operation as done, so the full result must be there even though a step failed.
                ASSERT_EQ(listedWork(documents()), failures.empty() ? after : before);
                // Emptied for the next round, whose outcome is judged by whether this list is
                // empty.
                failures.clear();
            }
        }
    }

    std::string archive;

private:
    // From the starting state. Answers the number of steps taken.
    int run(const Action& operation, const std::function<bool(int step)>& fails) {
        fs::remove_all(documents());
        fs::copy(testHost.outside("before"), documents(), fs::copy_options::recursive);
        int step = 0;
        // Called before each disk step. Counting happens here even when nothing fails, and a
        // nonzero answer is the error that the step reports.
        disk::faultBeforeStep = [&](const std::string&) { return fails(step++) ? ENOSPC : 0; };
        engine().dispatch(operation);
        // The hook refers to `step` and `fails`, which end with this call, so it must not stay
        // installed.
        disk::faultBeforeStep = nullptr;
        return step;
    }

    // Each path in the documents folder must also exist in the snapshot. The staged import archive
    // is the one exception.
    void expectNoHalfMadeFolder() const {
        for (const auto& entry : fs::recursive_directory_iterator(documents())) {
            const fs::path name = entry.path().lexically_relative(documents());
            EXPECT_TRUE(name == "importfile.zip" || fs::exists(testHost.outside("before") / name)) << name;
        }
    }
};

TEST_F(InterruptedWrites, CreatingAProject) {
    failEachStepOf([] { funsP::addProject("Third", false); });
}

TEST_F(InterruptedWrites, CopyingAProject) {
    failEachStepOf([] { funsP::duplicateProject("project_1", "Copy", ListEnd::front); });
}

TEST_F(InterruptedWrites, ImportingAProject) {
    failEachStepOf([this] {
        // The operation runs many times, and a pick left unused by a failed run would otherwise be
        // taken in place of this one.
        testHost.filesToPick = {};
        importArchive(archive);
    });
}

TEST_F(InterruptedWrites, DeletingAProject) {
    failEachStepOf([] { funsP::deleteProject("project_1"); });
}

TEST_F(InterruptedWrites, CopyingAScene) {
    failEachStepOf([] { funsP::duplicateScene("project_1", {"Scene", 1}, "Copy"); });
}

TEST_F(InterruptedWrites, AddingAnObject) {
    failEachStepOf([] { funsP::addObject("project_1/scene_1", "Cat"); });
}

TEST_F(InterruptedWrites, AddingAnImage) {
    failEachStepOf([] { funsP::addPickedMedium("project_1/scene_1/object_1", MediaKind::image, "cat"); });
}

TEST_F(InterruptedWrites, DeletingAnObject) {
    failEachStepOf([] { funsP::deleteObject("project_1/scene_1", 1); });
}

}  // namespace
}  // namespace brimlake
