-- The second half of sandbox.cpp. A script can change the environment of any function here, so they use locals only.
local loadModule, printLine, findCharacters, rest = ...

local error, pcall, select, tostring, type, loadstring = error, pcall, select, tostring, type, loadstring
local rawget, rawset = rawget, rawset
local concat, insert, sort = table.concat, table.insert, table.sort
local foreachi = table.foreachi -- luacheck: ignore 143
local find, sub = string.find, string.sub
local create, resumeAtOnce = coroutine.create, coroutine.resume
local floor, ceil, min, max, log = math.floor, math.ceil, math.min, math.max, math.log
local random = math.random

-- What reaches outside, or runs where no hook can stop it.

dofile, loadfile, newproxy, string.dump = nil, nil, nil, nil
os = {time = os.time, date = os.date, clock = os.clock, difftime = os.difftime}

-- Compiled code runs no hooks. So every loop of ours over a game's data calls this each pass, even one that calls C,
-- which a game may have replaced with a function that the compiler takes, and now and then it calls C. Our modules get
-- it as their argument, where no game can change it before they do.
local passesBetweenRests, passes = 16384, 0

local function checkIn()
    passes = passes + 1
    if passes >= passesBetweenRests then
        passes = 0
        rest()
    end
end

local modules = {}

function require(name)
    if name == "plugins.noise" then return plugins.perlin end
    if modules[name] == nil then modules[name] = loadModule(name)(checkIn, resumeAtOnce, rest) end
    return modules[name]
end

