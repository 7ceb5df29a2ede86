-- Event threads and timers. Each scene has one list of both, in the order in which they were started, and every frame
-- goes once through the list of the scene on show. So a scene that has been left stands still.
local thread = {}

-- A loop that does not yield calls it each pass, so that Back can still end it. `resume` counts no depth: the tick
-- below never runs inside itself, so it resumes each thread from the same depth. `rest` fails once the game has been
-- stopped, which compiled code, running no hooks, would not notice otherwise.
local checkIn, resume, rest = ...
thread.checkIn = checkIn

local create, yield, current = coroutine.create, coroutine.yield, coroutine.running
local now = timers.now

local frameMs = 1000 / 60
local running

local function report(succeeded, message)
    if not succeeded then print(message) end
end

-- Calls a function so that its failure goes no further.
thread.guard = utils.isSim and function(...) report(pcall(...)) end or pcall
local guard = thread.guard

function thread.newList()
    return {pausedMs = 0, pausedAt = now()}
end

thread.timers = thread.newList()

-- Pauses the list that is running and lets another one run.
function thread.switchTo(list)
    thread.timers.pausedAt = now()
    list.pausedMs = list.pausedMs + now() - list.pausedAt
    thread.timers = list
end

local function clockOf(list)
    return (list == thread.timers and now() or list.pausedAt) - list.pausedMs
end

-- What a thread's coroutine answers when its body has returned, so that telling it from a yield costs nothing.
local finished = {}

-- From the next frame on, `body` runs in a coroutine that is resumed with its target once a frame, for as long as the
-- target exists. A task that runs `thread.forever` may lose its coroutine: then the tick calls its `pass` itself.
function thread.start(body, target)
    local co = create(function(...)
        body(...)
        return finished
    end)
    local list, task = target.scene.threads, {co = co, target = target, isOver = false}
    list[#list + 1] = task
    return task
end

function thread.every(list, ms, action, times)
    local task = {action = action, period = ms + 0, due = clockOf(list) + ms, times = (times or 1 / 0) + 0}
    task.isOver = task.times < 1 or task.times ~= task.times
    list[#list + 1] = task
    return task
end

function thread.cancel(task)
    if task then task.isOver = true end
end

-- Ends the event thread that calls it.
function thread.stop()
    running.isOver = true
    yield()
end

-- The rest of a loop for ever in a coroutine of its own: a pass each time that it is resumed.
local function passEachResume(pass, target)
    while true do
        yield()
        pass(target)
    end
end

-- The loop `while true do <pass> yield() end` of an event thread. The first pass runs here, in the thread's own
-- coroutine. Then the task gives the coroutine up, and the tick calls each later pass itself, one after the other from
-- a coroutine of its own, which costs far less than resuming a coroutine for each. Should a pass yield there, the task
-- takes that coroutine as its own and goes on as a plain thread.
function thread.forever(target, pass)
    local task = running
    pass(target)
    if task == running and task.co == current() then
        task.co, task.pass = nil, pass
        yield()
    end
    return passEachResume(pass, target)
end

local function resumeThread(task)
    local co, target = task.co, task.target
    if not target.x then
        task.isOver = true
        return
    end
    running = task
    local succeeded, message = resume(co, target)
    if not succeeded or message == finished then
        task.isOver = true
        report(succeeded, message)
    end
end

-- The coroutine in which the tick calls passes, and where the task whose pass runs there is in its list.
local runner, passingAt

-- What the runner answers when it has run the passes that it was given.
local passesDone = {}

-- Calls the passes from `index` on, up to `last` or to the first task that is no pass. Answers where it stopped, and
-- whether any task it went past is over. A pass that fails ends the runner, and the tick makes another.
local function runPasses(list, index, last)
    while true do
        local anyOver = false
        while index <= last do
            local task = list[index]
            local pass = task.pass
            if pass == nil or task.co then break end
            if not task.isOver then
                local target = task.target
                if target.x then
                    running, passingAt = task, index
                    pass(target)
                    -- The pass yielded here and has been resumed to its end: this coroutine is the task's now.
                    if task.co then return passEachResume(pass, target) end
                else
                    task.isOver = true
                end
            end
            anyOver = anyOver or task.isOver
            if list ~= thread.timers then break end
            index = index + 1
        end
        list, index, last = yield(passesDone, index, anyOver)
    end
end

runner = create(runPasses)

-- Answers the index of the next task for the tick, and whether any task before it is over.
local function runPassesFrom(list, index, last)
    local succeeded, answer, next, anyOver = resume(runner, list, index, last)
    if answer == passesDone then return next, anyOver end
    local task = running
    if succeeded then
        -- The pass yielded: the task keeps the coroutine where it waits.
        task.co = runner
    else
        task.isOver = true
        rest()
        report(false, answer)
    end
    runner = create(runPasses)
    return passingAt + 1, true
end

-- Frames jitter, so a timer fires on the frame nearest to its time, and one of a frame or less on every frame.
local function fireIfDue(task, time)
    if task.period > frameMs and task.due > time + frameMs / 2 then return end
    task.due = math.max(task.due, time - frameMs) + task.period
    task.times = task.times - 1
    task.isOver = task.times < 1
    guard(task.action)
end

local function dropFinished(list)
    local kept = 0
    for index = 1, #list do
        local task = list[index]
        list[index] = nil
        if not task.isOver then
            kept = kept + 1
            list[kept] = task
        end
    end
end

local function tickList()
    local list = thread.timers
    local time, anyOver = clockOf(list), false
    local index, last = 1, #list
    while index <= last do
        local task = list[index]
        if task.co or task.pass == nil then
            if not task.isOver then
                if task.co then resumeThread(task) else fireIfDue(task, time) end
            end
            anyOver = anyOver or task.isOver
            index = index + 1
        else
            local next, passesOver = runPassesFrom(list, index, last)
            index, anyOver = next, anyOver or passesOver
        end
        if list ~= thread.timers then break end
    end
    if anyOver then dropFinished(list) end
end

local isTicking = false

function thread.tick()
    if isTicking then return end
    isTicking = true
    local succeeded, message = pcall(tickList)
    isTicking = false
    if not succeeded then error(message, 0) end
end

return thread
