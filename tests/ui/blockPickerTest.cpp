/*
 * Walks through the block picker from its categories to a block and collects what its callback is
 * given. The tests cover picking, scrolling, going back and a damaged function list.
 */
#include <gmock/gmock.h>

#include "brimlake/ui/categoriesScripts.h"
#include "support/overEditorTest.h"

namespace brimlake {
namespace {

class BlockPicker : public OverEditorTest {
protected:
    BlockPicker() {
        scene_categoriesScripts([this](const BlockRecord& record) {
            // The picker must have returned to the scripts before it hands over the block.
            EXPECT_EQ(app.scene, "scripts");
            picked.push_back(record);
        });
    }

    Script picked;
};

TEST_F(BlockPicker, ATapOnACellPicksItsBlockButADragOnlyScrolls) {
    tapLabel("Motion and physics");
    // The press begins on a cell, so picking on release alone would fail here.
    press(label("Set X to")).dragBy(0, -40).hold(300).release();
    settle();
    EXPECT_EQ(app.scene, "categoryScripts");

    tapLabel("90");
    EXPECT_THAT(picked, testing::ElementsAre(block("setRotate", {num(90)})));
    EXPECT_THAT(shownTexts(), testing::IsEmpty());
}

TEST_F(BlockPicker, BackRetracesBothStepsAndAddsNothing) {
    tapLabel("Web pages and videos");
    back();
    EXPECT_TRUE(shows("Choose a block"));
    back();
    EXPECT_EQ(app.scene, "scripts");
    EXPECT_THAT(picked, testing::IsEmpty());
}

TEST_F(BlockPicker, ADamagedFunctionListIsNotReplacedByTheFirstFunction) {
    // A list cut off in the middle must be reported once and keep its text, not be written anew.
    put(app.idScene + "/functions.txt", "[[1,");
    tapLabel("Events");
    EXPECT_EQ(std::exchange(failures, {}).size(), 1u);
    EXPECT_EQ(get(app.idScene + "/functions.txt"), "[[1,");
    EXPECT_TRUE(shows("Choose a block"));
}

}  // namespace
}  // namespace brimlake