function load(reader, name)
    local pieces = {}
    for piece in reader do
        checkIn()
        if piece == "" then break end
        pieces[#pieces + 1] = piece
    end
    return loadstring(concat(pieces), name)
end

function print(...)
    local words = {...}
    for index = 1, select("#", ...) do words[index] = tostring(words[index]) end
    printLine(concat(words, "\t"))
end

-- The real one runs its handler inside the failing hook, where hooks are off.
function xpcall(action, handler)
    local function finish(succeeded, ...)
        if succeeded then return true, ... end
        return false, (select(2, pcall(handler, (...))))
    end
    return finish(pcall(action))
end

-- Each coroutine that resumes another takes the machine's stack, and LuaJIT sets no limit of its own. The count stays
-- in Lua, where the clones of a game resume their threads many thousand times a frame.
local deepestResume, resumeDepth = 200, 0

local function leaveResume(...)
    resumeDepth = resumeDepth - 1
    return ...
end

local function resumeCounted(co, ...)
    if type(co) ~= "thread" then error("bad argument #1 to 'resume' (coroutine expected)", 2) end
    if resumeDepth >= deepestResume then error("C stack overflow", 2) end
    resumeDepth = resumeDepth + 1
    return leaveResume(resumeAtOnce(co, ...))
end
coroutine.resume = resumeCounted

local function passResults(succeeded, ...)
    if not succeeded then error((...), 0) end
    return ...
end

function coroutine.wrap(body)
    local co = create(body)
    return function(...) return passResults(resumeCounted(co, ...)) end
end

-- What could run for long without executing any Lua: sorting, patterns and compiling here, and what works through a
-- whole text in C in longCalls.lua.

-- As LuaJIT takes a whole number from a number, but kept within the numbers that are exact.
local largestExactWhole = 2 ^ 53

local function wholePart(value)
    value = value + 0
    value = value < 0 and ceil(value) or floor(value)
    if value ~= value then return 0 end
    return min(max(value, -largestExactWhole), largestExactWhole)
end

function table.sort(list, isBefore)
    sort(list, function(a, b)
        if isBefore then return (isBefore(a, b)) end
        return a < b
    end)
end

-- A table of thirty entries can have a length of a billion.
local longestQuickShift = 1e6

function table.insert(list, ...)
    if select("#", ...) < 2 then return insert(list, ...) end
    local position, value = ...
    position = position + 0
    if not (position >= 0 and position < 2 ^ 31) then error("position out of bounds", 2) end
    if #list - position < longestQuickShift then return insert(list, ...) end
    position = floor(position)
    for at = #list, position, -1 do
        checkIn()
        rawset(list, at + 1, rawget(list, at))
    end
    rawset(list, position, value)
end

-- The interpreter writes this in Lua, where it runs compiled and so never lets the hook in.
function table.foreachi(list, action)
    if type(list) ~= "table" or type(action) ~= "function" then return foreachi(list, action) end
    for index = 1, #list do
        checkIn()
        local answer = action(index, list[index])
        if answer ~= nil then return answer end
    end
end

-- Lua 5.1 has none, and the interpreter's runs compiled over any range that it is given.
table.move = nil


local function capturesOf(text, first, last, ...)
    if not first then return nil end
    if ... == nil then return sub(text, first, last) end
    return ...
end

function string.match(text, pattern, start)
    return capturesOf(text, find(text, pattern, start))
end

function string.gmatch(text, pattern)
    text = text .. ""
    if sub(pattern, 1, 1) == "^" then pattern = "%" .. pattern end
    local start = 1
    local function advance(first, last, ...)
        if first then start = last < first and first + 1 or last + 1 end
        return capturesOf(text, first, last, ...)
    end
    return function()
        if start <= #text + 1 then return advance(find(text, pattern, start)) end
    end
end

local function filledIn(template, whole, ...)
    local pieces, start = {}, 1
    while true do
        local at, _, mark = find(template, "%%(.)", start)
        if not at then return concat(pieces) .. sub(template, start) end
        local value = mark
        if mark == "0" then
            value = whole
        elseif mark >= "1" and mark <= "9" then
            value = select(mark + 0, ...) or error("invalid capture index", 0)
        end
        pieces[#pieces + 1] = sub(template, start, at - 1) .. value
        start = at + 2
    end
end

local function replacementFor(replacement, whole, ...)
    local kind = type(replacement)
    if kind == "table" then return replacement[...] or whole end
    if kind == "function" then return replacement(...) or whole end
    return find(replacement, "%", 1, true) and filledIn(replacement, whole, ...) or replacement
end

-- `search` finds the pattern by bytes or by characters.
local function substitute(search, text, pattern, replacement, most)
    text, most = text .. "", most and floor(most) or 1 / 0
    if sub(pattern, 1, 1) == "^" and most > 1 then most = 1 end
    local pieces, count, copied, start = {}, 0, 0, 1
    local function replace(first, last, ...)
        if not first then return false end
        local new = replacementFor(replacement, sub(text, first, last), capturesOf(text, first, last, ...))
        pieces[#pieces + 1] = sub(text, copied + 1, first - 1) .. new
        count, copied, start = count + 1, last, last + 1
        if last < first then start = (select(2, search(text, ".", first)) or first) + 1 end
        return true
    end
    repeat until count >= most or start > #text + 1 or not replace(search(text, pattern, start))
    return concat(pieces) .. sub(text, copied + 1), count
end

function string.gsub(...)
    return substitute(find, ...)
end

plugins = {utf8 = {gsub = function(...) return substitute(findCharacters, ...) end}}

-- Lua 5.1 as games know it, and the application's two additions.

string.gfind, math.mod = string.gmatch, math.fmod

function math.log(value)
    return log(value)
end

-- Unlike LuaJIT's, it drops the fractions of its bounds and refuses an empty interval.
function math.random(...)
    local count, least, most = select("#", ...), ...
    if count == 0 then return random() end
    if count > 2 then error("wrong number of arguments", 2) end
    if count == 1 then least, most = 1, least end
    least, most = wholePart(least), wholePart(most)
    if least > most then error("interval is empty", 2) end
    return random(least, most)
end

function math.round(value)
    return floor(value + 0.5)
end

function string.split(text, separator)
    local pieces, start = {}, 1
    while separator ~= "" do
        local first, last = find(text, separator, start, true)
        if not first then break end
        pieces[#pieces + 1] = sub(text, start, first - 1)
        start = last + 1
    end
    pieces[#pieces + 1] = sub(text, start)
    return pieces
end

return wholePart
