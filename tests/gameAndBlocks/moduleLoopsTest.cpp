// Every function of our Lua that a game's text can reach, given each of the values that no game of blocks makes but a
// text can: compiled code runs no hooks, so a loop of ours over such a value would hold Back for as long as it ran.

#include <gmock/gmock.h>

#include <QDirIterator>
#include <chrono>

#include "platform/core/files.h"
#include "platform/core/strings.h"
#include "support/gameTest.h"

namespace brimlake {
namespace {

// Each metamethod is a library function that the compiler takes, so that a loop over such a value stays compiled.
constexpr const char* craftedValues = R"(
local events = {'__index', '__newindex', '__call', '__concat', '__lt', '__le', '__unm',
                '__add', '__sub', '__mul', '__div', '__mod', '__pow'}
local function answering(action, metatable)
    for _, event in ipairs(events) do metatable[event] = metatable[event] or action end
    return metatable
end
-- Fourteen entries and then fifteen times every power of two up to 2^26, so that the length reads 1,006,632,960. Each
-- entry is `entry`, or the table itself. As a metatable it answers itself for any field. A key added later would have
-- the table rehashed, which finds the length that it really has, so that one is there from the start.
local function long(entry)
    local keys = ''
    for power = 0, 26 do keys = keys .. '[' .. 15 * 2 ^ power .. '] = x, ' end
    local made = loadstring('local x = true return {' .. ('x, '):rep(14) .. keys .. '__index = getmetatable}')()
    for key, value in pairs(made) do
        if value == true then made[key] = entry or made end
    end
    return made
end
local crafted = {}
-- Every field that it lacks reads 'table'.
crafted.long = setmetatable(long(), answering(type, {}))
-- Every field is the table itself, and so is what a call answers: `assert` answers its arguments.
crafted.itself = setmetatable(long(), answering(assert, {}))
-- Every field is a table like it, found through 60 tables, eight deep down to `itself`. The last of the 60 has the
-- table below as its metatable, which answers that table, and each holds a few keys, so that finding costs each time.
crafted.chained = crafted.itself
for _ = 1, 8 do
    local below = crafted.chained
    local link = setmetatable({a = 1, b = 2, c = 3}, below)
    for _ = 1, 59 do link = setmetatable({a = 1, b = 2, c = 3}, {__index = link}) end
    crafted.chained = setmetatable(long(below), answering(type, {__index = link}))
end
-- Every field that it lacks leads round in a circle, which is an error.
crafted.circular = long()
setmetatable(crafted.circular, answering(type, {__index = setmetatable({}, {__index = crafted.circular})}))
crafted.huge = 2 ^ 53
)";

// Answers, one a line, an expression for each function of ours that a game's text reaches: those of every module,
// of the tables that a module holds, of a scene, and the library's that are written in Lua.
constexpr const char* reachableFunctions = R"(
local found, seen = {}, {[_G] = true}
-- A function of the library that is written in C has no environment of its own to set.
local function isOurs(value)
    return type(value) == 'function' and pcall(setfenv, value, getfenv(value))
end
local function collect(expression, value, depth)
    for key, field in pairs(value) do
        local path = expression .. '[' .. (type(key) == 'string' and string.format('%q', key) or tostring(key)) .. ']'
        local kind = type(field)
        if (kind == 'function' or kind == 'table') and not seen[field] then
            seen[field] = true
            if isOurs(field) then found[#found + 1] = path end
            if kind == 'table' and depth > 0 then collect(path, field, depth - 1) end
        end
    end
end
for name in moduleNames:gmatch('%S+') do
    local succeeded, module = pcall(require, name)
    if succeeded and type(module) == 'table' then collect('require("' .. name .. '")', module, 1) end
end
collect('getmetatable(require("script.scenes").Scenes.select)', getmetatable(require('script.scenes').Scenes.select), 0)
collect('_G', _G, 1)
collect('plugins.utf8', plugins.utf8, 0)
return table.concat(found, '\n')
)";

// The names that `require` takes for the Lua files of the bundle.
std::string moduleNames() {
    findResource("lua/plugins/thread.lua");
    std::string names;
    for (const auto& [folder, prefix] :
         {std::pair{"lua/brimlake/gameAndBlocks/script", "script."}, std::pair{"lua/plugins", "plugins."}}) {
        const QString root = QString(":/bundle/") + folder + "/";
        for (QDirIterator file(root, {"*.lua"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const std::string path = file.next().mid(root.size()).chopped(4).toStdString();
            names += prefix + replaceAll(path, "/", ".") + " ";
        }
    }
    return names;
}

class CraftedArguments : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    std::vector<std::string> functions() {
        play();
        lua("(function() moduleNames = '" + moduleNames() + "' end)()");
        const std::string list = lua("(function() " + std::string(reachableFunctions) + " end)()");
        leave();
        return split(list, "\n");
    }
};

// `value` stands for the crafted value, and every field of `holder` is that value. A function that refuses one shape
// may loop over another.
constexpr const char* argumentShapes[] = {
    "value, value, value, value, value",
    "holder, holder, holder, holder, holder",
    "value, 1, 1, 1, 1",
    // It answers nothing for a number, which a loop of the library may take as a reason to go on.
    "value, getmetatable, getmetatable, getmetatable, getmetatable",
    "{}, value, value, value, value",
    "{}, 1, value, 1, {}",
};

// The watchdog asks after half a second. A loop that never lets it in holds Back for a minute with the chained value,
// and for seconds with the others.
TEST_P(CraftedArguments, LetBackEndTheGameSoon) {
    constexpr std::chrono::seconds backEndsAGameWithin{10};
    const std::vector<std::string> reachable = functions();
    EXPECT_THAT(reachable, testing::IsSupersetOf({R"(require("script.events")["clonesOf"])",
                                                  R"(require("plugins.thread")["tick"])", R"(_G["load"])"}));
    testHost.wantsOut = true;
    for (const std::string& function : reachable) {
        for (const char* arguments : argumentShapes) {
            const auto began = std::chrono::steady_clock::now();
            run({block("runLua", {text(craftedValues + ("local value = crafted." + std::string(GetParam())) +
                                       " local holder = type(value) == 'table' and setmetatable({}, value) or value"
                                       " pcall(" +
                                       function + ", " + arguments + ")")})});
            // What it has left behind for the frames to go through.
            frames(3);
            EXPECT_LT(std::chrono::steady_clock::now() - began, backEndsAGameWithin)
                << function << "(" << arguments << ")";
            leave();
            // What the values break on the way is no matter here.
            failures.clear();
            messages.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ModuleFunctions, CraftedArguments,
                         testing::Values("long", "itself", "chained", "circular", "huge"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace brimlake
