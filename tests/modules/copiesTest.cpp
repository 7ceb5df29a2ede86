/*
 * Copies an object, a scene and a project, then checks which ids are made anew and how the
 * scripts' references follow them. A test builds project_1 through ProjectBuilder, calls one funsP
 * copy function and reads the resulting files back as raw text. The counter file holds the last
 * ids given out, in the order scene, object, image, sound and, once one is needed, video. A
 * reference to something copied along gets the new id, and one to a medium or object that does not
 * exist loses its id.
 */
#include "storageTest.h"

namespace brimlake {
namespace {

using Copies = StorageTest;

// The id is optional so that a test can also build the formula left behind when the object it
// named is not found.
Formula touches(std::optional<Id> object) {
    return {{"function", "touchesObject2", object}};
}

Script naming(std::vector<Parameter> params) {
    return {block("any", std::move(params))};
}

TEST_F(Copies, AnObjectCopyGetsFreshMediaAndItsScriptFollowsThem) {
    ObjectBuilder cat = ProjectBuilder().object("Cat");
    cat.image("lost").image("sitting", "SITTING").sound("meow", "MEOW").variable(5, "lives");
    // Image 77 does not exist, so the copy's pick ends up without an id. Object 2 is the cat
    // itself, and the copy goes on naming the original.
    cat.script(naming({pick("images", 2), pick("sounds", 1), pick("images", 77), pick("objects", 2), touches(2)}));
    // The list still names image 1 but its file is gone; the copy must go through and still give
    // that entry an id of its own.
    std::filesystem::remove(documents(cat.folder + "/image_1.png"));
    // The counter runs ahead of the ids in use, so new ids show where they come from: object 9 + 1
    // = 10, images 12 and 13, sound 4.
    put("project_1/counter.txt", "[2,9,11,3]");

    funsP::duplicateObject("project_1/scene_1", {"Cat", 2}, "Twin");

    const std::string twin = "project_1/scene_1/object_10";
    EXPECT_EQ(get("project_1/scene_1/objects.txt"), R"([["Background",1],["Cat",2],["Twin",10]])");
    EXPECT_EQ(get("project_1/counter.txt"), "[2,10,13,4]");
    EXPECT_EQ(get(twin + "/images.txt"), R"([["lost",12],["sitting",13]])");
    EXPECT_EQ(get(twin + "/image_13.png") + get(twin + "/sound_4.mp3"), "SITTINGMEOW");
    EXPECT_EQ(get(twin + "/variables.txt"), R"([[5,"lives"]])");
    EXPECT_EQ(funsP::readScript(twin),
              naming({pick("images", 13), pick("sounds", 4), pick("images"), pick("objects", 2), touches(2)}));
}

TEST_F(Copies, TheObjectsOfASceneCopyNameEachOther) {
    const ProjectBuilder project;
    project.background().image("day").image("night");
    project.firstScene.groupHeader("Pets", GroupState::closed);
    // Ids run through the whole project: the background has images 1 and 2, so the cat's image is
    // 3. Object 77 exists nowhere, and "touch" is a target that is no object.
    project.object("Cat").image("cat").script(
        naming({pick("objects", 3), pick("goTo", 3), pick("goTo", "touch"), touches(3), touches(77), pick("objects"),
                pick("backgrounds", 2), pick("scenes", 1)}));
    project.object("Dog").video("bark", "BARK");

    funsP::duplicateScene("project_1", project.firstScene.entry, "Again");

    // Group headers have no id and are copied in place; the objects around them are numbered 4, 5
    // and 6 after the source's 1 to 3.
    EXPECT_EQ(get("project_1/scene_2/objects.txt"), R"([["Background",4],["Pets","closed"],["Cat",5],["Dog",6]])");
    // The background's image 2 becomes 5 because the three existing images push the copies to 4, 5
    // and 6. The scene pick stays at 1, since it names a scene of the same project.
    EXPECT_EQ(funsP::readScript("project_1/scene_2/object_5"),
              naming({pick("objects", 6), pick("goTo", 6), pick("goTo", "touch"), touches(6), touches({}),
                      pick("objects"), pick("backgrounds", 5), pick("scenes", 1)}));
    EXPECT_EQ(get("project_1/scene_2/object_6/video_2.mp4"), "BARK");
    EXPECT_EQ(get("project_1/counter.txt"), "[2,6,6,0,2]");
}

TEST_F(Copies, AProjectCopyKeepsSceneIdsAndNumbersObjectsAfresh) {
    const ProjectBuilder project;
    project.variable(4, "score");
    project.object("Gone").image("gone");
    project.object("Cat").image("cat").script(naming({pick("objects", 3), pick("images", 2)}));
    project.scene("Gone");
    project.scene("Cave");
    // Deleting leaves gaps: objects 1 and 3 remain in the first scene, and scenes 1 and 3 in the
    // project.
    funsP::deleteObject("project_1/scene_1", 2);
    funsP::deleteScene("project_1", 2);
    const FolderContents source = contentsOf(documents("project_1"));

    funsP::duplicateProject("project_1", "Copy");

    EXPECT_EQ(contentsOf(documents("project_1")), source);
    for (const std::string same : {"scenes.txt", "options.txt", "variables.txt", "icon.png"}) {
        EXPECT_EQ(get("project_2/" + same), source.at(same)) << same;
    }
    // Scene ids are kept, so that slot stays at 3. Objects are counted from 1 across both scenes:
    // background 1, cat 2 and the cave's background 3. One image is left.
    EXPECT_EQ(get("project_2/counter.txt"), "[3,3,1,0]");
    EXPECT_EQ(get("project_2/scene_3/objects.txt"), R"([["Background",3]])");
    EXPECT_EQ(funsP::readScript("project_2/scene_1/object_2"), naming({pick("objects", 2), pick("images", 1)}));
}

TEST_F(Copies, ADamagedSourceLeavesNoCopy) {
    // The script is cut off in the middle, so the copy fails on reading it. The whole documents
    // folder is compared afterwards, which would also show a leftover project_2.
    put(ProjectBuilder().object("Cat").folder + "/scripts.txt", "[[");
    const FolderContents before = contentsOf(documents());
    EXPECT_THAT([] { funsP::duplicateProject("project_1", "Copy"); },
                ThrowsMessage<Error>(HasSubstr("project_1/scene_1/object_2/scripts.txt")));
    EXPECT_EQ(contentsOf(documents()), before);
}

}  // namespace
}  // namespace brimlake
