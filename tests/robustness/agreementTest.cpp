// Games that must play alike with the compiler on and off, written down as a digest: after frames 1, 2, 10 and 60,
// the variables, arrays and shown texts, and each object's and clone's placement and looks. The clock is stepped and
// the random numbers are seeded, so a game's digest is the same on every run; no game reads the date or the time.
//
// With BRIMLAKE_DIGEST=<file> the digests go to the end of that file too, so that two builds can be compared line by
// line: BRIMLAKE_DIGEST=before.txt BRIMLAKE_SEEDS=0-299 robustnessTests --gtest_filter='PlayedTwice*:Seed/SeededGames*'
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"
#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"
#include "brimlake/gameAndBlocks/gameRun.h"
#include "dice.h"
#include "platform/core/files.h"
#include "stressTest.h"
#include "support/folderContents.h"
#include "support/gameTest.h"
#include "support/testMedia.h"

namespace brimlake {
namespace {

// Numbers to 9 significant digits, keys sorted, long texts cut. Clones have no names, so the lines of the objects are
// sorted too.
constexpr const char* digestOfScene = R"((function()
    local format, gsub, sub, sort, concat = string.format, string.gsub, string.sub, table.sort, table.concat
    local function number(value)
        if value ~= value then return "nan" end
        if value == math.huge or value == -math.huge then return value > 0 and "inf" or "-inf" end
        return (gsub(format("%.9g", value), "^%-0$", "0"))
    end
    local function before(a, b)
        if type(a) ~= type(b) then return type(a) < type(b) end
        return (type(a) == "number" or type(a) == "string") and a < b
    end
    local function keysOf(table)
        local keys = {}
        for key in pairs(table) do keys[#keys + 1] = key end
        sort(keys, before)
        return keys
    end
    local shown
    function shown(value, depth)
        local kind = type(value)
        if kind == "number" then return number(value) end
        if kind == "string" then
            local cut = #value > 80 and sub(value, 1, 80) .. "...#" .. #value or value
            return (gsub(format("%q", cut), "\\\n", "\\n"))
        end
        if kind == "boolean" then return tostring(value) end
        if kind ~= "table" then return kind end
        if getmetatable(value) then return value.x and "object" or "removed object" end
        if depth > 2 then return "{...}" end
        local parts, keys = {}, keysOf(value)
        for i = 1, math.min(#keys, 30) do parts[i] = shown(keys[i], 3) .. "=" .. shown(value[keys[i]], depth + 1) end
        if #keys > 30 then parts[#parts + 1] = "...#" .. #keys end
        return "{" .. concat(parts, ",") .. "}"
    end
    local function values(owner, parts)
        for _, key in ipairs(keysOf(owner)) do
            if type(key) == "string" and (key:find("^var_%d") or key:find("^list_%d")) then
                parts[#parts + 1] = key .. "=" .. shown(owner[key], 1)
            elseif type(key) == "string" and key:find("^varText_%d") and owner[key].x then
                local text = owner[key]
                parts[#parts + 1] = key .. "=" .. shown(text.text, 1) .. "@" .. number(text.x) .. "," .. number(text.y)
            end
        end
        return parts
    end
    local fields = {"x", "y", "rotation", "property_size", "xScale", "yScale", "width", "height", "alpha", "isVisible",
                    "numberImage", "property_color", "property_brightness", "myName"}
    local function describe(target)
        local object = target.parent_obj or {}
        local parts = {tostring(object.nameObject) .. (target == object and "" or " clone")}
        for _, field in ipairs(fields) do parts[#parts + 1] = field .. "=" .. shown(target[field], 1) end
        if target.think and target.think.text then parts[#parts + 1] = "says=" .. shown(target.think.text.text, 1) end
        return concat(values(target, parts), " ")
    end
    local scene = require("script.scenes").Scenes.select
    if not scene then return "no scene" end
    local lines = {}
    scene:each(function(target) lines[#lines + 1] = describe(target) end)
    sort(lines)
    local camera = scene.cameraGroup
    table.insert(lines, 1, concat(values(_G, {"scene " .. tostring(scene.myScene), "camera=" .. number(camera.x) .. ","
                                                  .. number(camera.y)}), " "))
    return concat(lines, "\n")
end)())";

// The value arises from dividing zero by zero in the formula, not from a literal, so it is reached
// by running the game's own arithmetic.
Formula nan() {
    return num(0) + op("÷") + num(0);
}

// Negative infinity has no helper of its own: the table below subtracts this formula from zero.
Formula infinity() {
    return num(1) + op("÷") + num(0);
}

// The name ends up in the game's title, as in "motion nan", and so in failure messages and digest
// lines; the formula is what the blocks receive.
struct OddValue {
    const char* name;
    Formula formula;
};

// Texts that read as numbers stand beside those that do not: " -0.5e1" has a leading blank and an
// exponent and reads as -5, while "abc" and the empty text read as no number. 1e308 is finite, but
// doubling it overflows to infinity, so it tests sums that leave the range partway. The array
// stands in where a plain value is expected.
const OddValue oddValues[] = {
    {"5", num(5)},
    {"-2.5", num(-2.5)},
    {"text 5", text("5")},
    {"text -0.5e1", text(" -0.5e1")},
    {"text abc", text("abc")},
    {"empty text", text("")},
    {"nan", nan()},
    {"inf", infinity()},
    {"-inf", num(0) + op("-") + infinity()},
    {"1e308", num(1e308)},
    {"-1e308", num(-1e308)},
    {"1e-300", num(1e-300)},
    {"true", fn("true")},
    {"an array", globalArray(1)},
};

// Takes the name of a function of the formula language and puts its current result into a global
// variable, where the digest can see it.
BlockRecord store(Id variable, const std::string& formula) {
    return setVariable(variable, fn(formula));
}

// Folds a number into variable 3, so that the order in which scripts ran leaves its mark.
BlockRecord fold(const Formula& mark) {
    // Multiplying before adding makes the order count: from 0, the marks 1 and 2 give 1 × 31 + 2 =
    // 33, but 2 and 1 give 2 × 31 + 1 = 63. The modulus keeps the variable below 1000003, so with
    // whole marks it stays exact as a double and shows in full within the digest's 9 digits.
    return setVariable(3, call("modulo", {globalVariable(3) + op("×") + num(31) + op("+") + mark, num(1000003)}));
}

// Serves both ends of a message: with type "function" it is the event that receives, with a
// broadcast type it is the block that sends. Both name function 1, so whatever is sent this way
// reaches the scripts built this way.
BlockRecord message(const std::string& type) {
    return block(type, {pick("function", 1)});
}

// The hero's script for each odd value. The objects named Other and Third have none.
using ScriptWith = Script (*)(const Formula&);

// A script is a function of the value rather than a finished list, so that one odd value can be
// put into many blocks of the same game. The lambdas in the table capture nothing, which is what
// lets them convert to this plain function pointer.
struct Family {
    const char* name;
    ScriptWith script;
};

const Family families[] = {
    {"motion",
     [](const Formula& v) -> Script {
         // The blocks that set a property come before those that edit it, so the edits start from
         // whatever the odd value left behind. The variables are read in between because later
         // blocks overwrite the position: variable 1 keeps the x that was set, variable 4 the x
         // after the edits and the steps.
         return {block("start"),
                 block("setPositionX", {v}),
                 block("setPositionY", {v}),
                 block("setRotate", {v}),
                 store(1, "positionX"),
                 store(2, "positionY"),
                 store(3, "direction"),
                 block("editPositionX", {v}),
                 block("editPositionY", {v}),
                 block("editRotateLeft", {v}),
                 block("goSteps", {v}),
                 store(4, "positionX"),
                 block("wait", {num(0.1)}),
                 block("setPosition", {v, num(30)}),
                 block("transitionPosition", {num(0.3), num(40), v}),
                 block("setRotateToObject", {pick("objects", 3)})};
     }},
    {"looks",
     [](const Formula& v) -> Script {
         // The four variables are taken after the properties are set and before the wait, so the
         // state between setting and editing is recorded too. The digest itself sees only what is
         // left at its chosen frames.
         return {block("start"),
                 block("setSize", {v}),
                 block("setAlpha", {v}),
                 block("setBrightness", {v}),
                 block("setColor", {v}),
                 block("setImageToId", {v}),
                 store(1, "size"),
                 store(2, "transparency"),
                 store(3, "numberImage"),
                 store(4, "brightness"),
                 block("wait", {num(0)}),
                 block("editSize", {v}),
                 block("editAlpha", {v}),
                 block("editBrightness", {v}),
                 block("editColor", {v}),
                 block("setAnchor", {v, v}),
                 block("sayTime", {v, num(0.5)}),
                 block("nextImage")};
     }},
    {"data",
     [](const Formula& v) -> Script {
         // The array blocks all work on array 1, one after another, so what one of them does with
         // an odd index changes what the next finds there. The same value serves as an element and
         // as an index, and the length goes to variable 3 before the array is filled from the
         // storage.
         const Selector array = pick("globalArray", 1);
         return {block("start"),
                 setVariable(1, v),
                 setVariable(2, num(1)),
                 addTo(2, v),
                 block("showVariable", {pick("globalVariable", 1), v, v}),
                 block("addElementArray", {v, array}),
                 block("addElementArray", {num(7), array}),
                 block("pasteElementArray", {v, array, v}),
                 block("replaceElementArray", {array, v, num(8)}),
                 block("deleteElementArray", {array, v}),
                 setVariable(3, fn("lengthArray") + op("(") + globalArray(1) + op(")")),
                 block("columnStorageToArray", {v, text("a,b,c"), pick("globalArray", 1)}),
                 setVariable(4, v + op("+") + num(1)),
                 block("wait", {num(0.05)}),
                 addTo(1, v),
                 block("setAnchorVariable", {pick("globalVariable", 1), v, v})};
     }},
    {"control",
     [](const Formula& v) -> Script {
         // Three scripts begin at the start event, so that a long repeat or wait in the first does
         // not hold back the timer or the conditional loop. Variable 2 tells which branch the
         // value chose, 1 for true and 2 for false. The timer and the last loop share variable 4,
         // but the loop adds 100 at a time, which keeps their shares apart.
         return {block("start"),
                 block("repeat", {v}),
                 addTo(1),
                 block("endRepeat"),
                 block("if", {v}),
                 setVariable(2, num(1)),
                 block("else"),
                 setVariable(2, num(2)),
                 block("endIf"),
                 block("wait", {v}),
                 addTo(3),
                 block("start"),
                 block("timer", {v, num(0.1)}),
                 addTo(4),
                 block("endTimer"),
                 block("start"),
                 block("repeatIsTrue", {v}),
                 addTo(4, num(100)),
                 block("endRepeat")};
     }},
    // Clones that receive messages from an object that makes them, by a count that may be odd.
    {"clones",
     [](const Formula& v) -> Script {
         // Each clone raises variable 2 and copies it into its own variable, so the twelve clones
         // get different numbers in the order in which they started. When a message reaches them,
         // those numbered above 8 delete themselves, so later messages of the same repeat meet
         // fewer receivers. The fold shows whether the receivers ran in the same order in both
         // plays.
         return {block("start"),
                 block("for", {num(1), num(12), pick("globalVariable", 1)}),
                 block("clone", {pick("objects")}),
                 block("endFor"),
                 block("repeat", {v}),
                 message("broadcastFunction"),
                 block("endRepeat"),
                 block("startClone"),
                 addTo(2),
                 block("setVariable", {pick("localVariable", 1), globalVariable(2)}),
                 block("setPositionX", {localVariable(1) + op("×") + v}),
                 block("addNameClone", {v}),
                 message("function"),
                 fold(localVariable(1)),
                 block("editPositionY", {localVariable(1)}),
                 block("if", {localVariable(1) + fn(">") + num(8)}),
                 block("deleteClone"),
                 block("endIf")};
     }},
};

// Games that do not take a value.
struct Game {
    // The test turns this name into the first part of every digest line, so it should be unique
    // among the games. An empty script for the other object means that the hero plays alone.
    const char* name;
    Script hero;
    Script other;
};

std::vector<Game> fixedGames() {
    const auto lua = [](const std::string& code) {
        // Each text is a chunk of its own, and a local does not outlive its chunk, so the line
        // that finds the hero is put in front of every text. It joins the code on one line, with a
        // blank between them.
        return block("runLua", {text("local hero = require('script.scenes').Scenes.select.objects.object_2 " + code)});
    };
    // In the first game clone n waits (n mod 4) ÷ 20 seconds, so clone 7 waits 0.15 s and clone 8
    // not at all; the sender that waits has to outlast the slowest. In the library calls, "aé" is
    // 3 bytes, so 400000 of them make 1.2 million; the quote and é are 900000 bytes as 300000
    // pairs, and escaping each quote brings the JSON to 1.2 million as well. The random call has
    // equal bounds, so its result is fixed.
    return {
        {"messages to many receivers and their waits",
         {block("start"), block("for", {num(1), num(30), pick("globalVariable", 1)}), block("clone", {pick("objects")}),
          block("endFor"), block("startClone"), addTo(2),
          block("setVariable", {pick("localVariable", 1), globalVariable(2)}), message("function"),
          block("wait", {call("modulo", {localVariable(1), num(4)}) + op("÷") + num(20)}), fold(localVariable(1)),
          block("editPositionX", {localVariable(1)})},
         {block("start"), block("wait", {num(0.05)}), block("repeat", {num(4)}), message("broadcastFunctionAndWait"),
          addTo(4), block("endRepeat"), block("broadcastFun>clones", {pick("objects", 2), pick("function", 1)})}},
        // Over a thousand threads a frame, all started before any of them runs: some end in their first turn, some wait
        // or loop over several frames, and some find their clone deleted before their turn.
        {"a message sent many times a frame to many receivers",
         {block("start"),
          block("for", {num(1), num(40), pick("globalVariable", 1)}),
          block("clone", {pick("objects")}),
          block("endFor"),
          block("startClone"),
          addTo(2),
          block("setVariable", {pick("localVariable", 1), globalVariable(2)}),
          message("function"),
          fold(localVariable(1)),
          block("wait", {call("modulo", {localVariable(1), num(3)}) + op("÷") + num(30)}),
          fold(localVariable(1) + op("+") + num(100)),
          block("editPositionX", {num(1)}),
          block("if", {localVariable(1) + fn(">") + num(36)}),
          block("deleteClone"),
          block("endIf"),
          message("function"),
          block("repeat", {num(2)}),
          addTo(4),
          fold(localVariable(1) + op("+") + num(200)),
          block("endRepeat")},
         {block("start"), block("wait", {num(0.1)}), block("repeat", {num(3)}),
          block("for", {num(1), num(25), pick("globalVariable", 1)}), message("broadcastFunctionAndWait"),
          block("endFor"), message("broadcastFunction"), block("endRepeat")}},
        {"messages to scripts that still run, and threads that fail",
         {block("start"), block("cycleForever"), message("broadcastFunction"), block("endCycleForever"),
          message("function"), fold(num(1)), block("wait", {num(0.05)}), addTo(2), block("wait", {text("fails")}),
          addTo(4), block("startClone"), block("setVariable", {pick("localVariable", 1), globalVariable(1)}),
          lua("error('a text that fails')"), fold(localVariable(1))},
         {block("start"), block("repeat", {num(12)}), block("clone", {pick("objects", 2)}), addTo(1),
          block("endRepeat")}},
        // Each failing block ends by itself, and the thread goes on.
        {"sums over variables that hold no number",
         {block("start"), setVariable(1, text("abc")), addTo(1), setVariable(2, globalArray(1)), addTo(2, num(2)),
          setVariable(3, globalVariable(1) + op("×") + num(2)), setVariable(4, num(9)), block("wait", {num(0)}),
          setVariable(3, globalVariable(2) + fn("<") + num(1)), setVariable(4, globalVariable(4) + op("+") + num(1)),
          block("setVariable", {pick("localVariable", 1), text("x")}),
          block("editVariable", {pick("localVariable", 1), num(1)}), addTo(4)},
         {}},
        {"stops and deleted clones",
         {block("start"), block("clone", {pick("objects")}), block("clone", {pick("objects")}), block("cycleForever"),
          addTo(1), block("if", {globalVariable(1) + fn(">") + num(20)}), block("stopScript"), block("endIf"),
          block("editRotateRight", {num(7)}), block("endCycleForever"), block("startClone"), block("wait", {num(0.1)}),
          addTo(2), block("deleteClone"), addTo(2, num(100))},
         {block("start"), block("wait", {num(0.5)}), block("deleteAllClones", {pick("objects", 2)}),
          block("waitIfTrue2", {globalVariable(1) + fn(">") + num(10)}), addTo(3)}},
        // A text sees the globals only, so it finds its object as any other.
        {"scripts written in Lua",
         {block("start"), lua("hero.x = '7'"), lua("hero.y = 'abc'"), lua("hero.rotation = 0/0"), lua("hero.alpha = 2"),
          lua("hero.isVisible = 0"), lua("hero.xScale = 1e308"), lua("hero.yScale = nil"), store(1, "positionX"),
          store(2, "positionY"), store(3, "direction"),
          lua("var_4 = hero.x .. ',' .. tostring(hero.alpha) .. ',' .. tostring(hero.isVisible)"),
          block("wait", {num(0)}), lua("hero.width = '33' hero.height = {}"), lua("hero:translate('5', 5)"),
          lua("list_1 = {1, 0/0, 'x', {2}, hero.width, hero.height}")},
         {block("start"), block("cycleForever"), lua("hero.x = (hero.x or 0) + 1.1 hero.rotation = hero.x * 3"),
          block("endCycleForever")}},
        // Library calls that the game's Lua bounds, given ordinary values and texts of over a megabyte.
        {"library calls",
         {block("start"), lua("var_1 = string.format('%5.2f|%q|%d|%s|%%', 3.14159, 'a\"b', 42, 'x')"),
          lua("list_2 = {os.date('!%Y-%m-%d', 86400)}"),
          lua("local t = {} for i = 1, 5000 do t[i] = i end "
              "var_2 = #table.concat(t, ',') .. table.concat(t, ';', 4990) .. table.concat({1, 2, 3}, '-', 2)"),
          lua("local long = ('aé'):rep(400000) var_3 = #long .. string.upper(long):sub(1, 4) .. "
              "string.reverse(long):byte(1) .. plugins.utf8.len(long) .. plugins.utf8.sub(long, -3)"),
          lua("local long = ('\"é'):rep(300000) local json = plugins.json.encode({long, 1.5}) "
              "local back = plugins.json.decode(json) var_4 = #json .. json:sub(1, 12) .. "
              "tostring(back[1] == long and back[2])"),
          lua("list_1 = {string.rep('ab', 3, ','), select('#', string.find('abc', '(b)(c)')), string.match('k=v', "
              "'(%w)=(%w)'), (string.gsub('aaa', 'a', 'b', 2)), math.random(3, 3), tostring(1e15), 2^53 + 1}")},
         {}},
        // Numerals that only look foreign, in names, texts and comments, beside ordinary ones.
        {"numerals in Lua texts",
         {block("start"), lua("var_1 = 0x1F + 1e2 + .5 + 3 - 1e-1 -- 1LL in a comment"),
          lua("var_2 = 'x1LL' .. \"2ULL\" .. [[3i]] .. [==[4ll]==] --[[ 5LL ]]"),
          lua("local x1LL, t = 2, {4} var_3 = x1LL + t[1]--2i"),
          lua("var_4 = loadstring('return 1LL') and 'compiled' or 'refused'")},
         {}},
        {"colour under a pile of clones",
         {block("start"), block("setSize", {num(2000)}), block("for", {num(1), num(40), pick("globalVariable", 1)}),
          block("clone", {pick("objects")}), block("endFor"), block("startClone"), block("setAlpha", {num(95)}),
          addTo(2), block("setColor", {globalVariable(2) + op("×") + num(9)})},
         {block("start"), block("wait", {num(0.1)}), setVariable(4, call("displayPositionColor", {num(0), num(0)}))}},
        {"bodies",
         {block("start"), block("addBody", {pick("typeBody", "dynamic")}),
          block("setGravityAllObjects", {num(3), num(-20)}), block("jump", {num(100), num(300)}),
          block("wait", {num(0.5)}), store(1, "speedY"), store(2, "positionY")},
         {block("start"), block("setPosition", {num(0), num(-400)}), block("addBody", {pick("typeBody", "static")})}},
    };
}

// Holds one project that the tests give new scripts again and again, and the comparison of its two
// plays. A derived test sets the scripts of the hero and the other object and then calls
// expectAlike, which does the rest.
class PlayedTwice : public GameTest {
protected:
    PlayedTwice() {
        testHost.wantsOut = false;  // or one slow frame on a busy machine would end the game
        // The scripts rely on these: the second image gives nextImage somewhere to go, and
        // variable 1 of the hero is the local variable that its clones number themselves with.
        hero.image("second", 40, 60).variable(1, "own").sound("beep", fakeMedium(0.2));
        // The function with number 1 is the one that message() picks, so it has to exist before
        // any script is played.
        project.firstScene.function(1, "ping");
        other.image("other", 30, 30);
        project.object("Third").image("third", 20, 80);
        app.idScene = project.firstScene.folder;
        app.idObject = hero.folder;
    }

    // Member initialisers run before the constructor's body, so this object joins the project
    // before Third does. The scripts pick objects by number, so changing the order of creation
    // would change whom they mean.
    ObjectBuilder other = project.object("Other");

    // Plays the game as it stands once compiled and once interpreted, each from the same files, and expects the same.
    void expectAlike(const std::string& name) {
        const std::string folder = absolutePath(documentFile(project.folder));
        // Read before the first play, as a game can write into its own folder while it runs.
        const FolderContents files = contentsOf(folder);
        const std::vector<std::string> compiled = digest(true);
        // Clearing the folder first also removes files that the compiled play added; writing the
        // old ones back over it would leave those for the interpreted play to find, and a
        // difference would then say nothing about the compiler.
        std::filesystem::remove_all(folder);
        for (const auto& [path, bytes] : files) put(project.folder + "/" + path, bytes);
        const std::vector<std::string> interpreted = digest(false);
        // Compares line by line in order, so one differing variable or position at any checkpoint
        // is enough to fail, and the name says in which game.
        EXPECT_EQ(compiled, interpreted) << name;
        // Only the compiled digest is written, since the interpreted one is equal whenever the
        // check above passes. Appending is needed because this runs once for each game, and
        // reopening the file otherwise would drop the games before. The name goes in front of
        // every line, as in "motion nan | frame 10", so a line that differs between two files
        // tells its game by itself.
        if (const char* file = std::getenv("BRIMLAKE_DIGEST")) {
            std::ofstream out(file, std::ios::app);
            for (const std::string& line : compiled) out << name << " | " << line << "\n";
        }
    }

private:
    // Plays the game once from its files and collects its state at four checkpoints. It leaves the
    // game at the end, so that the next call starts a new one instead of going on with this one.
    std::vector<std::string> digest(bool isCompiled) {
        play();
        // The switch and the seed act on the game that play() has started, so they come after it,
        // and before the first checkpoint's frames. Seeding with the same number in both plays
        // makes random blocks draw the same sequence.
        GameRun::current()->lua().setCompilerOn(isCompiled);
        lua("math.randomseed(7)");
        std::vector<std::string> lines;
        int frame = 0;
        for (const int until : {1, 2, 10, 60}) {
            // The checkpoints are totals, while frames() takes a step, so the steps are 1, 1, 8
            // and 50.
            frames(until - frame);
            frame = until;
            append(lines, fmt::format("frame {}", frame));
        }
        leave();
        return lines;
    }

    // Adds one checkpoint: its heading, the lines of the scene, and the texts on show.
    void append(std::vector<std::string>& lines, const std::string& heading) {
        lines.push_back(heading);
        // A game that is over has no scene to describe. The line "ended" stands in for it, so a
        // game that ends in only one of the two plays still makes the digests differ.
        if (!isPlaying()) return lines.push_back("ended");
        std::istringstream scene(lua(digestOfScene));
        // The script joins its lines with line feeds and writes those inside a text as \n, so a
        // text never spreads over several lines here.
        for (std::string line; std::getline(scene, line);) lines.push_back(line);
        std::vector<std::string> texts = shownTexts();
        // Sorting leaves the order in which the texts are found out of the comparison.
        std::ranges::sort(texts);
        // The cut at 80 counts bytes and leaves no sign of it, unlike the cut of texts inside the
        // scene's lines, which adds the full length.
        for (const std::string& text : texts) lines.push_back("text " + text.substr(0, 80));
    }
};

// Crosses the 5 families with the 14 values, which makes 70 games and 140 plays of up to 60
// frames. Only the hero gets a script here.
TEST_F(PlayedTwice, BlocksGivenOddValuesDoTheSameCompiledAndInterpreted) {
    for (const auto& [family, script] : families) {
        for (const auto& [value, formula] : oddValues) {
            hero.script(script(formula));
            expectAlike(fmt::format("{} {}", family, value));
        }
    }
}

// Both objects get their scripts for each game, even when one is empty, before the game is
// compared.
TEST_F(PlayedTwice, MessagesClonesAndLuaDoTheSameCompiledAndInterpreted) {
    for (const Game& game : fixedGames()) {
        hero.script(game.hero);
        other.script(game.other);
        expectAlike(game.name);
    }
}

// Scripts of blocks from every category of the palette, some of them given odd values, in and out of loops.
class SeededGames : public PlayedTwice, public testing::WithParamInterface<unsigned> {
protected:
    // One generator serves every choice in turn, so a seed stands for a whole game. Adding,
    // dropping or moving a single draw changes all the choices after it, and a seed that once
    // failed then gives another game.
    Dice dice{GetParam()};

    // The first starts at once, makes two clones and sends a message, so that the scripts for those have a turn too.
    Script randomScripts(int count) {
        Script script = {block("start"), block("clone", {pick("objects")}), block("clone", {pick("objects")})};
        // Gives 2 to 7 blocks at the outermost level; this is the first script, which runs from
        // the start event, so it may make clones and send messages.
        addBlocks(script, 2 + dice.below(6), 0, true);
        script.push_back(message("broadcastFunction"));
        for (int n = 1; n < count; ++n) {
            const std::string event = dice.among(events);
            script.push_back(event == "function" ? message("function") : block(event));
            // A further script may multiply only if it begins at the start event. The other two
            // events run again for each clone or each message, so a sender among them would feed
            // itself.
            addBlocks(script, 2 + dice.below(6), 0, event == "start");
        }
        return script;
    }

private:
    // "start" stands here twice, which gives it half of the draws and the other two a quarter
    // each.
    static constexpr const char* events[] = {"start", "start", "startClone", "function"};

    // Clones and messages come from one script that no clone runs, or their number would double every frame.
    void addBlocks(Script& script, std::size_t count, int depth, bool mayMultiply) {
        for (std::size_t n = 0; n < count; ++n) {
            // The inner draw chooses a category and the outer one a block in it, so a block of a
            // small category comes up more often than one of a large category.
            BlockRecord picked = dice.among(dice.among(vocabulary_));
            // The prefix covers the plain broadcast, the one that waits and the one that goes to
            // clones.
            const bool multiplies = picked.type == "clone" || picked.type.starts_with("broadcastFun");
            // A block that is turned down still uses up its turn, so a script can end up shorter
            // than the count asked for.
            if (multiplies && !mayMultiply) continue;
            // Done before the companions are added, so that only the chosen block takes odd values
            // and its closing blocks stay as they are made.
            giveOddValues(picked);
            Script pieces = withCompanions(picked);
            script.push_back(pieces.front());
            // The nested blocks go in after the opener and before its companions, so a repeat
            // becomes "repeat", one to three blocks with their own contents, then "endRepeat".
            // Openers at depths 0 and 1 are filled; one at depth 2 is closed at once, which bounds
            // the recursion.
            if (nestFlag(pieces.front().type) == NestFlag::opener && depth < 2)
                addBlocks(script, 1 + dice.below(3), depth + 1, mayMultiply);
            script.insert(script.end(), pieces.begin() + 1, pieces.end());
        }
    }

    void giveOddValues(BlockRecord& record) {
        const bool isBound = record.type == "for";  // its passes do not yield, so an endless count would hang
        for (Parameter& parameter : record.params) {
            // Only formulas are replaced; parameters that pick an object, a variable or a function
            // keep their choice. The die is rolled last, so parameters that cannot change use up
            // no draw.
            if (std::holds_alternative<Formula>(parameter) && !isBound && dice.oneIn(3))
                parameter = dice.among(oddValues).formula;
        }
    }

    // By category, each as likely as any other. What leaves the scene, or changes the device for the next game, is left
    // out.
    static std::vector<Script> paletteBlocks() {
        const std::set<std::string, std::less<>> leftOut = {"exitGame",
                                                            "runScene",
                                                            "continueScene",
                                                            "deleteScene",
                                                            "setHorizontalOrientation",
                                                            "setVerticalOrientation",
                                                            "removeAdaptiveSizeDevice"};
        std::vector<Script> found;
        for (const auto& [category, records] : categoriesBlocks(preparePaletteDefaults())) {
            // The reference holds only for this pass: the next emplace_back may move the elements.
            Script& usable = found.emplace_back();
            for (const BlockRecord& record : records) {
                // Events are left out because randomScripts places them itself; one among the
                // chosen blocks would begin a new script in the middle of another, perhaps inside
                // an open loop.
                if (!isEvent(record.type) && !leftOut.contains(record.type)) usable.push_back(record);
            }
            // A category with nothing left must go, as drawing from an empty range would divide by
            // zero in Dice::below.
            if (usable.empty()) found.pop_back();
        }
        return found;
    }

    // A draw is a position in these lists, so adding a block to the palette or moving one changes
    // the games that the seeds stand for.
    const std::vector<Script> vocabulary_ = paletteBlocks();
};

// The hero's scripts are drawn before the other object's, from the same dice, so swapping the two
// lines would give every seed a different game.
TEST_P(SeededGames, DoTheSameCompiledAndInterpreted) {
    hero.script(randomScripts(3));
    other.script(randomScripts(2));
    expectAlike(fmt::format("seed {}", GetParam()));
}

// The prefix is part of the test's full name, and the filter in the comment at the top relies on
// it to find these games as Seed/SeededGames.
INSTANTIATE_TEST_SUITE_P(Seed, SeededGames, StressTest::seeds(4));

}  // namespace
}  // namespace brimlake
