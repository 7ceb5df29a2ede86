-- What an event thread can do to itself.
local threadFun = {}

local now, yield = timers.now, coroutine.yield

-- Sixty sixtieths of a second must count as a second.
local roundingMs = 0.001

function threadFun.wait(ms)
    local deadline = now() + ms - roundingMs
    while now() < deadline do yield() end
end

return threadFun
