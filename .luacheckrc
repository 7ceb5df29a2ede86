std = "lua51"
max_line_length = 120

-- What the bindings provide. docs/gameScript.md describes it.
read_globals = {
    "app", "utils", "plugins", "funsP", "display", "input", "timers", "tweens", "game", "check",
    "audio", "device", "network", "views",
    _G = {other_fields = true, read_only = false},
    math = {fields = {"round"}},
    string = {fields = {"split"}},
}
globals = {"CENTER_X", "CENTER_Y", "encodeList", "allFunsRedRorms"}

-- Setting and changing the standard library is what these files are for.
files["src/brimlake/gameAndBlocks/lua/sandbox.lua"] = {ignore = {"111", "121", "122", "142"}}
files["src/brimlake/gameAndBlocks/lua/longCalls.lua"] = {ignore = {"121", "122", "142"}}
