/*
 * Exports projects to archives and imports archives back, with Python's zipfile as the judge of
 * what was written and the maker of foreign and hostile files. The round trip and the plain
 * refusal run both with and without Android behaviour. The last two tests hold background work
 * back, set the abandoning flag and then let the work run, to show that closing leaves nothing
 * half done.
 */
#include <cstdlib>

#include "platform/background.h"
#include "storageTest.h"
#include "words/common.h"

namespace brimlake {
namespace {

class Archives : public StorageTest {
protected:
    // Python's zipfile is the independent tool. The script finds its arguments in `path` and `other`.
    bool python(const std::string& script, const std::string& path, const std::string& other = "") {
        const std::string file = putOutside("tool.py", "import sys, zipfile\npath, other = sys.argv[1:]\n" + script);
        // The ignored warnings include zipfile's complaint about duplicate names, as one case
        // writes options.txt twice.
        return std::system(("python3 -W ignore '" + file + "' '" + path + "' '" + other + "'").c_str()) == 0;
    }

    // `add(name, content)` writes an entry, and `patch(old, new)` then changes the finished file's bytes.
    std::string foreignArchive(const std::string& script) {
        const std::string archive = testHost.outside("foreign.brim");
        // patch closes the archive first, since its directory is written only then; the second
        // close does nothing. The assert makes the script fail when the bytes to change are
        // absent.
        EXPECT_TRUE(python(R"(
z = zipfile.ZipFile(path, 'w')
add = z.writestr
def patch(old, new):
    z.close()
    data = open(path, 'rb').read()
    assert old in data
    open(path, 'wb').write(data.replace(old, new))
)" + script + "\nz.close()",
                           archive));
        return archive;
    }
};

class ArchivesOnBothRoads : public Archives, public testing::WithParamInterface<bool> {
protected:
    ArchivesOnBothRoads() {
        if (GetParam()) useAndroid();
    }
};

INSTANTIATE_TEST_SUITE_P(IsAndroid, ArchivesOnBothRoads, testing::Bool());

TEST_P(ArchivesOnBothRoads, AnExportUnpacksToTheSameFolderHereAndInAnotherTool) {
    ProjectBuilder("Уровень 1").object("Кот").image("кот").sound("мяу", std::string(200'000, '\0'));
    put("project_1/заметки/план.txt", "привет");

    const std::string archive = exportArchive("project_1", "Уровень 1");
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(testHost.lastSuggestedName, "Уровень 1.brim");
    EXPECT_THAT(contentsOf(testHost.directory(Directory::staging)), IsEmpty());

    const FolderContents source = contentsOf(documents("project_1"));
    ASSERT_TRUE(python("zipfile.ZipFile(path).extractall(other)", archive, testHost.outside("unpacked")));
    EXPECT_EQ(contentsOf(testHost.outside("unpacked")), source);
    // compress_type is 0 for a stored entry. On Android all are stored, so the script exits with 0
    // and python returns true; elsewhere at least one is compressed, the exit code is 1 and the
    // result false.
    EXPECT_EQ(python("sys.exit(any(e.compress_type for e in zipfile.ZipFile(path).infolist()))", archive), GetParam());

    EXPECT_EQ(importArchive(archive), (ProjectEntry{"Уровень 1 (1)", "project_2"}));
    EXPECT_EQ(contentsOf(documents("project_2")), source);
    EXPECT_EQ(funsP::shownProjects().at(0).id, "project_2");
}

TEST_P(ArchivesOnBothRoads, AFileThatIsNoProjectIsRefusedVisibly) {
    // options.txt counts only at the top of the archive, not in a folder.
    EXPECT_FALSE(importArchive(foreignArchive("add('inner/options.txt', '{}')")));
    // Android reports through a toast, the other road through a message, and neither uses both.
    EXPECT_THAT(GetParam() ? testHost.toasts : messages, ElementsAre(app.words[Word::notAProject]));
    EXPECT_THAT(GetParam() ? messages : testHost.toasts, IsEmpty());
    EXPECT_THAT(disk::namesIn(documents()), ElementsAre("settingsSave.txt"));
    EXPECT_EQ(funsP::readSettings().counterProjects, 1);
}

TEST_F(Archives, AnotherToolsArchiveIsImportedAndTakesTheDefaultName) {
    // Covers the ./ prefix, a compressed entry, an entry for a folder and a backslash as
    // separator. options.txt gives no name, so the default one is used.
    const std::string archive = foreignArchive(R"(
add('./options.txt', '{"orientation": "vertical"}', zipfile.ZIP_DEFLATED)
add('папка/', '')
add('папка/файл.txt', 'привет')
add('scene_1\\objects.txt', '[]'))");
    EXPECT_EQ(importArchive(archive), (ProjectEntry{"My first project", "project_1"}));
    EXPECT_EQ(get("project_1/папка/файл.txt"), "привет");
    EXPECT_EQ(get("project_1/scene_1/objects.txt"), "[]");
}

TEST_F(Archives, HostileArchivesAreRefusedAndLeaveNothing) {
    // file_size set through getinfo changes only the directory written at the close, so two empty
    // entries claim 1 GiB each, and 9999 bytes claim to be 1. The mode 0o120777 marks a symbolic
    // link. The patched entry no longer matches its checksum, and the last case destroys the
    // signature of the end record.
    const char* const cases[] = {
        "add('../escaped.txt', 'x')",
        "add('a/../../escaped.txt', 'x')",
        "add('..\\\\escaped.txt', 'x')",
        "add(zipfile.ZipInfo(path + '.absolute'), 'x')",
        "link = zipfile.ZipInfo('link'); link.external_attr = 0o120777 << 16; add(link, '..')",
        "add('options.txt', '{}')",
        "add('a', 'file'); add('a/b', 'below a file')",
        "for n in range(100000): add(str(n), '')",
        "add('a', ''); add('b', ''); z.getinfo('a').file_size = z.getinfo('b').file_size = 2**30",
        "add('understated', 'x' * 9999, zipfile.ZIP_DEFLATED); z.getinfo('understated').file_size = 1",
        "add('a', 'intact'); patch(b'intact', b'broken')",
        "patch(b'PK\\x05\\x06', b'')",
    };
    const ProjectBuilder earlier;
    const FolderContents before = contentsOf(documents());
    for (const std::string hostile : cases) {
        // Each case starts from a valid options.txt, so only the added part can cause the refusal.
        EXPECT_FALSE(importArchive(foreignArchive("add('options.txt', '{}')\n" + hostile))) << hostile;
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre(app.words[Word::notAProject])) << hostile;
        EXPECT_EQ(contentsOf(documents()), before) << hostile;
        // project_1 exists, so an import would have gone to project_2.
        EXPECT_FALSE(exists("project_2") || exists("project_2.partial")) << hostile;
    }
}

TEST_F(Archives, AnExportThatIsCancelledOrFailsIsNotReportedAsDoneAndLeavesNoArchiveBehind) {
    const ProjectBuilder project;
    const std::string staging = testHost.directory(Directory::staging);
    // The guide is kept there too.
    disk::replaceFile(staging + "/guide.html", "<html>");
    // No place to save has been queued, which stands for a user who cancels.
    funsP::exportProject("project_1", "Game", [this] { ++handOvers; });
    settle();
    EXPECT_THAT(disk::namesIn(staging), ElementsAre("guide.html")) << "cancelled";

    testHost.placesToSave.push_back(testHost.outside("no such folder/Game.brim"));
    exportArchive("project_1", "Game");
    EXPECT_THAT(disk::namesIn(staging), ElementsAre("guide.html")) << "failed";

    EXPECT_EQ(handOvers, 0);
    // One failure only: cancelling does not count as one.
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(HasSubstr("no such folder/Game.brim")));
}

TEST_F(Archives, ClosingTheApplicationMidWayLeavesNoHalfProjectOrArchive) {
    const ProjectBuilder project;
    const std::string archive = exportArchive("project_1", "Game");
    handOvers = 0;
    testHost.holdsBackgroundWork = true;
    testHost.filesToPick = {archive};
    funsP::importProject([this](const ProjectEntry&) { ++handOvers; });
    // Lets the picked file arrive, so that the import is already waiting when the export is asked
    // for.
    settle();
    testHost.placesToSave = {testHost.outside("again.brim")};
    funsP::exportProject("project_1", "Game", [this] { ++handOvers; });
    const FolderContents documentsBefore = contentsOf(documents());
    const FolderContents stagingBefore = contentsOf(testHost.directory(Directory::staging));

    // The flag must be set before the held work runs, and cleared afterwards so that it does not
    // reach later tests.
    setAbandoning(true);
    testHost.finishBackgroundWork();
    setAbandoning(false);
    settle();
    EXPECT_EQ(contentsOf(documents()), documentsBefore);
    EXPECT_EQ(contentsOf(testHost.directory(Directory::staging)), stagingBefore);
    EXPECT_FALSE(std::filesystem::exists(testHost.outside("again.brim")));
    EXPECT_EQ(handOvers, 0);
}

TEST_F(Archives, ClosingTheApplicationWhileAnArchiveIsSavedLeavesNothingWhereItWasToGo) {
    const ProjectBuilder project;
    const std::string saved = testHost.outside("again.brim");
    testHost.holdsBackgroundWork = true;
    testHost.placesToSave = {saved};
    funsP::exportProject("project_1", "Game", [this] { ++handOvers; });
    // Runs the packing with the flag unset, so that only the copy to the chosen place is left to
    // interrupt.
    testHost.finishBackgroundWork();
    settle();
    ASSERT_TRUE(testHost.hasBackgroundWork()) << "the copy to the chosen place";

    setAbandoning(true);
    testHost.finishBackgroundWork();
    setAbandoning(false);
    settle();
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_FALSE(std::filesystem::exists(saved + std::string(disk::unfinishedSuffix)));
    EXPECT_EQ(handOvers, 0);
}

}  // namespace
}  // namespace brimlake
