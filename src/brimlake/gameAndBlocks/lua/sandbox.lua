-- The second half of sandbox.cpp. A script can change the environment of any function here, so they use locals only.
local loadModule, printLine, findCharacters, rest = ...

local error, pcall, select, tostring, type, loadstring = error, pcall, select, tostring, type, loadstring
local rawget, rawset = rawget, rawset
local concat, insert, sort = table.concat, table.insert, table.sort
local find, sub, rep, format = string.find, string.sub, string.rep, string.format
local upper, lower, reverse = string.upper, string.lower, string.reverse
local date = os.date
local create, resumeAtOnce = coroutine.create, coroutine.resume
local floor, ceil, min, max, log = math.floor, math.ceil, math.min, math.max, math.log
local random = math.random

-- What reaches outside, or runs where no hook can stop it.

dofile, loadfile, newproxy, string.dump = nil, nil, nil, nil
os = {time = os.time, date = os.date, clock = os.clock, difftime = os.difftime}

-- Compiled code runs no hooks. So every loop of ours that could go on for long without calling C calls this each pass,
-- and now and then it calls C. Our modules get it as their argument, where no game can change it before they do.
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

-- What could run for long without executing any Lua. The rest needs nothing: unpack, string.byte and string.char stop
-- at the stack's limit, and tonumber, string.sub, plain finds, `..` and a whole collection of garbage go at the speed
-- of memory, about half a second for the most that fits under the cap.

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

-- Each of these works through its whole text in one call of C, where the watchdog cannot stop it. A text of a few
-- hundred megabytes would take a second; so one longer than `pieceBytes` goes through in pieces, with a rest between
-- them. No game's texts come near that length, so what games do stays one call.
local pieceBytes = 2 ^ 20

local function inPieces(change, isReversed)
    return function(text, ...)
        if type(text) ~= "string" or #text <= pieceBytes then return change(text, ...) end
        local pieces = {}
        for first = 1, #text, pieceBytes do
            rest()
            pieces[#pieces + 1] = change(sub(text, first, first + pieceBytes - 1))
        end
        if isReversed then
            for index = 1, #pieces / 2 do
                pieces[index], pieces[#pieces + 1 - index] = pieces[#pieces + 1 - index], pieces[index]
            end
        end
        return concat(pieces)
    end
end

string.upper, string.lower, string.reverse = inPieces(upper), inPieces(lower), inPieces(reverse, true)

-- LuaJIT's copies byte by byte, a quarter of a second for this many. It would take any text that fits in memory.
local longestRepeat = 2 ^ 28

function string.rep(text, count)
    if text == "" then return "" end
    local kind = type(text)
    if (kind == "string" or kind == "number") and type(count) == "number" and #(text .. "") * count > longestRepeat then
        error("bad argument #2 to 'rep' (the text would be longer than " .. longestRepeat / 2 ^ 20 .. " MB)", 2)
    end
    return rep(text, count)
end

-- Turning numbers into text is what makes a join slow: a million take a tenth of a second.
local joinedPerPiece = 4096

function table.concat(list, separator, first, last)
    first, last = first or 1, last or type(list) == "table" and #list
    if type(first) ~= "number" or type(last) ~= "number" or not (last - first >= joinedPerPiece and
            first >= -2 ^ 31 and last < 2 ^ 31) then
        return concat(list, separator, first, last)
    end
    first, last = wholePart(first), wholePart(last)
    local pieces = {}
    for from = first, last, joinedPerPiece do
        rest()
        pieces[#pieces + 1] = concat(list, separator, from, min(from + joinedPerPiece - 1, last))
    end
    return concat(pieces, separator)
end

-- The date library formats each conversion of its format alone, and %s takes microseconds. A date's format is a line;
-- this many conversions take a few milliseconds.
local longestDateFormat = 4096

function os.date(dateFormat, ...)
    if type(dateFormat) == "string" and #dateFormat > longestDateFormat then
        error("bad argument #1 to 'date' (format longer than " .. longestDateFormat .. " characters)", 2)
    end
    return date(dateFormat, ...)
end

-- A format goes through at a few nanoseconds for each character, and %q at as much for each character that it quotes.
-- The bounds are those of a text that a game compiles.
local longestFormat, longestQuoted = 2 ^ 24, 2 ^ 24

local function quotedTooLong(template, ...)
    local start, index = 1, 0
    while true do
        local at, last, conversion = find(template, "%%[-+ #0]*%d*%.?%d*(.)", start)
        if not at then return nil end
        if conversion ~= "%" then index = index + 1 end
        local value = conversion == "q" and select(index, ...)
        if type(value) == "string" and #value > longestQuoted then return index + 1 end
        start = last + 1
    end
end

function string.format(template, ...)
    if type(template) == "string" then
        if #template > longestFormat then error("bad argument #1 to 'format' (format too long)", 2) end
        local tooLong = find(template, "%", 1, true) and find(template, "q", 1, true) and quotedTooLong(template, ...)
        if tooLong then error("bad argument #" .. tooLong .. " to 'format' (text too long to quote)", 2) end
    end
    return format(template, ...)
end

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
