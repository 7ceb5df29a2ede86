-- Library calls that work through a whole text or list in one call of C, where the watchdog cannot stop them: each
-- either goes in pieces with a rest between them or refuses what would take long. Plain finds go in pieces too, in
-- sandbox.cpp. The rest need nothing: unpack, string.byte and string.char stop at the stack's limit, and tonumber,
-- string.sub, `..` and a whole collection of garbage go at the speed of memory, about half a second for the most that
-- fits under the cap.
-- Like sandbox.lua, which hands it `wholePart`, it uses locals only.
local wholePart, rest = ...

local error, select, type = error, select, type
local concat = table.concat
local find, sub, rep, format = string.find, string.sub, string.rep, string.format
local upper, lower, reverse = string.upper, string.lower, string.reverse
local date = os.date
local min = math.min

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
