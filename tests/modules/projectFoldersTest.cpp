/*
 * Checks how projects, scenes, objects and media are laid out as folders and files, and how picked
 * files get into them. The tests call funsP and compare the documents folder with literal file
 * contents, so they also fix the saved format. New ids come from the project's counter.txt, which
 * is raised before use, with ids already taken being skipped. A picked file first waits in a
 * staging file, from which adding an object or a medium takes it.
 */
#include "storageTest.h"

namespace brimlake {
namespace {

using ProjectFolders = StorageTest;

TEST_F(ProjectFolders, ANewProjectHasOneSceneWithItsBackground) {
    funsP::addProject("Game", true);
    FolderContents files = contentsOf(documents("project_1"));
    EXPECT_THAT(files["icon.png"], testing::StartsWith("\x89PNG"));
    // The picture is chosen at random, so only its PNG signature can be checked; the remaining
    // files are compared exactly.
    files.erase("icon.png");

    FolderContents expected{
        {"counter.txt", "[1,1,0,0]"},
        {"scenes.txt", R"([["Scene",1]])"},
        {"options.txt", R"({"aspectRatio":false,"displayHeight":1280,"displayWidth":720,"orientation":"horizontal"})"},
        {"scene_1/objects.txt", R"([["Background",1]])"}};
    for (const std::string list : {"variables", "arrays", "scene_1/functions"}) expected[list + ".txt"] = "[]";
    for (const std::string list : {"scripts", "images", "sounds", "variables", "arrays"}) {
        expected["scene_1/object_1/" + list + ".txt"] = "[]";
    }
    // Comparing the whole map also catches a file too many, not just a missing or different one.
    EXPECT_EQ(files, expected);
}

TEST_F(ProjectFolders, ScenesObjectsAndMediaTakeTheirIdsFromTheCounter) {
    const ProjectBuilder project;
    // These values are well above what the project holds, so ids taken from the counter cannot be
    // confused with ids found by looking at the folders.
    put("project_1/counter.txt", "[3,7,12,2]");

    funsP::addScene("project_1", "Cave");
    EXPECT_EQ(get("project_1/scenes.txt"), R"([["Scene",1],["Cave",4]])");
    pickFile(MediaKind::image, "ball.jpg", "JPEG");
    // One call uses two slots: the object gets 8 + 1 = 9, as the new scene's background took 8,
    // and the staged picture becomes its first image, 13, under the object's name. The quotes in
    // the name check escaping in the lists.
    funsP::addObject("project_1/scene_4", "\"Ball\"");
    EXPECT_EQ(get("project_1/scene_4/objects.txt"), R"([["Background",8],["\"Ball\"",9]])");
    const std::string ball = "project_1/scene_4/object_9";
    EXPECT_EQ(get(ball + "/images.txt"), R"([["\"Ball\"",13]])");
    // The extension follows the kind of medium and not the picked file: the bytes of a .jpg are
    // stored unchanged as .png.
    EXPECT_EQ(get(ball + "/image_13.png"), "JPEG");

    // The deleted id is not given out again: the next image is 14, although 13 is free.
    funsP::deleteMedium(ball, MediaKind::image, 13);
    funsP::addPickedMedium(ball, MediaKind::image, "again");
    EXPECT_EQ(get(ball + "/images.txt"), R"([["again",14]])");
    EXPECT_FALSE(exists(ball + "/image_13.png") || exists("importfile.png"));

    pickFile(MediaKind::video, "intro.mov", "MOVIE");
    funsP::addPickedMedium(ball, MediaKind::video, "intro");
    EXPECT_EQ(get(ball + "/video_1.mp4"), "MOVIE");
    // The counter had four slots. The first video counts the missing fifth as 0, takes 1 and adds
    // the slot.
    EXPECT_EQ(get("project_1/counter.txt"), "[4,9,14,2,1]");
}

TEST_F(ProjectFolders, ACounterThatLagsOverwritesNothing) {
    const ProjectBuilder project;
    const ObjectBuilder cat = project.object("Cat").image("cat", "CAT");
    // An empty counter would give out id 1 first, and the cat's picture is already stored as image
    // 1.
    put("project_1/counter.txt", "[]");

    EXPECT_EQ(funsP::addScene("project_1", "Cave").id, 2);
    EXPECT_EQ(funsP::addMedium(cat.folder, MediaKind::image, "dog", "DOG").id, 2);
    // Ids 1 and 2 are taken in this scene by the background and the cat, so the copy becomes 3.
    EXPECT_EQ(funsP::duplicateObject("project_1/scene_1", {"Cat", 2}, "Twin").id, 3);
    EXPECT_EQ(get(cat.folder + "/image_1.png"), "CAT");
}

