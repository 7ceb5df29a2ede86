// An object's place, turn, scale, anchor, opacity, visibility and size are plain fields of its Lua table, which the
// engine takes over once a frame and whenever a binding is given the object.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>

#include "support/gameTest.h"

namespace brimlake {
namespace {

// The tests come at the fields from both ends: Lua or a block writes and `displayObject` shows
// what the engine holds, or the engine changes the object and `lua` reads the field. Where
// `frames(1)` stands between the two, the frame's hand-over is what is tested; where nothing does,
// the value has to be there at once. The engine's positions and the fields both count y downwards,
// and blocks count it upwards.
class ObjectFields : public GameTest {
protected:
    // Runs Lua with `hero` at hand, as a block of the game would, and answers what it returns.
    static std::string inGame(const std::string& body) { return lua("(function() " + body + " end)()"); }
};

TEST_F(ObjectFields, WhatAScriptWritesIsReadAtOnceAndShownFromTheSameFrame) {
    // The last statement reads the fields back within the same text, before any hand-over, so
    // variable 1 shows what a script sees of its own writes.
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
    // The tween runs in the engine, so its end has to be written back into the Lua table. The
    // block's y of -50 arrives as 50.
    play({block("start"), block("transitionPosition", {num(1), num(100), num(-50)})}).wait(1100);
    EXPECT_EQ(lua("hero.x .. ' ' .. hero.y"), "100 50");
}

TEST_F(ObjectFields, ABindingAndAGroupSeeWhatWasJustWritten) {
    play();
    // Both rectangles are 10 wide and centred on their x, so the group reaches from -5 to 105. Had
    // the engine not taken over `other.x` before measuring, the width would be 10.
    EXPECT_EQ(inGame("local group = display.group() display.rect(group, 10, 10) "
                     "local other = display.rect(group, 10, 10) other.x = 100 return group.width"),
              "110");
    // The write is on the parent and the question goes to the child, so the hand-over has to cover
    // more than the object a binding is given. Moving the group right by 10 lowers the local x of
    // a fixed stage point.
    EXPECT_EQ(inGame("local group = display.group() local rect = display.rect(group, 10, 10) "
                     "local before = rect:stageToLocal(0, 0) group.x = group.x + 10 "
                     "return rect:stageToLocal(0, 0) < before"),
              "true");
    // A tween takes its start from the object when it begins. Half of the way from the 0 just
    // written to 100 is 50.
    EXPECT_EQ(inGame("hero.x = 0 tweens.start(hero, {ms = 1000, x = 100})"), "nil");
    wait(500);
    EXPECT_NEAR(number("hero.x"), 50, 2);
}

// The engine reads the fields where the flush writes them, in memory that moves as objects are added.
TEST_F(ObjectFields, TheEngineTakesWhatWasWrittenHoweverManyObjectsCameBefore) {
    play();
    // Object 2 is discarded and made anew before its field is written, so the 2.5 has to reach the
    // new object and not the one that is gone. The first and the last of the 3000 show whether an
    // address was kept from before the memory moved.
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
    // Opacity stops at 1, and the held value also goes back into the field, so that Lua does not
    // go on reading 5.
    EXPECT_EQ(displayObject("rects[1]")->alpha(), 1);
    EXPECT_EQ(lua("rects[1].alpha"), "1");
}

TEST_F(ObjectFields, ARemovedObjectReadsNilAndTakesNoWrites) {
    play();
    // Writes to a discarded object are dropped without an error, or the text would not get as far
    // as its `return`. Reads give nil even for fields written after the removal.
    EXPECT_EQ(inGame("local rect = display.rect(nil, 10, 10) rect.x = 5 display.discard(rect) "
                     "rect.x, rect.rotation, rect.isVisible = 7, 1, true "
                     "return tostring(rect.x) .. tostring(rect.rotation) .. tostring(rect.width) .. "
                     "tostring(rect.isVisible)"),
              "nilnilnilnil");
}

TEST_F(ObjectFields, AValueThatIsNoNumberIsReadAsOneOrPutBack) {
    // The 5 written first is what x falls back to. A numeric text is converted, while a table, nil
    // or other text gives way to the last number, which for the rotation is 0. Visibility goes by
    // Lua's truth instead: 1 counts as true and nil as false.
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

// A block writes the number that the engine will hold, at once. A value that is none leaves the block's earlier write
// standing: so does NaN, which would hide the object.
TEST_F(ObjectFields, ABlockWritesANumberOrLeavesTheLastOneStanding) {
    // The columns of every `Reads` below follow this order. A new value needs an entry in each of
    // them: one left out is a null pointer and not a compile error.
    const char* values[] = {"5", "'1e1'", "'abc'", "nil", "0 / 0", "1 / 0", "-1 / 0"};
    using Reads = std::array<const char*, std::size(values)>;
    // After a first write of 7, what a block that sets the field, or changes it by the value, leaves in it.
    const Reads set = {"5", "10", "7", "7", "7", "inf", "-inf"};
    // The sum with the first write, 7 + 5 = 12 and 7 + 10 = 17. Infinity counts as a number here,
    // unlike NaN, and is kept.
    const Reads changed = {"12", "17", "7", "7", "7", "inf", "-inf"};
    // The tested value travels through variable 1, since Lua can put a NaN, a nil or an infinity
    // there.
    const Formula value = globalVariable(1), mini = text("mini"), field = text("field"), page = text("page");
    const BlockRecord newMini = block("createMiniScene", {mini});
    // The field is given variable 3, because 1 holds the tested value and 2 the reading.
    const BlockRecord newField =
        block("createTextField", {field, pick("onOrOff", "off"), num(9), num(9), pick("globalVariable", 3)});
    const BlockRecord newPage = block("newWebView", {page, text("https://a"), num(0), num(0), num(9), num(9)});
    // The hero's picture is 100 across, so a size in percent equals its width and height, and
    // `set` and `changed` serve there too. Anchor and mini scene size are stored as fractions: 7
    // becomes 0.07. Opacity is 1 minus the percentage, so 5 reads 0.95, and infinity stops at 0 or
    // 1. A turn to the left subtracts: 7 - 10 = -3.
    const struct {
        Script blocks;
        std::string fields;
        Reads reads;
    } cases[] = {
        {{block("setPositionX", {num(7)}), block("setPositionX", {value})}, "target.x", set},
        {{block("setPositionY", {num(7)}), block("setPositionY", {value})}, "-target.y", set},
        {{block("setPosition", {num(7), num(7)}), block("setPosition", {value, num(1)})}, "target.x", set},
        {{block("setPositionX", {num(7)}), block("editPositionX", {value})}, "target.x", changed},
        {{block("setPositionY", {num(7)}), block("editPositionY", {value})}, "-target.y", changed},
        {{block("setRotate", {num(7)}), block("setRotate", {value})}, "target.rotation", set},
        {{block("setRotate", {num(7)}), block("editRotateRight", {value})}, "target.rotation", changed},
        {{block("setRotate", {num(7)}), block("editRotateLeft", {value})},
         "target.rotation",
         {"2", "-3", "7", "7", "7", "-inf", "inf"}},
        {{block("setSize", {num(7)}), block("setSize", {value})}, "target.width", set},
        {{block("setSize", {num(7)}), block("editSize", {value})}, "target.height", changed},
        {{block("setAlpha", {num(7)}), block("setAlpha", {value})},
         "target.alpha",
         {"0.95", "0.9", "0.93", "0.93", "0.93", "0", "1"}},
        {{block("setAlpha", {num(50)}), block("editAlpha", {value})},
         "target.alpha",
         {"0.45", "0.4", "0.5", "0.5", "0.5", "0", "1"}},
        {{block("setAnchor", {num(7), num(7)}), block("setAnchor", {value, num(20)})},
         "target.anchorX",
         {"0.05", "0.1", "0.07", "0.07", "0.07", "inf", "-inf"}},
        {{newMini, block("setPositionMiniScene", {mini, num(7), num(0)}),
          block("setPositionMiniScene", {mini, value, num(0)})},
         "scene.miniScenes.mini.x",
         set},
        {{newMini, block("setRotationMiniScene", {mini, num(7)}), block("editRotationMiniScene", {mini, value})},
         "scene.miniScenes.mini.rotation",
         changed},
        {{newMini, block("setSizeMiniScene", {mini, num(7)}), block("setSizeMiniScene", {mini, value})},
         "scene.miniScenes.mini.yScale",
         {"0.05", "0.1", "0.07", "0.07", "0.07", "inf", "-inf"}},
        {{newField, block("setPositionTextField", {field, num(7), num(0)}),
          block("editPositionTextField", {field, value, num(0)})},
         "scene.textFields.field.x",
         changed},
        {{newPage, block("setWebViewWidth", {page, num(7)}), block("setWebViewWidth", {page, value})},
         "scene.WebViews.page.width",
         set},
    };
    const std::string hero = "require('script.scenes').Scenes.select.objects.object_2";
    // Read in the frame of the writes, and by a script in the next. A text is told from a number.
    const auto reading = [](const std::string& fields) {
        return "local scene = target.scene local value = " + fields +
               " return type(value) == 'number' and tostring(value) or type(value) .. ' ' .. tostring(value)";
    };
    for (const auto& each : cases) {
        const std::string read = reading(each.fields);
        for (std::size_t index = 0; index < std::size(values); ++index) {
            SCOPED_TRACE(each.fields + " after " + values[index]);
            // The order matters: variable 1 is filled before the case's blocks use it, and the
            // reading comes last with no wait between, so it sees the fields before a frame's
            // hand-over. The blocks are copied because the case is used again for the next value.
            Script blocks{block("runLua", {text(std::string("var_1 = ") + values[index])})};
            blocks.insert(blocks.end(), each.blocks.begin(), each.blocks.end());
            blocks.push_back(block("runLua", {text("var_2 = (function(target) " + read + " end)(" + hero + ")")}));
            run(blocks);
            EXPECT_EQ(variable(2), each.reads[index]);
            frames(1);
            // The hand-over of the frame between must leave the same number, so what the block
            // wrote is already in the form that the engine holds.
            EXPECT_EQ(lua("(function(target) " + read + " end)(hero)"), each.reads[index]);
        }
    }
}

// A Lua text's own object is handed over on either side of it, so a write there that the engine cannot take leaves the
// last number of the frame standing, whether a block or an earlier text wrote it.
TEST_F(ObjectFields, ALuaTextThatWritesNoNumberLeavesTheFramesLastNumberStanding) {
    const std::string hero = "require('script.scenes').Scenes.select.objects.object_2";
    // A plain assignment in Lua, which unlike a position block does not check its value first.
    const auto write = [&](const std::string& value) { return block("runLua", {text(hero + ".x = " + value)}); };
    // No frame passes between the writes, so the 7 to return to was set within the same frame. In
    // the fifth case a block with an unusable text comes between and must not disturb it. The last
    // one shows that a numeric text does replace the number, converted to 10.
    const std::pair<Script, const char*> cases[] = {
        {{block("setPositionX", {num(7)}), write("'abc'")}, "7"},
        {{block("setPositionX", {num(7)}), write("nil")}, "7"},
        {{block("setPositionX", {num(7)}), write("{}")}, "7"},
        {{write("7"), write("'abc'")}, "7"},
        {{write("7"), block("setPositionX", {text("abc")}), write("nil")}, "7"},
        {{block("setPositionX", {num(7)}), write("'1e1'")}, "10"},
    };
    for (const auto& [blocks, x] : cases) {
        SCOPED_TRACE(&blocks - &cases[0].first);
        run(blocks);
        frames(1);
        EXPECT_EQ(lua("hero.x"), x);
    }
}

TEST_F(ObjectFields, NoPointerIsWithinAGamesReach) {
    // A clone is made first, so that the walk also meets what cloning leaves in the tables.
    play({block("start"), block("clone", {pick("objects", 2)})}).frames(2);
    // Walks everything reachable from the globals, the metatable of strings and the hero: keys and
    // values of tables, environments of functions, and metatables. `seen` ends the walk on tables
    // that refer to each other. The answer names the kind of a native value if there is one, and
    // 'none' otherwise.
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
