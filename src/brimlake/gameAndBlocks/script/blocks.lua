-- `blocks.<name>` is the module script/blocks/<name>.lua. A game loads only those that it uses.
return setmetatable({}, {
    __index = function(blocks, name)
        blocks[name] = require("script.blocks." .. name)
        return rawget(blocks, name)
    end,
})