TEST_F(ProjectFolders, DeletingTheLastSceneLetsTheCounterStartAgain) {
    ProjectBuilder().object("Cat").image("cat");
    funsP::deleteScene("project_1", 1);
    EXPECT_EQ(funsP::restartScenes("project_1"), (SceneEntry{"Scene", 1}));
    // With no scene left there is nothing to collide with, so scene and background start at 1
    // again and the media slots at 0.
    EXPECT_EQ(get("project_1/counter.txt"), "[1,1,0,0]");
    EXPECT_FALSE(exists("project_1/scene_1/object_2"));
}

TEST_F(ProjectFolders, DeleteGoesByTypeAndFollowsNoLink) {
    // Whether something is a file or a folder must be read from the disk: here a file has no
    // extension and a folder has dots in its name.
    put("project_1/no extension", "");
    put("project_1/folder.with.dots/file.txt", "");
    put("project_2/precious.txt", "mine");
    // Deleting has to remove the link itself; following it would empty the other project.
    std::filesystem::create_directory_symlink(documents("project_2"), documents("project_1/link"));

    funsP::deleteFolder("project_1");
    // Each of these paths leads to the documents folder itself, and deleting that would take the
    // other projects along.
    for (const char* everything : {"", ".", "./", "project_2/.."}) EXPECT_THROW(funsP::deleteFolder(everything), Error);
    EXPECT_EQ(contentsOf(documents()), (FolderContents{{"project_2/precious.txt", "mine"}}));
}

TEST_F(ProjectFolders, AFolderCopyMergesIntoAnExistingFolder) {
    put("from/same.txt", "new");
    put("from/deep/er.txt", "deep");
    put("to/same.txt", "old");
    put("to/other.txt", "other");
    // contentsOf reports files only, so the empty folder is checked separately below.
    disk::makeFolder(documents("from/empty"));
    disk::copyFolder(documents("from"), documents("to"));
    EXPECT_TRUE(exists("to/empty"));
    EXPECT_EQ(contentsOf(documents("to")),
              (FolderContents{{"same.txt", "new"}, {"deep/er.txt", "deep"}, {"other.txt", "other"}}));
}

TEST_F(ProjectFolders, APickThatGivesNoFileLeavesTheStagingFile) {
    pickFile(MediaKind::sound, "meow.ogg", "MEOW");
    EXPECT_THAT(testHost.lastPatterns, ElementsAre("*.wav", "*.mp3", "*.ogg"));

    // Names a file that was never written, as if it had disappeared between being chosen and being
    // read.
    testHost.filesToPick.push_back(testHost.outside("vanished.ogg"));
    int refusals = 0;
    // The first pick meets the vanished file; the second finds the queue empty, as when the user
    // cancels. Both are refused, but only the first is reported as a failure.
    for (int pick = 0; pick < 2; ++pick) {
        funsP::pickMedium(MediaKind::sound, [&](const PickResult& result) { refusals += !result.isOk; });
        settle();
    }
    EXPECT_EQ(refusals, 2);
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(HasSubstr("vanished.ogg")));
    // The sound staged at the start is untouched, since neither pick brought a file to replace it.
    EXPECT_EQ(get("fileimport.mp3"), "MEOW");
}

TEST(Names, ADefaultNameIsThePickedFilesOwnWithoutItsExtension) {
    // Only the last extension goes, and a dot in a folder's name does not count as one.
    // Backslashes separate folders too, a name that is nothing but an extension stays whole, and a
    // line break becomes one space, be it \r\n or \n.
    const std::pair<std::string, std::string> cases[] = {{"/home/ann/my.cat.png", "my.cat"},
                                                         {"C:\\my.pictures\\кот", "кот"},
                                                         {"/a/.png", ".png"},
                                                         {"a\r\nb\nc.png", "a b c"}};
    for (const auto& [file, name] : cases) EXPECT_EQ(funsP::defaultName({true, file}), name);
}

}  // namespace
}  // namespace brimlake
