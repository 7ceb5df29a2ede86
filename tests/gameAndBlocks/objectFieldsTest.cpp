// An object's place, turn, scale, anchor, opacity, visibility and size are plain fields of its Lua table, which the
// engine takes over once a frame and whenever a binding is given the object.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/gameTest.h"

namespace brimlake {
namespace {

class ObjectFields : public GameTest {
protected:
    // Runs Lua with `hero` at hand, as a block of the game would, and answers what it returns.
    static std::string inGame(const std::string& body) { return lua("(function() " + body + " end)()"); }
};

TEST_F(ObjectFields, WhatAScriptWritesIsReadAtOnceAndShownFromTheSameFrame) {
    const char* write =
        "local hero = require('script.scenes').Scenes.select.objects.object_2 "
        "hero.x, hero.y, hero.rotation, hero.alpha, hero.xScale = 40, -30, 15, 0.5, 2 "
        "var_1 = hero.x .. ' ' .. hero.y .. ' ' .. hero.rotation .. ' ' .. hero.alpha";
    play({block("start"), block("runLua", {text(write)})});
    const Ref<DisplayObject> object = displayObject();
    frames(1);
    EXPECT_EQ(variable(1), "40 -30 15 0.5");
    EXPECT_EQ(object->position(), (Point{40, -30}));
    EXPECT_EQ(object->rotation(), 15);
    EXPECT_EQ(object->alpha(), 0.5);
    EXPECT_EQ(object->xScale(), 2);
}

TEST_F(ObjectFields, WhatTheEngineChangesIsThereWhenTheScriptLooks) {
    play({block("start"), block("transitionPosition", {num(1), num(100), num(-50)})}).wait(1100);
    EXPECT_EQ(lua("hero.x .. ' ' .. hero.y"), "100 50");
}

TEST_F(ObjectFields, ABindingAndAGroupSeeWhatWasJustWritten) {
    play();
    EXPECT_EQ(inGame("local group = display.group() display.rect(group, 10, 10) "
                     "local other = display.rect(group, 10, 10) other.x = 100 return group.width"),
              "110");
    EXPECT_EQ(inGame("local group = display.group() local rect = display.rect(group, 10, 10) "
                     "local before = rect:stageToLocal(0, 0) group.x = group.x + 10 "
                     "return rect:stageToLocal(0, 0) < before"),
              "true");
    EXPECT_EQ(inGame("hero.x = 0 tweens.start(hero, {ms = 1000, x = 100})"), "nil");
    wait(500);
    EXPECT_NEAR(number("hero.x"), 50, 2);
}

// The engine reads the fields where the flush writes them, in memory that moves as objects are added.
TEST_F(ObjectFields, TheEngineTakesWhatWasWrittenHoweverManyObjectsCameBefore) {
    play();
    inGame(
        "rects = {} for i = 1, 3000 do rects[i] = display.rect(nil, 10, 10) rects[i].x, rects[i].y = i, -i end "
        "display.discard(rects[2]) rects[2] = display.rect(nil, 10, 10) "
        "rects[2].x, rects[1].alpha, rects[3].isVisible = 2.5, 5, false");
    frames(1);
    for (const int index : {1, 1000, 3000}) {
        EXPECT_EQ(displayObject(fmt::format("rects[{}]", index))->position(), (Point{double(index), double(-index)}));
    }
    EXPECT_EQ(displayObject("rects[2]")->x(), 2.5);
    EXPECT_FALSE(displayObject("rects[3]")->isVisible());
    EXPECT_EQ(displayObject("rects[1]")->alpha(), 1);
    EXPECT_EQ(lua("rects[1].alpha"), "1");
}

TEST_F(ObjectFields, ARemovedObjectReadsNilAndTakesNoWrites) {
    play();
    EXPECT_EQ(inGame("local rect = display.rect(nil, 10, 10) rect.x = 5 display.discard(rect) "
                     "rect.x, rect.rotation, rect.isVisible = 7, 1, true "
                     "return tostring(rect.x) .. tostring(rect.rotation) .. tostring(rect.width) .. "
                     "tostring(rect.isVisible)"),
              "nilnilnilnil");
}

TEST_F(ObjectFields, AValueThatIsNoNumberIsReadAsOneOrPutBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"hero.x = '12'", "12 0 true"},     {"hero.x = {}", "5 0 true"},
        {"hero.x = nil", "5 0 true"},       {"hero.rotation = 'left'", "5 0 true"},
        {"hero.isVisible = 1", "5 0 true"}, {"hero.isVisible = nil", "5 0 false"},
    };
    for (const auto& [write, fields] : cases) {
        play();
        inGame("hero.x = 5");
        inGame(write);
        frames(1);
        EXPECT_EQ(lua("hero.x .. ' ' .. hero.rotation .. ' ' .. tostring(hero.isVisible)"), fields) << write;
    }
}

TEST_F(ObjectFields, NoPointerIsWithinAGamesReach) {
    play({block("start"), block("clone", {pick("objects", 2)})}).frames(2);
    EXPECT_EQ(inGame(R"(
        local seen, found = {}, "none"
        local function visit(value)
            local kind = type(value)
            if kind == "cdata" or kind == "userdata" then found = kind return end
            if (kind ~= "table" and kind ~= "function") or seen[value] then return end
            seen[value] = true
            if kind == "table" then
                for key, field in next, value do visit(key) visit(field) end
            else
                visit(getfenv(value))
            end
            visit(getmetatable(value))
        end
        visit(_G) visit(getmetatable("")) visit(hero)
        return found)"),
              "none");
}

}  // namespace
}  // namespace brimlake
