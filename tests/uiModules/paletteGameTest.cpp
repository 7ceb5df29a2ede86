// Keeps the catalogue, the palette and the code templates in step.
#include <gmock/gmock.h>

#include <set>

#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"
#include "brimlake/gameAndBlocks/blocks/fixedChoices.h"
#include "brimlake/gameAndBlocks/blocks/scriptEditing.h"
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"
#include "brimlake/uiModules/createBlock.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "support/gameTest.h"

namespace brimlake {
namespace {

// Two different values that a cell of this kind can be given.
std::pair<Parameter, Parameter> twoValues(PartKind kind) {
    // These kinds come first because they hold a written value rather than a choice. 111 and 222
    // differ, so code that uses the cell must differ too.
    if (kind == PartKind::cell) return {num(111), num(222)};
    if (kind == PartKind::shapeHitbox)
        return {pick("shapeHitbox", "[0,0,1,0,0,1]"), pick("shapeHitbox", "[0,0,2,0,0,2]")};
    // Reads the first two choices, so a kind with any fixed choices needs at least two of them.
    if (const auto choices = fixedChoices(kind); !choices.empty()) return {choices[0].answer, choices[1].answer};
    // Variables and lists are stored under names of their own; the remaining kinds use their kind
    // name. The values 1 and 2 then tell the two picks apart.
    const std::string stored = kind == PartKind::variables ? "globalVariable"
                               : kind == PartKind::arrays  ? "globalArray"
                                                           : kindName(kind);
    return {pick(stored, 1), pick(stored, 2)};
}

// Fixture whose project has more than one image and scene, plus a sound and a video, so selectors
// have something to point at.
class PaletteGame : public GameTest {
protected:
    PaletteGame() {
        app.idScene = project.firstScene.folder;
        app.idObject = hero.folder;
        hero.image("second").sound("beep", fakeMedium(0.1)).video("clip", fakeMedium(20));
        project.background().image("sky");
        project.scene("Other");
    }

    // Each type once, though some stand in two categories.
    static std::map<std::string, BlockRecord> offeredRecords(const PaletteDefaults& defaults) {
        // emplace keeps the first record of a type and ignores a later one, so the category that
        // comes first in the palette decides which sample is tested.
        std::map<std::string, BlockRecord> offered;
        for (const auto& [category, records] : categoriesBlocks(defaults)) {
            for (const BlockRecord& record : records) offered.emplace(record.type, record);
        }
        return offered;
    }

