/*
 * Checks the list of projects in settingsSave.txt: making the first sample, the two display
 * orders, rebuilding a damaged store and shutting out a running game. The store holds the projects
 * in list order, plus one order by opening and one by creation. Both orders are 1-based positions
 * in that list, newest first, so adding or removing a project means renumbering them. Most tests
 * change the list through funsP and then compare the names shown.
 */
#include "platform/engine.h"
#include "storageTest.h"

namespace brimlake {
namespace {

class ProjectList : public StorageTest {
protected:
    // Switches the saved sort setting and then reads the list, so the setting stays changed after
    // the call.
    static std::vector<std::string> shownBy(bool opening) {
        funsP::setSortsByOpening(opening);
        return namesOf(funsP::shownProjects());
    }
};

TEST_F(ProjectList, TheFirstLookAtAnEmptyListMakesTheSample) {
    funsP::openSettingsStore();
    EXPECT_THAT(funsP::shownProjects(), ElementsAre(ProjectEntry{"My first project", "project_1"}));
    // The orders and the project list are JSON texts inside JSON strings, hence the doubled
    // quoting. This nesting is part of the saved format.
    EXPECT_EQ(get("settingsSave.txt"),
              R"({"counter_projects":1,"наличие сортировки проектов":"true",)"
              R"("сортировка проектов - дата открытия":"[1]","сортировка проектов - дата создания":"[1]",)"
              R"("список проектов":"[[\"My first project\",\"project_1\"]]"})");

    EXPECT_EQ(get("project_1/counter.txt"), "[1,4,5,0]");
    EXPECT_EQ(get("project_1/scene_1/objects.txt"), R"([["Фон",1],["Облака1",2],["Облака2",3],["Животное",4]])");
    EXPECT_EQ(get("project_1/scene_1/object_4/image_5.png"), findResource("sprites/sprite_5.png"));
    // Formulas hold a number as single typed keys: minus, 7, 2 and 0 make -720.
    EXPECT_EQ(funsP::readScript("project_1/scene_1/object_2").at(2),
              block("transitionPosition2", {num(5), op("-") + num(7) + num(2) + num(0), num(0)}));
    // The same goes for 0.2: the digits are saved as numbers and the point between them as a
    // string.
    EXPECT_THAT(get("project_1/scene_1/object_4/scripts.txt"),
                HasSubstr(R"(["wait",[[["number",0],["number","."],["number",2]]],"on"])"));
}

TEST_F(ProjectList, NoProjectIsMadeOverAnExistingFolder) {
    funsP::openSettingsStore();
    // Folders 1 and 3 exist but no project is listed for them. Numbers whose folder exists are
    // skipped, so the sample gets 2 and the next project 4.
    put("project_1/mine.txt", "1");
    put("project_3/mine.txt", "3");
    EXPECT_EQ(funsP::shownProjects().at(0).id, "project_2");
    EXPECT_EQ(funsP::addProject("Next", false).id, "project_4");
    EXPECT_EQ(contentsOf(documents("project_1")), (FolderContents{{"mine.txt", "1"}}));
}

TEST_F(ProjectList, BothOrdersFollowEveryChange) {
    for (const char* name : {"A", "B", "C", "D"}) funsP::addProject(name, false);
    // Adding puts the newest first: D, C, B, A. Each opening moves its project to the front, which
    // ends in B, D, A, C.
    for (const char* project : {"project_1", "project_4", "project_2"}) funsP::markOpened(project);
    EXPECT_EQ(funsP::readLastProject(), (LastProject{"project_2", "B"}));

    funsP::deleteProject("project_2");
    // Without B the list is A, C, D, so the opening order D, A, C is written as positions 3, 1, 2.
    EXPECT_EQ(funsP::readSetting("сортировка проектов - дата открытия"), RawJson{R"("[3,1,2]")"});
    EXPECT_FALSE(funsP::readLastProject() || exists("project_2"));

    // An entry put at the front of the list moves the others up by one, so both orders must be
    // renumbered. In the orders themselves either copy counts as the newest.
    funsP::duplicateProject("project_1", "Front", ListEnd::front);
    funsP::duplicateProject("project_1", "Back");
    funsP::renameProject("project_3", "Z");
    EXPECT_THAT(namesOf(funsP::readSettings().projects), ElementsAre("Front", "A", "Z", "D", "Back"));
    EXPECT_THAT(shownBy(true), ElementsAre("Back", "Front", "D", "A", "Z"));
    EXPECT_THAT(shownBy(false), ElementsAre("Back", "Front", "D", "Z", "A"));
}

TEST_F(ProjectList, AFaultyOrderHidesNoProject) {
    for (const char* name : {"A", "B", "C"}) funsP::addProject(name, false);
    // Position 9 does not exist and 2 appears twice. Both extras are dropped, and the projects
    // left out follow with the newest first: B, then C and A.
    funsP::writeSetting("сортировка проектов - дата открытия", {R"("[2,9,2]")"});
    EXPECT_THAT(shownBy(true), ElementsAre("B", "C", "A"));
}

TEST_F(ProjectList, ADamagedStoreIsKeptAndTheFoldersAreListedAgain) {
    for (const char* name : {"A", "B", "C"}) funsP::addProject(name, false);
    // The export leaves its name with the project, which is where the rebuilt list finds
    // "Exported" in place of "A".
    exportArchive("project_1", "Exported");
    std::string leadsOutside = get("settingsSave.txt");
    // Still well-formed JSON, but the second project's id now leads out of the documents folder,
    // which counts as damage too.
    leadsOutside.replace(leadsOutside.find("project_2"), 9, "..");

    int number = 0;
    for (const std::string& damaged : {std::string("{\"cou"), std::string("[]"), leadsOutside}) {
        put("settingsSave.txt", damaged);
        // Each project folder is listed again. Where no name can be recovered the folder's name
        // serves, as for project_2.
        EXPECT_THAT(shownBy(false), ElementsAre("C", "project_2", "Exported"));
        // The damaged files are numbered, so a later one does not overwrite an earlier one.
        const std::string kept = "settingsSave.damaged" + std::to_string(++number) + ".txt";
        EXPECT_EQ(get(kept), damaged);
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre(HasSubstr(kept)));
    }
    // The counter is restored to the highest project number, so that the next project gets a new
    // folder.
    EXPECT_EQ(funsP::readSettings().counterProjects, 3);
}

TEST_F(ProjectList, ARunningGameCannotReachTheStore) {
    funsP::writeSetting("later", {"[1]"});
    const FolderContents before = contentsOf(documents());

    app.scene = "game";
    // The last value is iscg, which decides here: while it is set for the current scene, reads
    // give nothing and writes are dropped.
    app.scenes["game"] = {stage()->add<Group>(), stage()->add<Group>(), true};
    EXPECT_FALSE(funsP::readSetting("later"));
    funsP::writeSetting("later", {"2"});
    EXPECT_THAT(funsP::shownProjects(), IsEmpty());
    EXPECT_EQ(contentsOf(documents()), before);

    app.scenes["game"].iscg = false;
    // The old value is back, so the write of 2 was discarded and not merely held over.
    EXPECT_EQ(funsP::readSetting("later"), RawJson{"[1]"});
}

TEST_F(ProjectList, AProjectCanBeOpenedOnAFullDisk) {
    funsP::addProject("A", false);
    disk::faultBeforeStep = [](const std::string&) { return ENOSPC; };
    // Opening matters more than recording it: the failed write becomes a message to the user and
    // does not stop the caller.
    EXPECT_NO_THROW(funsP::markOpened("project_1"));
    settle();
    EXPECT_THAT(messages, ElementsAre(HasSubstr("settingsSave.txt")));
}

}  // namespace
}  // namespace brimlake
