/*
 * Draws blocks without an editor around them and checks their measurements and their texts. The
 * first fixture runs in both languages and looks at layout: labels and cells stay within the block
 * and no text is cut. The second builds a small project with known names and compares what cells
 * and formulas say, including choices that point at nothing.
 */
#include "brimlake/uiModules/createBlock.h"

#include <gmock/gmock.h>

#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"
#include "brimlake/gameAndBlocks/blocks/fixedChoices.h"
#include "brimlake/uiModules/loadFormulas.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "support/appTest.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

using testing::ElementsAre;

class BlockFit : public AppTest, public testing::WithParamInterface<Language> {
protected:
    // The language is set before any block is drawn, since the length of the words decides the
    // layout.
    BlockFit() { useLanguage(GetParam()); }
};

TEST_P(BlockFit, NoLabelOrCellLeavesItsBlock) {
    for (const auto& [type, layout] : allBlocks()) {
        SCOPED_TRACE(type);
        const Ref<DrawnBlock> drawn = createBlock({type});
        const Box picture = drawn->image1->boundsInParent();
        // The labels and cells are in the last child, so a child added after it would break these
        // checks.
        const Box content = drawn->children().back()->boundsInParent();
        // The bitmap is stretched by yScale when shown, so its own height has to be the block's
        // height divided by that scale.
        EXPECT_EQ(drawn->image1->picture()->height(), std::lround(blockHeight(type) / drawn->image1->yScale()));
        EXPECT_NEAR(drawn->height(), blockHeight(type), 1e-6);
        EXPECT_NEAR(drawn->width(), contentWidth, 1e-6);
        EXPECT_GT(content.top, picture.top);
        EXPECT_LT(content.bottom, picture.bottom);
        // Positions count from the block's centre, so its right edge is at half the content width.
        // A fiftieth of the width has to stay free there.
        EXPECT_LE(content.right, contentWidth / 2 - contentWidth / 50);
        ASSERT_EQ(drawn->cells.size(), layout.parameters.size());
        for (const BlockCell& cell : drawn->cells) EXPECT_GE(cell.hitArea->width(), contentWidth / 8);

        // An underscore in the sentence marks the place of a cell. There may be as many marks as
        // parameters or one fewer, but never more.
        std::size_t marks = 0;
        for (const WordId word : layout.sentence) marks += std::ranges::count(app.words[word], '_');
        EXPECT_LE(marks, layout.parameters.size());
        EXPECT_GE(marks + 1, layout.parameters.size());
    }
}

