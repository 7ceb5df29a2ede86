/*
 * Edits a script at random through the editor's own gestures and checks after each step that the
 * stored result is still well formed and compiles as Lua. A step picks one kind of edit by chance,
 * weighted so that the script grows at first and then stays near a limit. All chance comes from
 * one seeded generator, so a failing step number can be reached again with the same seed.
 */
#include <random>
#include <set>

#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"
#include "brimlake/gameAndBlocks/generator/gameScript.h"
#include "brimlake/gameAndBlocks/lua/luaState.h"
#include "editorTest.h"
#include "platform/widgets/scrollView.h"

namespace brimlake {
namespace {

// An "if" is looked up under "ifElse (2)", so both accept the same companions. A companion must
// also be switched on or off together with its opener.
bool isCompanionOf(const BlockRecord& record, const BlockRecord& opener) {
    const auto& companions = additionallyBlocks().at(opener.type == "if" ? "ifElse (2)" : opener.type);
    return record.isOn == opener.isOn && std::ranges::count(companions, record.type) == 1;
}

// Written apart from the editor's own rules: a script starts with an event, and no companion leaves its opener.
testing::AssertionResult isWellFormed(const Script& script) {
    // The nests still open, innermost last.
    std::vector<const BlockRecord*> openers;
    for (const BlockRecord& record : script) {
        const NestFlag flag = nestFlag(record.type);
        // An event is wrong inside an open nest; any other block is wrong as the very first.
        if (isEvent(record.type) ? !openers.empty() : &record == &script.front()) {
            return testing::AssertionFailure() << record.type << " is out of place in " << outlineOf(script);
        }
        if (flag == NestFlag::opener) openers.push_back(&record);
        if (flag == NestFlag::opener || flag == NestFlag::plain) continue;

        if (openers.empty() || !isCompanionOf(record, *openers.back())) {
            return testing::AssertionFailure() << record.type << " is astray in " << outlineOf(script);
        }
        // A companion in the middle of a nest leaves the opener in place for those that follow.
        if (flag == NestFlag::closer) openers.pop_back();
    }
    if (openers.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a nest is left open in " << outlineOf(script);
}

std::string compileError(const std::string& project) {
    const std::string lua = generateGameScript(projectContextFor(project)).lua;
    // Running the chunk merely builds a function, so the script is compiled but not executed. The
    // line break keeps a comment at its end from swallowing "end".
    return LuaState({.liveBytes = 64 << 20}).run("return function(...) " + lua + "\nend", "game").value_or("");
}

// Ignores order but keeps duplicates, so a lost or doubled block shows.
std::multiset<std::string> typesOf(const Script& script) {
    std::multiset<std::string> types;
    for (const BlockRecord& record : script) types.insert(record.type);
    return types;
}

class RandomEditing : public EditorTest, public testing::WithParamInterface<unsigned> {
protected:
    void step() {
        const std::size_t length = stored().size();
        const std::size_t choice = below(12);
        input().wheel({CENTER_X, CENTER_Y}, below(1200) - 600.0);
        // A script of fewer than two blocks has to grow first. From 60 blocks on, choices 0 to 3
        // fall through to a drag and choice 8 to switching a block.
        if (length < 2 || (choice < 4 && length < longEnough)) return add();
        if (choice < 8) return drag();
        if (choice < 9 && length < longEnough) return copy();
        if (choice < 10) return chooseForABlock({Word::switchBlockOff, Word::switchBlockOn});
        if (choice < 11) return chooseForABlock({Word::deleteBlock});
        selectSeveral();
    }

private:
    static constexpr std::size_t longEnough = 60;

    // The limit must not be zero.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    // Anywhere in the script's view.
    Spot somewhere(double x = gripX) {
        const Box view = shown<ScrollView>().front()->boundsOnStage();
        // Ends at the last block, so that a short script is not missed by most touches.
        const double bottom = std::min(view.bottom, shown<DrawnBlock>().back()->boundsOnStage().bottom);
        return {x, view.top + below(1000) / 1000.0 * (bottom - view.top)};
    }

    void carryAway(Finger finger) {
        finger.moveTo({gripX, static_cast<double>(below(contentHeight))}, 1 + below(5)).hold(below(300)).release();
        settle();
    }

    void add() {
        // Mostly events and control blocks, which are what can unbalance a script.
        const auto categories = blockCategories();
        // One time in four any category; otherwise index 1 in 3 of 16 cases and index 2 in 9 of
        // 16.
        const std::size_t category = below(4) == 0 ? below(categories.size()) : below(4) == 0 ? 1 : 2;
        const std::size_t length = stored().size();
        tapAdd();
        tap(inView(label(app.words[categories[category].title])));
        const auto offered = shown<DrawnBlock>();
        const auto& picked = offered[below(std::min<std::size_t>(offered.size(), 14))];
        inView(picked);
        tap(gripOf(picked));
        // If the tap alone did not store the block, it is floating and has to be dropped. The
        // script may grow by more than one, as an opener brings its companions.
        if (stored().size() == length) carryAway(press(floating()));
        EXPECT_GT(stored().size(), length);
    }

    void drag() {
        const auto before = typesOf(stored());
        carryAway(longPress(somewhere()));
        EXPECT_EQ(typesOf(stored()), before);
    }

    void copy() {
        tap(somewhere());
        // The touch may have opened no block menu; then there is nothing to copy.
        if (!shows(app.words[Word::copyBlock])) return;
        tapWord(Word::copyBlock);
        carryAway(press(floating()));
    }

    void chooseForABlock(const std::vector<WordId>& rows) {
        tap(somewhere());
        for (const WordId row : rows) {
            // Just the rows on the screen are tapped, so both switch rows can be passed without
            // knowing the block's state.
            if (shows(app.words[row])) tapWord(row);
        }
    }

    void selectSeveral() {
        fromTopMenu(below(3) == 0 ? Word::remove : Word::switchBlocks);
        // The x of the checkboxes, as in tapCheckbox.
        for (int i = 0; i < 3; ++i) tap(somewhere(contentWidth / 20));
        tap(icon("images/check.png"));
    }

    std::mt19937 random_{GetParam()};
};

TEST_P(RandomEditing, AlwaysLeavesBalancedNestsAndAScriptThatCompiles) {
    open({});
    for (int i = 0; i < 150; ++i) {
        step();
        // Stops at the first broken step, since later ones would only build on the damage.
        ASSERT_TRUE(isWellFormed(stored())) << "step " << i;
        ASSERT_EQ(compileError(project.folder), "") << "step " << i << ": " << storedOutline();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing, testing::Values(1, 2, 3));

}  // namespace
}  // namespace brimlake
