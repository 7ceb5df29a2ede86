-- Evaluates `check.expression` for the formula editor and hands the value to the function of `check` for its type.
local function answering(value)
    return function() return value end
end

allFunsRedRorms = setmetatable({
    getHEX = answering("#FFFFFF"),
    getJson = answering("{}"),
    getNil = answering(""),
    getFalse = answering(false),
    get0 = answering(0),
}, {__index = require("script.values")})

-- A variable counts as 0 here, so a range that is fine in the game may be empty.
function allFunsRedRorms.random(least, most)
    if type(least) ~= "number" or type(most) ~= "number" then return nil end
    return least < most and math.random(least, most) or least
end

local value = assert(loadstring("return " .. check.expression))()
if type(value) == "table" then value = encodeList(value) end
local answer = check[type(value)]
if answer then answer(value) end
