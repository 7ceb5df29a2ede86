/*
 * Builds a small project on disk and checks what the palette offers for it: the blocks, their
 * default parameters and the companions that go in with them. The fixture points the app's current
 * scene and object at that project, because preparePaletteDefaults() takes no arguments. Tests
 * write entry lists into the project's files before they ask, so each default can be traced to
 * them.
 */
#include <gmock/gmock.h>

#include <set>

#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"
#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"
#include "support/appTest.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

using testing::ElementsAre;

class Palette : public AppTest {
protected:
    Palette() {
        app.idScene = project.firstScene.folder;
        app.idObject = cat.folder;
    }

    static std::vector<Parameter> offered(const std::string& category, const std::string& type) {
        // A category that does not exist throws from at(), while a missing type gives an empty
        // list, which none of the checks accepts.
        const Script records = categoriesBlocks(preparePaletteDefaults()).at(category);
        const auto found = std::ranges::find(records, type, &BlockRecord::type);
        return found == records.end() ? std::vector<Parameter>{} : found->params;
    }

    ProjectBuilder project;
    ObjectBuilder cat = project.object("Cat");
};

TEST_F(Palette, EveryTypeCanBeAddedAndEveryNestArrivesClosed) {
    std::set<std::string> missing;
    for (const auto& [type, layout] : allBlocks()) missing.insert(type);
    EXPECT_EQ(missing.size(), 243u);

    const auto palette = categoriesBlocks({});
    for (const BlockCategory& category : blockCategories()) {
        for (const BlockRecord& record : palette.at(category.key)) {
            missing.erase(record.type);
            // An opener counts one up and a closer one down, so a block with its companions must
            // end at 0.
            int depth = 0;
            for (const BlockRecord& added : withCompanions(record)) {
                missing.erase(added.type);
                depth += (nestFlag(added.type) == NestFlag::opener) - (nestFlag(added.type) == NestFlag::closer);
            }
            EXPECT_EQ(depth, 0) << record.type;
        }
    }
    EXPECT_THAT(missing, ElementsAre("endWhenTheTruth"));
}

TEST_F(Palette, TheAliasesAreStoredAsIf) {
    // Both aliases turn into `if` with 1 < 2, and the 7 given to the first one does not survive.
    const BlockRecord stored = block("if", {num(1) + fn("<") + num(2)});
    EXPECT_THAT(withCompanions(block("if (2)", {num(7)})), ElementsAre(stored, block("endIf")));
    EXPECT_THAT(withCompanions(block("ifElse (2)")), ElementsAre(stored, block("else"), block("endIf")));
}

TEST_F(Palette, AnEmptyProjectOffersUnchosenSelectorsAndGetsItsFirstFunction) {
    EXPECT_THAT(offered("used", "eventListenerVideo"), ElementsAre(pick("videos"), pick("globalVariable")));
    EXPECT_THAT(offered("used", "continueScene"), ElementsAre(pick("scenes")));
    EXPECT_THAT(offered("event", "function"), ElementsAre(pick("function", 1)));
    // Asking for the palette has created this function, so the list is read after the offer.
    EXPECT_THAT(funsP::readFunctions(app.idScene), ElementsAre(FunctionEntry{1, "message 1", 0}));
}

TEST_F(Palette, SelectorsStartAtTheOldestOwnEntryOrTheFirstMedium) {
    put(project.folder + "/variables.txt", R"([[9,"shared"]])");
    // New entries stand first, so the oldest is the last one: of 8 and 7, the 7.
    put(project.folder + "/arrays.txt", R"([[8,"new"],[7,"old"]])");
    put(cat.folder + "/variables.txt", R"([[2,"new"],[1,"old"]])");
    put(app.idScene + "/functions.txt", R"([[5,"new",0],[4,"old",0]])");
    cat.image("first").image("second");
    // Cat's two pictures have taken the numbers 1 and 2, so this one is 3.
    project.background().image("sky");
    const Id other = project.scene("Other").entry.id;

    EXPECT_THAT(offered("control", "foreach"), ElementsAre(pick("globalArray", 7), pick("localVariable", 1)));
    EXPECT_THAT(offered("event", "function"), ElementsAre(pick("function", 4)));
    EXPECT_THAT(offered("images", "setImageToName"), ElementsAre(pick("images", 1)));
    EXPECT_THAT(offered("event", "changeBackground"), ElementsAre(pick("backgrounds", 3)));
    EXPECT_THAT(offered("control", "runScene"), ElementsAre(pick("scenes", other)));
}

}  // namespace
}  // namespace brimlake