    // Translates one record alone and joins its Lua fragments. The context is the same on each
    // call, so two results can differ only through the record.
    static std::string codeOf(const BlockRecord& record) {
        const ProjectContext game{.projectPath = app.idProject, .formulas = calculateGameFormulas()};
        const ObjectContext object{.project = game, .objectPath = app.idObject, .images = {{"a", 1}, {"b", 2}}};
        std::string code;
        for (const Fragment& fragment : translateBlock({record, object})) code += fragment.lua;
        return code;
    }
};

// Changes one cell at a time and compares the code. A cell whose change leaves the code as it was
// is unread, and a parameter beyond the layout must have no effect.
TEST_F(PaletteGame, EveryTemplateReadsExactlyTheCellsOfItsBlock) {
    // Checks handlers against layouts; the loop below goes the other way and collects layouts that
    // have no handler.
    for (const auto& [type, handler] : BlocksAllHandlers()) EXPECT_TRUE(findLayout(type)) << type;

    std::set<std::string> withoutCode, unread;
    for (const auto& [type, layout] : allBlocks()) {
        if (layout.kind == BlockKind::event || type == "if (2)") continue;
        SCOPED_TRACE(type);
        if (!BlocksAllHandlers().contains(type)) withoutCode.insert(type);
        BlockRecord record{type};
        for (const LayoutPart& part : layout.parameters) record.params.push_back(twoValues(part.kind).first);
        const std::string code = codeOf(record);

        for (std::size_t i = 0; i < record.params.size(); ++i) {
            // Copied from the untouched record each time, so only cell i differs from the
            // baseline.
            BlockRecord changed = record;
            changed.params[i] = twoValues(layout.parameters[i].kind).second;
            // Cells are counted from 1 here: "getSelectionTextField 3" is params[2].
            if (codeOf(changed) == code) unread.insert(type + " " + std::to_string(i + 1));
        }
        // One parameter more than the layout has. A template that read past its own cells would
        // put 333 into the code.
        record.params.push_back(num(333));
        EXPECT_EQ(codeOf(record), code);
    }
    // Both sets are sorted, so the names below must stay in alphabetical order. A block that gains
    // code or starts to read a listed cell has to leave its list.
    EXPECT_THAT(withoutCode, testing::ElementsAre("commentary", "endWhenTheTruth"));
    EXPECT_THAT(unread, testing::ElementsAre("commentary 1", "getSelectionTextField 3", "removeKeyboardToTextField 1"));
}

// Puts the whole palette into a single script, so one record that fails to compile fails the test.
TEST_F(PaletteGame, EveryRecordIsDrawnAndCompilesWithNothingToChoose) {
    // The start event sets variable 2, and the 7 read at the end shows that the script really ran.
    Script script{block("start"), setVariable(2, num(7))};
    for (const auto& [type, record] : offeredRecords({})) {
        // Nobody touches the hero, so nothing leaves the game.
        if (!isEvent(type)) script.push_back(block("touchObject"));
        for (const BlockRecord& added : withCompanions(record)) script.push_back(added);
    }
    for (const BlockRecord& record : script) {
        const Ref<DrawnBlock> drawn = createBlock(record);
        // One drawn cell for each stored parameter, so a sample with too few or too many values is
        // caught here.
        EXPECT_EQ(drawn->cells.size(), record.params.size()) << record.type;
        for (const BlockCell& cell : drawn->cells) EXPECT_NE(cell.text->text(), "error") << record.type;
    }
    play(script).frames(2);
    ASSERT_THAT(messages, testing::IsEmpty());
    EXPECT_EQ(variable(2), "7");
}

// Plays each action in a game of its own, after blocks that make the things it refers to, and
// finds out whether the script gets past it.
TEST_F(PaletteGame, EveryActionPlaysAsOfferedWithoutAnError) {
    // Has to come before the captures below, which look for script errors on stderr.
    printScriptErrors();
    const auto offered = offeredRecords(preparePaletteDefaults());
    // The samples of the other blocks name what these make.
    Script setUp{block("createMiniScene", {text("panel")})};
    // at() throws when the palette no longer offers one of these, which ends the test before any
    // block is played.
    for (const char* maker : {"addBody", "addElementArray", "addNameClone", "showVariable", "createLinearParticle",
                              "createJoystick", "createTextField", "createMiniScene", "newWebView", "createVideo"}) {
        setUp.push_back(offered.at(maker));
    }
    constexpr int longestSampleSeconds = 6;
    // Variable 2 is set by the last block of the script, so 7 means that control went through the
    // block under test. A game that has stopped does not count, whatever the variable holds.
    const auto isPassed = [] { return isPlaying() && variable(2) == "7"; };

    std::set<std::string> neverPassed;
    for (const auto& [type, record] : offered) {
        if (isEvent(type)) continue;
        Script script = withInserted(setUp, setUp.size(), withCompanions(record));
        script.push_back(setVariable(2, num(7)));

        // Only one stderr capture may be open at a time, so each round closes its own before the
        // next begins.
        testing::internal::CaptureStderr();
        run(script).frames(3);
        // Stops waiting as soon as the block is passed; only blocks that never pass use up all six
        // seconds.
        for (int second = 0; second < longestSampleSeconds && !isPassed(); ++second) wait(1000);
        if (!isPassed()) neverPassed.insert(type);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << type;
        ASSERT_THAT(messages, testing::IsEmpty()) << type;
    }
    // The blocks after which the next one is not reached in a running game. The list is exact: a
    // block that newly hangs, or one that starts to pass, fails here.
    EXPECT_THAT(neverPassed, testing::ElementsAre("continueScene", "cycleForever", "deleteClone", "exitGame",
                                                  "repeatIsTrue", "runScene", "stopScript"));
}

TEST_F(PaletteGame, TheLuaSampleDrawsItsSquare) {
    const Script device = categoriesBlocks({}).at("device");
    run({*std::ranges::find(device, "runLua", &BlockRecord::type)});
    ASSERT_THAT(shown<Rect>(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(shown<Rect>().back()->boundsInParent(), (Box{75, 75, 125, 125}));
}

}  // namespace
}  // namespace brimlake
