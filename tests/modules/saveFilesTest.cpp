/*
 * Checks that the readers and writers of the save files lose nothing, refuse damaged input and
 * keep stored paths inside their project. The table tests pair a file with an action that reads it
 * and writes it back, then compare the file's text before and after. A missing file counts as an
 * empty list, but one that exists and cannot be understood raises an error naming it. Entries
 * added after the known ones survive the round trip.
 */
#include "storageTest.h"

namespace brimlake {
namespace {

using SaveFiles = StorageTest;

// A save file, relative to the documents folder, and the action that reads it and writes the
// result back.
struct List {
    std::string file;
    std::function<void()> readAndWriteBack;
};

using namespace funsP;
// The readers take a folder, so project_1 can hold the lists of scenes and objects as well, which
// keeps the cases alike.
const List scripts{"project_1/scripts.txt", [] { writeScript("project_1", readScript("project_1")); }};
const List scenes{"project_1/scenes.txt", [] { writeScenes("project_1", readScenes("project_1")); }};
const List objects{"project_1/objects.txt", [] { writeObjects("project_1", readObjects("project_1")); }};
const List functions{"project_1/functions.txt", [] { writeFunctions("project_1", readFunctions("project_1")); }};
const List options{"project_1/options.txt", [] { writeOptions("project_1", readOptions("project_1")); }};
// The counter is read and written only by taking an id. That changes it, so it appears just among
// the damaged cases.
const List counter{"project_1/counter.txt", [] { takeId("project_1", IdSlot::scene); }};
const List arrays{"project_1/arrays.txt", [] {
                      writeVariables("project_1", VariableKind::array, readVariables("project_1", VariableKind::array));
                  }};

TEST_F(SaveFiles, ReadingAListAndWritingItBackChangesNothing) {
    // The texts must already have the writer's exact form, without spaces and with sorted option
    // names, as they are compared character by character. Several carry unknown extras such as
    // {"later":true}, which must come back unchanged.
    const std::pair<List, std::string> cases[] = {
        {scripts, R"([["start",[],"off"],["new",[[],["images"],["goTo","touch",1],{"a":1},[1,2],7],"on","more"]])"},
        {scripts, R"([["if",[[["number",-0.25],["text","\"\\"],["function","touchesObject2",3,4],["x",true]]],"on"]])"},
        {scenes, R"([["Сцена",1],["b",2,{"later":true}]])"},
        {objects, R"([["a",1,{"path":"project_1/a.png","rotation":-90,"size":0.5}],["g","closed"],["b",2,[]]])"},
        {functions, R"([[2,"jump",-1],[1,"run",3,"more"]])"},
        {arrays, R"([[3,"a",[1,["x"],false]],[2,"b",false],[1,"c"]])"},
        {options,
         R"({"aspectRatio":true,"displayHeight":1280.5,"displayWidth":720,"later":[1],"name":7,"note":"","orientation":"horizontal"})"},
    };
    for (const auto& [list, text] : cases) {
        put(list.file, text);
        list.readAndWriteBack();
        EXPECT_EQ(get(list.file), text);
    }
}

TEST_F(SaveFiles, ADamagedListIsNamedAndLeftAsItIs) {
    // The cases cover cut-off text, wrong types, an id that is a path or a fraction, a zero width
    // and nesting 100,000 deep, which must end in an error and not exhaust the stack. An empty
    // file is damaged too, unlike a missing one.
    const std::pair<List, std::string> cases[] = {
        {scripts, ""},
        {scripts, R"([["start",[],"on"])"},
        {scripts, R"([[5,[],"on"]])"},
        {scenes, R"({"a":1})"},
        {scenes, R"([["a","1/../../project_2"]])"},
        {scenes, R"([["a",1.5]])"},
        {objects, R"([["a","../x"]])"},
        {functions, "[7]"},
        {arrays, R"([[1,"a",)" + std::string(100'000, '[') + std::string(100'000, ']') + "]]"},
        {options, R"({"displayWidth":0})"},
        {counter, R"([1,"2",3,4])"},
    };
    for (const auto& [list, text] : cases) {
        put(list.file, text);
        // The case is shortened in the message because the nested one is over 200,000 characters
        // long.
        EXPECT_THAT(list.readAndWriteBack, ThrowsMessage<Error>(HasSubstr(list.file))) << text.substr(0, 40);
        // Nothing may be written after a failed read, or the user's damaged but perhaps repairable
        // file would be lost.
        EXPECT_EQ(get(list.file), text);
    }
}

TEST_F(SaveFiles, OnlyAMissingFileReadsAsEmpty) {
    EXPECT_EQ(readSave("project_1/scenes"), "[]");
    // Makes scenes.txt a folder: it exists but cannot be read, and taking that for an empty list
    // would hide the scenes.
    put("project_1/scenes.txt/inside", "");
    EXPECT_THROW(readSave("project_1/scenes"), Error);
}

TEST_F(SaveFiles, AFailedWriteIsSilentOnlyInAGame) {
    // The folder does not exist. Writing must not create it, and only a running game carries on
    // without an error.
    EXPECT_THROW(writeSave("nowhere/list", "[]"), Error);
    EXPECT_NO_THROW(writeSave("nowhere/list", "[]", Writing::inGame));
    EXPECT_FALSE(exists("nowhere"));
}

TEST_F(SaveFiles, ARememberedPictureNeverLiesOutsideItsProject) {
    // A path into another project, one that gets there through "..", and an absolute one.
    for (const std::string path : {"project_2/icon.png", "project_1/../project_2/icon.png", "/etc/a.png"}) {
        put(objects.file, R"([["a",1,{"size":2,"path":")" + path + R"("}]])");
        // Only the path is dropped; the size stored next to it is still used.
        EXPECT_EQ(readObjects("project_1")[0].lastRun, LastRunState{.size = 2}) << path;
    }
    put("lastProject.txt", R"({"id":"../project_1","name":"a"})");
    EXPECT_FALSE(readLastProject());
}

}  // namespace
}  // namespace brimlake
