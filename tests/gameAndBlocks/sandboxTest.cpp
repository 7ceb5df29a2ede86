/*
 * Runs Lua that tries to get out of a game's bounds, or to keep it running for ever, and checks
 * that it ends in an error or a stop. Single expressions mostly go through results(), which turns
 * values or a failure into one text; scripts go through run() or play() and are driven on frame by
 * frame. Tests of the stop set testHost.wantsOut, which stands for Back, before they ask for
 * frames. Where a test has to decide itself when to stop or how much memory there is, it makes a
 * LuaState of its own.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <lua.hpp>
#include <random>

#include "brimlake/gameAndBlocks/gameRun.h"
#include "brimlake/gameAndBlocks/lua/luaText.h"
#include "platform/core/strings.h"
#include "platform/storage/disk.h"
#include "support/gameTest.h"
#include "words/game.h"

namespace brimlake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

BlockRecord runLua(const std::string& source) {
    return block("runLua", {text(source)});
}

class Sandbox : public GameTest {
protected:
    // All results of an expression, or "error".
    static std::string results(const std::string& expression) {
        // The pcall keeps a failure inside Lua, so it comes back as a value and not as an
        // exception in the test. Counting with select('#') keeps nils, which a plain # might drop:
        // `1, nil` gives "1|nil". An expression without results gives an empty text.
        return lua(
            "(function(ok, ...) local all = {...} for i = 1, select('#', ...) do all[i] = tostring(all[i]) end "
            "return ok and table.concat(all, '|') or 'error' end)(pcall(function() return " +
            expression + " end))");
    }
};

TEST_F(Sandbox, NothingInItReachesTheMachine) {
    play();
    // The chain of `or` gives the first value that exists, so "nil" proves that every link is
    // absent. Its last link loads a chunk that begins like LuaJIT bytecode, and loadstring must
    // answer nil to that.
    EXPECT_EQ(lua("io or debug or package or jit or ffi or dofile or loadfile or module or newproxy or string.dump or "
                  "os.execute or os.remove or os.rename or os.exit or os.getenv or os.tmpname or os.setlocale or "
                  "getfenv(0).io or getfenv(print).io or getmetatable('').__index.dump or getmetatable(hero) or "
                  "scene.mainGroup.parent or loadstring('\\27LJ\\2\\0')"),
              "nil");
    // Here a nil would not do: each call has to raise an error. The last two hand a method
    // something else than the object it belongs to, a plain table and a group.
    for (const char* attempt :
         {"require('ffi')", "require('os')", "require('script...lua.sandbox')", "setmetatable(hero, {})",
          "hero.translate({}, 1, 1)", "hero.setFile(scene.mainGroup, 'images/menu.png', 'resources')"}) {
        EXPECT_EQ(results(attempt), "error") << attempt;
    }
    // No foreign-function data is among what it reaches, nor can a game make any of its own.
    EXPECT_EQ(lua("(function() local seen, pending = {}, {_G, hero, scene, getmetatable('')} while #pending > 0 do "
                  "local value = table.remove(pending) if type(value) == 'cdata' then return 'cdata' end "
                  "if type(value) == 'table' and not seen[value] then seen[value] = true "
                  "for k, v in pairs(value) do pending[#pending + 1], pending[#pending + 2] = k, v end "
                  "pending[#pending + 1] = getmetatable(value) end end return 'none' end)()"),
              "none");
    // The second entry delivers its chunk in two pieces, neither of which is a 64-bit number until
    // they are joined. Where a chunk is refused, `or print` leaves something that can be called
    // and returns nothing, so a refusal counts as "none".
    for (const char* making : {
             "(loadstring('return 1LL, 2ULL, 3i') or print)()",
             "(load(coroutine.wrap(function() coroutine.yield('return 1') coroutine.yield('LL') end)) or print)()",
             "(loadstring('\\239\\187\\191return 1LL') or print)()",
             "(loadstring('#!\\nreturn 1LL') or print)()",
             "tonumber('1LL'), tonumber('3i'), tonumber('0x10ULL'), ('1LL') + 0",
             "plugins.json.decode('[18446744073709551615, -9223372036854775808]')[1]",
         }) {
        EXPECT_EQ(lua("(function(...) for i = 1, select('#', ...) do if type((select(i, ...))) == 'cdata' then "
                      "return 'cdata' end end return 'none' end)(pcall(function() return " +
                      std::string(making) + " end))"),
                  "none")
            << making;
    }
}

// What a game's text holds is compiled as it is written, but for the numbers that LuaJIT would make foreign data of.
TEST_F(Sandbox, TextWithA64BitOrComplexNumberIsRefusedByName) {
    // The first block is refused and leaves its variable at 0, yet the second one still runs, as
    // its 1LL is only text.
    run({runLua("var_1 = 1LL"), runLua("var_2 = '1LL'")});
    EXPECT_EQ(variable(1), "0");
    EXPECT_EQ(variable(2), "1LL");
    // A refusal names the number as it was written, with its case and exponent. The later rows
    // hold lookalikes that must pass: inside quotes, long brackets and comments, or as part of a
    // name, so that `i1LL + ë1i` is 4 + 5. Others put a number right behind such a place, to show
    // that its end is found: `]]` does not close a comment opened with `--[==[`, and a lone \r
    // ends a line comment.
    const std::pair<const char*, const char*> cases[] = {
        {"return 1LL", "refused 1LL"},
        {"return 2ULL, 1", "refused 2ULL"},
        {"return 3i", "refused 3i"},
        {"return 0x1p4LL", "refused 0x1p4LL"},
        {"return 1llu + 1", "refused 1llu"},
        {"return 0XFFi", "refused 0XFFi"},
        {"return 2.5e-3I", "refused 2.5e-3I"},
        {"return .5i", "refused .5i"},
        {"return ''..1LL", "refused 1LL"},
        {"return [[x]] .. 1LL", "refused 1LL"},
        {"return 'a\\'' .. 1LL", "refused 1LL"},
        {"return 'a\\\r\n' .. 1LL", "refused 1LL"},
        {"--[==[ ]] ]==] return 1LL", "refused 1LL"},
        {"-- a comment\rreturn 1LL", "refused 1LL"},
        {"\xEF\xBB\xBFreturn 1LL", "refused 1LL"},
        {"return '1LL', \"2ULL\", [[3i]]", "1LL|2ULL|3i"},
        {"return [==[ ]] 1LL ]==]", " ]] 1LL "},
        {"return 'it\\'s 1LL'", "it's 1LL"},
        {"--1LL\nreturn 1 --[[ 2i ]]", "1"},
        {"#!1LL\nreturn 1", "1"},
        {"local i1LL, ë1i = 4, 5 return i1LL + ë1i", "9"},
        {"return 1e5, 0x1F, 1.5e-3, 2 ..'i'", "100000|31|0.0015|2i"},
    };
    for (const auto& [source, expected] : cases) {
        // A refusal is told by the words of its message, so rewording that message means changing
        // this pattern too. Any other message is returned whole and fails the comparison.
        const std::string outcome =
            lua("(function(chunk, message) if not chunk then return message:match('the number (%S+) is 64%-bit') and "
                "'refused ' .. message:match('the number (%S+)') or message end local all = {chunk()} "
                "for i = 1, #all do all[i] = tostring(all[i]) end return table.concat(all, '|') end)(loadstring(" +
                luaText(source) + "))");
        EXPECT_EQ(outcome, expected) << source;
    }
}

TEST_F(Sandbox, PathsStayInsideTheProject) {
    // The neighbour's name begins with the project's own, so a check that compared only the
    // beginnings of paths would take it for a part of the project.
    const std::string neighbour = project.folder + "0";
    put(neighbour + "/variables.txt", R"([[1,"secret",5]])");
    put(neighbour + "/a.png", plainPng(1, 1, Color::black()));
    play();
    const char* attempts[] = {
        "funsP['получить сохранение']('<folder>/variables')",
        "funsP['записать сохранение']('<folder>/variables', '[]')",
        "funsP['проверить наличие файла']('<folder>/a.png')",
        "funsP['удалить объект']('<folder>')",
        "funsP['копировать сцену']('', '<folder>', app.idProject .. '/scene_9')",
        "game.savedValue('<folder>', 'variables', 1)",
        "game.setShownScene('<folder>')",
        "display.image(nil, '<folder>/a.png')",
        "display.image(nil, '../documents/<folder>/a.png', 'temporary')",
    };
    // Three spellings of the same folder: beside the project, by way of the project and up again,
    // and as an absolute path. With nine attempts each, that makes 27 calls that must fail.
    for (const std::string& folder :
         {neighbour, project.folder + "/../" + neighbour, absolutePath(documentFile(neighbour))}) {
        for (const char* attempt : attempts)
            EXPECT_EQ(results(replaceAll(attempt, "<folder>", folder)), "error") << attempt;
    }
    EXPECT_EQ(results("funsP['получить сохранение']('settingsSave')"), "error");
    // Unlike the settings above, this one is answered with an empty text and no error. The last
    // check shows that the project's own files can still be read.
    EXPECT_EQ(results("funsP['прочитать сс сохранение']('counter_projects')"), "");
    EXPECT_EQ(lua("funsP['получить сохранение'](app.idProject .. '/scenes')"), get(project.folder + "/scenes.txt"));
}

TEST_F(Sandbox, AGamesTemporaryFilesAreItsOwnForOneRun) {
    const std::string site = "https://example.org/a.png";
    const std::string downloadedWidth = "display.image(nil, 'objectImage_2.png', 'temporary').width";
    run({block("getLinkImage", {text(site)})});
    testHost.media.network.answer(site, plainPng(30, 10, Color::black()));
    // This proves that the file is there and readable during its own run; without it, the errors
    // below could come from a wrong file name.
    EXPECT_EQ(results(downloadedWidth), "30");
    const std::string temporary = testHost.directory(Directory::temporary);
    EXPECT_EQ(std::filesystem::status(temporary + "/" + project.folder).permissions(),
              std::filesystem::perms::owner_all);

    // An empty script of the same project is enough, since it is the start of a new run that takes
    // the old files away.
    run({});
    EXPECT_EQ(results(downloadedWidth), "error") << "the same project again";
    const ProjectBuilder stranger("Stranger");
    play();
    EXPECT_EQ(results(downloadedWidth), "error") << "another project";
    leave();
    EXPECT_THAT(disk::namesIn(temporary), IsEmpty());
}

// The editor stages there what it hands to the browser or the user, such as the guide and exported archives.
TEST_F(Sandbox, NoPathThatAGameGivesReachesTheEditorsStaging) {
    const std::string staging = testHost.directory(Directory::staging), staged = staging + "/staged.png";
    const std::string picture = plainPng(1, 1, Color::black());
    // The file has to exist, or the errors below would show only that there was nothing to open.
    disk::replaceFile(staged, picture);
    // A link where the game's temporary folder goes is cleared away, not followed.
    std::filesystem::create_directory_symlink(staging, testHost.directory(Directory::temporary) + "/" + project.folder);
    play();

    const std::string site = "https://example.org/a.png";
    // The same file by bare name, by relative paths with either kind of slash, through the
    // project's folder and by its absolute path. Each is tried with four directories, so there are
    // 24 combinations.
    const std::string paths[] = {
        "staged.png",
        "../staging/staged.png",
        "../../staging/staged.png",
        "..\\..\\staging\\staged.png",
        project.folder + "/../../staging/staged.png",
        staged,
    };
    for (const std::string& path : paths) {
        for (const char* directory : {"nil", "'temporary'", "'documents'", "'resources'"}) {
            EXPECT_EQ(results("display.image(nil, " + luaText(path) + ", " + directory + ")"), "error")
                << path << " " << directory;
            // The outcome is not checked, as a call may also be accepted and write somewhere
            // harmless to the staged file. What counts is the state of the staging directory at
            // the end.
            results("network.downloadPicture(" + luaText(site) + ", " + luaText(path) + ", " + directory +
                    ", function() end)");
        }
    }
    FakeNetwork& network = testHost.media.network;
    // Every request that did go out is answered, so that a write would have happened before the
    // checks. The answer differs from the staged picture, which makes overwriting visible.
    for (std::size_t open = network.requests.size(); open > 0; --open)
        network.answer(site, plainPng(2, 2, Color::white()));
    EXPECT_EQ(disk::readWhole(staged), picture);
    EXPECT_THAT(disk::namesIn(staging), ElementsAre("staged.png"));
}

// Each case runs for ever and never yields, in code that the compiler takes unless it comes from the game as text.
// Each waits out the watchdog's half second, so they are apart and run side by side.
class NeverYielding : public Sandbox, public testing::WithParamInterface<const char*> {};

Script neverYielding(std::string_view way) {
    // A count of 1e12 is finite, but far too long for any test to see its end.
    const BlockRecord countingLoop = block("for", {num(1), num(1e12), pick("globalVariable", 1)});
    if (way == "countingLoop") return {countingLoop, addTo(2), block("endFor")};
    if (way == "textLoop") return {runLua("local n = 0 while true do n = n + 1 end")};
    // It returns at first, so that the loop that calls it is compiled by the time that it spins.
    if (way == "functionOfText") {
        // Passes below 1000 return at once, and from 1000 on the function spins.
        return {runLua("require('script.brimlakeFuns').roundUp = function(pass) "
                       "if pass < 1000 then return pass end while true do pass = pass + 1 end end"),
                countingLoop, setVariable(2, call("roundUp", {globalVariable(1)})), block("endFor")};
    }
    // The tick calls every pass of a loop for ever but the first itself, from compiled code.
    if (way == "laterPassOfAForeverLoop") {
        // The condition on variable 2 lets the first pass go by, so the counting loop starts in a
        // later one.
        return {block("cycleForever"),
                addTo(2),
                block("if", {globalVariable(2) + fn(">") + num(1)}),
                countingLoop,
                block("endFor"),
                block("endIf"),
                block("endCycleForever")};
    }
    // Any closer may close any loop, and only some yield.
    if (way == "repeatClosedByEndFor") return {block("repeat", {num(1e12)}), addTo(2), block("endFor")};
    // Reached by "foreverClosedByEndIf", but also by any name that no branch above knows, so a new
    // case needs a branch of its own.
    return {block("cycleForever"), addTo(2), block("endIf")};
}

TEST_P(NeverYielding, BackEndsIt) {
    // Back is already pressed when the script starts. As the script never gives control back, the
    // stop has to come from within the frame; it reopens the editor once, shows no message and
    // still leaves the scene's icon behind.
    testHost.wantsOut = true;
    run(neverYielding(GetParam())).frames(2);
    EXPECT_EQ(reopened, 1);
    EXPECT_THAT(messages, testing::IsEmpty());
    EXPECT_TRUE(exists(project.firstScene.folder + "/icon.png"));
}

// The names serve twice: neverYielding() compares them, and GoogleTest uses them as test names, so
// they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sandbox, NeverYielding,
                         testing::Values("countingLoop", "textLoop", "functionOfText", "laterPassOfAForeverLoop",
                                         "repeatClosedByEndFor", "foreverClosedByEndIf"),
                         [](const auto& info) { return std::string(info.param); });

// The costliest input, within the memory cap, of each library call that works through a text or a table in C, where
// no hook runs. The game spins afterwards, so that Back finds it busy whether the call was refused or not.
struct LongCall {
    const char* name;
    // Runs in a block of its own before the call, so what it makes must be global for the call to
    // find it.
    const char* input;
    // It has to be an expression, as it is placed behind `local _ =`.
    const char* call;
};

class LongLibraryCall : public Sandbox, public testing::WithParamInterface<LongCall> {};

TEST_P(LongLibraryCall, HoldsBackNoLongerThanThePromise) {
    constexpr std::chrono::seconds backEndsAGameWithin{2};
    // The short wait ends the frame in which the input is built, so building it is not part of the
    // time measured. The pcall swallows a refusal, and the endless loop follows either way.
    run({runLua(GetParam().input), block("wait", {num(0.01)}),
         runLua(std::string("pcall(function() local _ = ") + GetParam().call + " end) while true do end")});
    testHost.wantsOut = true;
    const auto pressed = std::chrono::steady_clock::now();
    frames(3);
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, backEndsAGameWithin);
    EXPECT_EQ(reopened, 1);
    EXPECT_THAT(messages, testing::IsEmpty());
}

// Lengths are in characters of Lua text: `ё` takes two bytes in UTF-8, so 2^27 plus 2^26 of them
// make 384 MiB, as much as the 2^28 plus 2^27 letters given to upper().
INSTANTIATE_TEST_SUITE_P(
    Sandbox, LongLibraryCall,
    testing::Values(LongCall{"date", "f = string.rep('%s', 1e7)", "os.date(f)"},
                    LongCall{"format", "f = string.rep('%%', 2^27) .. string.rep('%%', 2^27)", "string.format(f)"},
                    LongCall{"quote", "s = string.rep('a', 2^28)", "string.format('%q', s)"},
                    LongCall{"upper", "s = string.rep('a', 2^28) .. string.rep('a', 2^27)", "s:upper()"},
                    LongCall{"reverse", "s = string.rep('ab', 2^27) .. string.rep('a', 2^27)", "s:reverse()"},
                    LongCall{"repeat", "", "string.rep('ab', 2^29)"},
                    LongCall{"join", "t = {} for i = 1, 2^24 do t[i] = i * math.pi end", "table.concat(t, ' ')"},
                    LongCall{"jsonDecode", "s = '\"' .. string.rep('a', 2^25 - 3) .. '\"'", "plugins.json.decode(s)"},
                    LongCall{"jsonEncode", "s = string.rep('\\1', 2^25 - 1)", "plugins.json.encode(s)"},
                    LongCall{"utf8Length", "s = string.rep('ё', 2^27) .. string.rep('ё', 2^26)", "plugins.utf8.len(s)"},
                    LongCall{"utf8Sub", "s = string.rep('ё', 2^27) .. string.rep('ё', 2^26)",
                             "plugins.utf8.sub(s, -2)"},
                    LongCall{"utf8Position", "s = string.rep('ё', 2^27)", "plugins.utf8.gsub(s, 'ё()$', '')"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain find goes through the text at up to a few milliseconds a megabyte, in one call of C, so the stop comes
// between its pieces and not once it is over.
TEST_F(Sandbox, APlainFindIsStoppedInTheMiddle) {
    // Stays false while the long text is being built, so that only the search can be stopped.
    bool isFinding = false;
    std::vector<std::string> stoppedIn;
    // Exists before the state does, because the callback has to reach the state that it is handed
    // to; it is called only once Lua runs.
    std::optional<LuaState> lua;
    lua.emplace(LuaLimits{.liveBytes = 512 << 20, .shouldStop = [&](double) {
                              if (!isFinding) return false;
                              lua_Debug running{};
                              // Level 0 is the function running at this moment. "C" means that the
                              // question came from inside find() and not from a line of Lua after
                              // it.
                              lua_getstack(lua->current().raw(), 0, &running);
                              lua_getinfo(lua->current().raw(), "S", &running);
                              stoppedIn.emplace_back(running.what);
                              return true;
                          }});
    lua->library("_G").function("beginFinding", [&] { isFinding = true; });
    // The text is all a's and the wanted one is 249 a's and a b, so there is no match to end the
    // search early.
    EXPECT_THAT(lua->run("local text, wanted = ('a'):rep(2^27), ('a'):rep(249) .. 'b' "
                         "beginFinding() text:find(wanted, 1, true)",
                         "find"),
                testing::Optional(HasSubstr("stopped")));
    EXPECT_THAT(stoppedIn, testing::ElementsAre("C"));
}

// The pieces overlap, so that a text found across the seam between two is found where a single search finds it.
TEST_F(Sandbox, APlainFindInPiecesFindsWhatOneSearchFinds) {
    // Puts the seams at 1,048,576 and 2,097,152. The 4096 bytes behind the second leave room for
    // the longest text sought, which has 40.
    constexpr std::size_t pieceBytes = 1 << 20;
    // The fixed seed gives the same trials in every run.
    std::mt19937 random(7);
    std::string text(2 * pieceBytes + 4096, 'a');
    // With only two letters, short texts occur many times, so the first match often lies well
    // before the place that the wanted text was cut from.
    for (char& letter : text) letter = "ab"[random() % 2];
    play();
    // Handed over once as a global, so that the expressions below need not carry two megabytes
    // each.
    GameRun::current()->lua().library("_G").value("text", text);
    for (int trial = 0; trial < 300; ++trial) {
        const std::size_t length = 1 + random() % 40;
        // Mostly across or near a seam, where a fault would be.
        const std::size_t seam = pieceBytes * (1 + random() % 2);
        // Every third trial cuts anywhere. The others start up to length + 7 bytes before a seam:
        // 10 letters start at most 17 before it, and so end before the seam, at it or beyond it.
        const std::size_t at = trial % 3 == 0 ? random() % (text.size() - length) : seam - random() % (length + 8);
        // The text holds no c, so every fifth trial has to give nil.
        const std::string wanted = trial % 5 == 0 ? std::string(length, 'b') + "c" : text.substr(at, length);
        // Odd trials start the search at the cut, or half a piece or a whole piece before it, but
        // never before the start of the text.
        const std::size_t from = trial % 2 == 0 ? 0 : at - std::min<std::size_t>(at, random() % 3 * pieceBytes / 2);
        const std::size_t found = std::string_view(text).find(wanted, from);
        // Lua counts from 1 and includes the last letter: a match at 4 of length 3 becomes "5|7".
        const std::string expected = found == std::string::npos
                                         ? "nil"
                                         : std::to_string(found + 1) + "|" + std::to_string(found + wanted.size());
        EXPECT_EQ(results("text:find('" + wanted + "', " + std::to_string(from + 1) + ", true)"), expected)
            << wanted << " from " << from;
    }
}

// A piece is as long as what is sought at least, so that is bounded too.
TEST_F(Sandbox, APlainFindRefusesToSeekMoreThanSixteenMegabytes) {
    play();
    // The longest text allowed, 16,777,216 letters, fits exactly from the second letter to the
    // last. One letter more is refused, although it would match the whole text.
    EXPECT_EQ(results("(('a'):rep(2^24 + 1)):find(('a'):rep(2^24), 2, true)"), "2|16777217");
    EXPECT_EQ(results("(('a'):rep(2^24 + 1)):find(('a'):rep(2^24 + 1), 1, true)"), "error");
}

TEST_F(Sandbox, NoTrickOutlastsTheStop) {
    // Some of these catch the error that the stop raises, in pcall, an error handler or a
    // coroutine, and go on. Others spend their time inside a library function, in sorting,
    // matching, copying or compiling. The one with `keys` sets 5, 10, 20 and so on up to 5 * 2^27,
    // so that the length of a small table can come out as hundreds of millions, and an insert at 1
    // would have to shift them all.
    const char* tricks[] = {
        "while true do pcall(spin) end",
        "xpcall(spin, spin)",
        "xpcall(error, spin)",
        "while true do coroutine.resume(coroutine.create(spin)) end",
        "table.sort({1, 2, 3}, spin)",
        "local t = {} for i = 1, 3e5 do t[i] = -i end while true do table.sort(t, rawequal) end",
        "string.rep('a', 300):find(('.-'):rep(20) .. 'b')",
        "string.rep('(', 1e6):gsub('%b()', '')",
        "local s = ('a'):rep(2e7) while true do local _ = s:upper() end",
        "while true do string.rep('', 2^31 - 1) pcall(table.insert, {}, -2^31, 1) end",
        "local keys = '' for i = 0, 27 do keys = keys .. '[' .. 5 * 2^i .. '] = x,' end "
        "table.insert(loadstring('local x = 1 return {x, x, x, x, ' .. keys .. '}')(), 1, 0)",
        "while true do loadstring(('x=1 '):rep(1e6)) end",
        "setfenv(0, {}) setmetatable(_G, {__index = spin}) local _ = missing",
    };
    for (const char* trick : tricks) {
        // The answer is to stop at the first question, so a trick that outlasts it shows as a test
        // that never ends. Each trick gets a fresh state.
        LuaState lua({.liveBytes = 256 << 20, .shouldStop = [](double) { return true; }});
        // As a game's text comes: through `loadstring`, like that of a `runLua` block.
        const std::string text = std::string("local function spin() while true do end end ") + trick;
        // The long brackets spare the tricks any escaping, as long as none of them contains
        // `]==]`.
        EXPECT_THAT(lua.run("assert(loadstring([==[" + text + "]==]))()", "trick"),
                    testing::Optional(HasSubstr("stopped")))
            << trick;
    }
}

TEST_F(Sandbox, ManyShortCallsInARowCountAsOneLongOne) {
    play();
    // One callback is only a million empty passes, but 1e5 of them in a frame make 1e11, so the
    // time has to be counted across calls.
    lua("(function() for _ = 1, 1e5 do timers.everyFrame(function() for _ = 1, 1e6 do end end) end end)()");
    testHost.wantsOut = true;
    frames(2);
    EXPECT_EQ(reopened, 1);
}

// The watchdog's signal is for Lua alone: a wait of the program's own between frames, which no restart flag resumes,
// runs its full time.
TEST_F(Sandbox, TheWatchdogCutsNoWaitBetweenFramesShort) {
    // Each frame keeps Lua busy across the watchdog's period now and then, so that it has cause to signal.
    run({block("cycleForever"), runLua("local deadline = os.clock() + 0.01 while os.clock() < deadline do end"),
         block("endCycleForever")});
    // Sixty frames with 10 milliseconds of Lua and a wait of 16 take about 1.5 seconds, which is
    // three of the watchdog's half-second periods.
    constexpr int frameCount = 60;
    constexpr timespec betweenFrames{0, 16'000'000};
    int cutShort = 0;
    for (int frame = 0; frame < frameCount; ++frame) {
        frames(1);
        if (nanosleep(&betweenFrames, nullptr) != 0 && errno == EINTR) ++cutShort;
    }
    EXPECT_EQ(cutShort, 0);
    // The watchdog may signal, but a script that yields in every pass must not be ended by it.
    EXPECT_TRUE(isPlaying());
}

TEST_F(Sandbox, MemoryOutsideTheInterpreterIsCappedToo) {
    // In the second script the table refers to a single megabyte a thousand times, so Lua's own
    // memory stays small while a copy of the headers would take a gigabyte.
    const Script hoards[] = {
        {runLua("local s = ('x'):rep(2e4) while true do display.text(nil, s, {}) end")},
        {runLua("local s, t = ('x'):rep(1e6), {} for i = 1, 1e3 do t[i] = s end network.send('GET', '', {t})")},
        // Compiled, and never calling C of its own.
        {block("for", {num(1), num(1e12), pick("globalVariable", 1)}),
         block("addElementArray", {call("connect", {text("x"), globalVariable(1)}), pick("globalArray", 1)}),
         block("endFor")},
    };
    for (Script hoard : hoards) {
        hoard.insert(hoard.begin(), block("start"));
        play(hoard);
        // The cap belongs to the running game, so it is lowered after play() and before the frames
        // in which the script hoards.
        GameRun::current()->memory.mostBytes = 32 << 20;
        frames(2);
        EXPECT_FALSE(isPlaying());
        // Taking the messages out leaves the list empty for the next script.
        EXPECT_THAT(std::exchange(messages, {}), testing::ElementsAre(app.words[Word::gameOutOfMemory]));
    }
}

TEST_F(Sandbox, ARequestCannotCarryLinesOfItsOwn) {
    play();
    // In a raw string the escapes reach Lua as they stand, so Lua itself makes the line breaks,
    // one pair in the method and one in a header's value.
    for (const char* arguments : {R"('GET / x\r\nquit', 'http://a', {})", R"('GET', 'http://a', {{'a', 'b\nquit'}})"}) {
        EXPECT_EQ(results(std::string("network.send(") + arguments + ")"), "error") << arguments;
    }
}

TEST_F(Sandbox, EndlessRecursionIsAnErrorAndNoCrash) {
    play();
    // The first five come back to f through a library function, so the nesting grows in C as well
    // as in Lua. The last three nest data instead: brackets, groups made inside groups, and groups
    // put into new outer ones.
    const char* bodies[] = {
        "coroutine.wrap(f)()",
        "table.sort({1, 2}, f)",
        "string.gsub('a', 'a', f)",
        "string.format('%s', setmetatable({}, {__tostring = f}))",
        "os.time(setmetatable({}, {__index = f}))",
        "plugins.json.decode(('['):rep(1e5))",
        "local g for _ = 1, 1e5 do g = display.group(g) end",
        "local g = display.group() for _ = 1, 1e5 do local outer = display.group() outer:insert(g) g = outer end",
    };
    for (const char* body : bodies) {
        EXPECT_EQ(results(std::string("(function() local function f() ") + body + " end f() end)()"), "error") << body;
    }
}

TEST_F(Sandbox, OnlyLiveMemoryCountsTowardsTheCap) {
    std::optional<StopReason> stopped;
    LuaState lua({.liveBytes = 16 << 20,
                  .shouldStop = [](double) { return false; },
                  .onStopped = [&](StopReason reason) { stopped = reason; }});
    // Makes 200 MB of garbage under a cap of 16 with the collector switched off by the script, and
    // must still get through.
    EXPECT_EQ(lua.run("collectgarbage('stop') for i = 1, 200 do local _ = ('x'):rep(1e6) .. i end", "garbage"),
              std::nullopt);
    // A single text of 256 MiB fails with an ordinary memory error, which does not end the state:
    // the next run still works.
    EXPECT_THAT(lua.run("local _ = ('x'):rep(2^28)", "huge"), testing::Optional(HasSubstr("memory")));
    EXPECT_FALSE(stopped);
    // These texts stay in use, so about 167 of them fill the cap. The pcall cannot hold off the
    // end this time, and the reason is reported.
    EXPECT_TRUE(
        lua.run("local t = {} while true do pcall(function() t[#t + 1] = ('x'):rep(1e5) .. #t end) end", "hoard"));
    EXPECT_EQ(stopped, StopReason::outOfMemory);
}

TEST_F(Sandbox, TheReplacedLibraryFunctionsBehaveAsInLua51) {
    play();
    // Some results are easy to misjudge. An empty match behind the end gives "4|3", its end before
    // its start. `()` captures a position, which plugins.utf8 counts in characters, while the
    // plain functions see the two bytes of `ё`. `[а-я]` leaves out `ё`, whose code lies after `я`.
    // `\x41` stays x41, as Lua 5.1 knows no such escape. The joined numbers take 38,894 digits and
    // 9,999 commas, 48,893 in all.
    const std::pair<const char*, const char*> cases[] = {
        {"('a.b'):find('.', 1, true)", "2|2"},
        {"('hello'):find('l+', -2)", "4|4"},
        {"('abc'):find('', 10)", "4|3"},
        {"('key = 12'):find('^(%a+)%s*=%s*()(%d-)$')", "1|8|key|7|12"},
        {"('x]-y'):match('[]-]+')", "]-"},
        {"('Ab1_'):match('[^%l%u][%W]')", "1_"},
        {"('f(a(b)) g'):match('%b()')", "(a(b))"},
        {"('THE (quick) fox'):match('%f[%l]%a+')", "quick"},
        {"([[say 'a\"b' ]]):match('([\"\\'])(.-)%1')", "'|a\"b"},
        {"('a$b'):match('a$b?c?')", "a$b"},
        {"('abc'):match('x')", "nil"},
        {"('abc'):match('[a')", "error"},
        {"('abc'):match('(a')", "error"},
        {"('abc'):gsub('%w*', '-')", "--|2"},
        {"('abc'):gsub('', '.')", ".a.b.c.|4"},
        {"('aaa'):gsub('^a', 'b')", "baa|1"},
        {"('one two'):gsub('(%w+) (%w+)', '%2%%%1 %0')", "two%one one two|1"},
        {"('a b c'):gsub('%a', {a = 1, b = false}, 2)", "1 b c|2"},
        {"('a b'):gsub('%a', string.upper)", "A B|2"},
        {"(function() local s = '' for k, v in ('a=1,b=2'):gmatch('(%w)=(%w)') do s = s .. v .. k end return s end)()",
         "1a2b"},
        {R"lua(loadstring([=[return 'C:\games\x41\n' --[[ it's ]] .. [[\g]] ]=])())lua", "C:gamesx41\n\\g"},
        {"xpcall(function() error({}) end, type)", "false|table"},
        {"coroutine.wrap(function(a) coroutine.yield(a, 2) end)(1)", "1|2"},
        {"(function(t) table.sort(t) table.insert(t, 1, 0) table.insert(t, 9) return unpack(t) end)({3, 1})",
         "0|1|3|9"},
        {"plugins.utf8.gsub('ёж😀z', '.', '%0,')", "ё,ж,😀,z,|4"},
        {"plugins.utf8.gsub('ёж', '', '-')", "-ё-ж-|3"},
        {"plugins.utf8.gsub('Кот и ёж', '[а-я]+', '*')", "К* * ё*|3"},
        {"plugins.utf8.gsub('да, нет', '[^а,%s]', '')", "а, |4"},
        {"plugins.utf8.gsub('мяяяу', '(я*)(я)()у?', '%2%1%3')", "мяяя5|1"},
        {"plugins.utf8.gsub('а «б «в»» г', '%b«»', '%%')", "а % г|1"},
        {"('ё'):gsub('.', 'x')", "xx|2"},
        {"unpack(('a,,b,'):split(','))", "a||b|"},
        {"string.format('100%% quick %s %q', 'a', 'b')", "100% quick a \"b\""},
        {"#table.concat((function() local t = {} for i = 1, 1e4 do t[i] = i end return t end)(), ',')", "48893"},
        {"table.concat({1, 2, 3, 4}, '', 2, 3)", "23"},
        {"(function(s) return s:reverse():sub(1, 4), s:reverse():reverse() == s, s:upper():sub(-3) "
         "end)(('abc'):rep(5e5))",
         "cbac|true|ABC"},
        {"os.date('!%Y', 0)", "1970"},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(results(expression), expected) << expression;
}

}  // namespace
}  // namespace brimlake