TEST_P(BlockFit, SamplesAndFixedChoicesAreShownWhole) {
    for (const auto& [category, records] : categoriesBlocks({})) {
        // A copy, because its parameters are overwritten with one choice after another below.
        for (BlockRecord record : records) {
            const Ref<DrawnBlock> drawn = createBlock(record);
            for (std::size_t i = 0; i < drawn->cells.size(); ++i) {
                const BlockCell& cell = drawn->cells[i];
                EXPECT_FALSE(cell.text->isCut()) << record.type << ": " << cell.text->text();
                for (const FixedChoice& choice : fixedChoices(cell.typeParameter)) {
                    record.params[i] = choice.answer;
                    // The reference to the cell is used again after this call, so refreshing has
                    // to change the texts in place and not replace the cells.
                    drawn->refreshCells(record);
                    EXPECT_FALSE(cell.text->isCut()) << record.type << ": " << choice.label;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BlockFit, testing::Values(Language::russian, Language::english));

class BlockTexts : public AppTest {
protected:
    BlockTexts() {
        // Names are looked up in the current scene and object, so both are set before a block is
        // drawn.
        app.idScene = project.firstScene.folder;
        app.idObject = cat.folder;
        project.variable(1, "score");
        // The object has a variable 2 and an array 1 but no variable 1, so a local variable 1 is a
        // name that cannot be found.
        cat.variable(2, "lives").array(1, "bag").image("sitting");
        project.background().image("sky");
    }

    static std::vector<std::string> cellTexts(const BlockRecord& record, const ScriptNames& names = {}) {
        const Ref<DrawnBlock> drawn = createBlock(record, names);
        std::vector<std::string> texts;
        // A block of an unknown type has no cells and gives an empty list.
        for (const BlockCell& cell : drawn->cells) texts.push_back(cell.text->text());
        return texts;
    }

    // Has to be declared before cat, whose initialiser uses it.
    ProjectBuilder project;
    ObjectBuilder cat = project.object("Cat");
};

TEST_F(BlockTexts, CellsNameWhatIsChosenAndSurviveWhatIsNot) {
    const std::pair<BlockRecord, std::vector<std::string>> cases[] = {
        {block("setVariable", {pick("globalVariable", 1), text("a\nb")}), {"score", "'a b'"}},
        {block("foreach", {pick("localArray", 1), pick("localVariable", 1)}), {"bag", "New…"}},
        {block("setImageToName", {pick("images", 1)}), {"sitting"}},
        {block("changeBackground", {pick("backgrounds", 2)}), {"sky"}},
        {block("collision", {pick("objects")}), {"any object"}},
        {block("broadcastFun>object", {pick("objects", 99), pick("function", 99)}), {"this object", ""}},
        {block("setRotateToObject", {pick("objects")}), {"not chosen"}},
        {block("setPosition", {num(249.30718954248368), num(-1234.5678901)}), {"≈ 249.3", "-1234.5678901"}},
        {block("setPosition", {num(-1.42108547e-14), num(1234567890)}), {"≈ 0", "1234567890"}},
        {block("setPosition", {num(0.001), num(1e21)}), {"0.001", "1e+21"}},
        {block("setShapeHitbox", {pick("shapeHitbox", "[-33.3333,12.77,-0.2,5,x]")}), {"[-33.3333,12.77,-0.2,5,x]"}},
        {block("goTo", {pick("goTo", cat.id)}), {"Cat"}},
        {block("goTo", {pick("goTo", 99)}), {"the touch point"}},
        {block("isSensor", {pick("onOrOff", "perhaps")}), {"off"}},
        {block("setVariable", {num(1)}), {"New…", ""}},
        {block("fromTheFuture", {num(1)}), {}},
    };
    // A choice that cannot be found falls back on a text that depends on the parameter: object 99
    // reads as this object in one block and as the touch point in another. A missing parameter
    // leaves its cell empty. A long fraction is shortened behind an approximation sign, as
    // 249.30718954248368 to 249.3, while -1234.5678901 is shown in full.
    for (const auto& [record, texts] : cases) EXPECT_EQ(cellTexts(record), texts) << record.type;
}

TEST_F(BlockTexts, OnlyABlockThatCanBeDraggedHasAGrip) {
    const auto hasGrip = [](const char* type) {
        const Ref<DrawnBlock> drawn = createBlock({type});
        // The grip is recognised by its image file among the block's direct children.
        return std::ranges::any_of(drawn->children(), [](const auto& child) {
            const auto image = std::dynamic_pointer_cast<Image>(child);
            return image && image->file().path == "blocks/grip.png";
        });
    };
    for (const char* type : {"wait", "if"}) EXPECT_TRUE(hasGrip(type)) << type;
    // Companions such as else and endIf move only with their head, and an unknown type offers no
    // grip either.
    for (const char* type : {"else", "endIf", "fromTheFuture"}) EXPECT_FALSE(hasGrip(type)) << type;
}

TEST_F(BlockTexts, ADamagedListIsReportedOnceAndTheBlocksAreStillDrawn) {
    put(project.folder + "/variables.txt", "{broken");
    const ScriptNames names;
    // Both cells need the damaged list, one for a chosen variable and one for a formula. They
    // share one ScriptNames, and just one message may come of it.
    const BlockRecord record = block("setVariable", {pick("globalVariable", 1), globalVariable(1)});
    EXPECT_THAT(cellTexts(record, names), ElementsAre("New…", "\"missing variable\""));
    EXPECT_THAT(messages, ElementsAre(testing::HasSubstr("variables")));
}

TEST_F(BlockTexts, FormulasReadWithSpacesOnlyWhereTokensDoNotJoin) {
    const Formula point{{"number", "."}};
    struct Case {
        Formula formula;
        // Counts tokens, not characters; without a value no cursor is drawn.
        std::optional<std::size_t> cursor;
        std::string shown;
    };
    const Case cases[] = {
        {{}, 0, "│"},
        {num(1) + num(2) + point + num(5), 2, "12│.5"},
        {num(1) + fn("<") + num(0.5), 1, "1  │<  0.5"},
        {op("(") + num(1) + op("+") + text(""), 4, "(1+''│"},
        {fn("noSuchName") + fn("(") + num(9) + fn(")"), {}, "error(9)"},
        {globalVariable(1) + localVariable(1) + localArray(1), {}, R"("score"  "missing variable"  *bag*)"},
    };
    // Digits and the point join up, so two tokens before the cursor read as 12. The comparison
    // sign keeps two spaces on either side, while brackets close up to their neighbours. An
    // unknown function reads as error.
    for (const Case& each : cases) EXPECT_EQ(loadFormula(each.formula, {}, each.cursor), each.shown);
    // The third part of this token is the object's id, which is shown as its name in brackets.
    EXPECT_THAT(loadFormula({{"function", "touchesObject2", cat.id}}), testing::EndsWith("(Cat)"));
}

}  // namespace
}  // namespace brimlake
