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
-- The task whose coroutine or pass runs, and false between them.
local running = false

-- A task is a short array rather than a record, as the tick reads every task of the list each frame: a short array
-- lies in the task's own block of memory, where named fields would lie in a second block elsewhere, and with thousands
-- of clones that second block was what the tick waited for most. A field that a task does not use is false.
-- A thread has a target and, until its first resume, `true` for its coroutine and its body where a timer has its
-- action; from then on it has a coroutine. A loop for ever whose passes the tick calls has a pass and a target instead.
-- A timer has an action, a period, the time when it is next due, how many times it is still to fire and what it gives
-- its action.
local CO, TARGET, IS_OVER, PASS, ACTION, PERIOD, DUE, TIMES, FIRST, SECOND, THIRD = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
local BODY = ACTION

local function report(succeeded, message)
    if not succeeded then print(message) end
end

-- Calls a function so that its failure goes no further.
thread.guard = utils.isSim and function(...) report(pcall(...)) end or pcall
local guard = thread.guard

-- A list keeps its length in `count`: the length operator would search the list's array at every start, and with
-- thousands of threads started in a frame those searches took a fifth of the frame.
function thread.newList()
    return {pausedMs = 0, pausedAt = now(), count = 0}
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

-- Threads take turns in coroutines that run one body after another, so that starting one makes no closure, which the
-- compiler cannot take, and mostly no coroutine either: one whose body has returned waits among the spares for the
-- next, and lets go of the body and the target meanwhile. A thread takes its coroutine only when it first runs, by
-- which time most of those that ran before it in the tick have given theirs back: so a message that reaches thousands
-- of receivers, many times before any of them runs, still runs on a handful of coroutines.
local function runBodies(body, target)
    while true do
        body(target)
        body, target = nil, nil -- luacheck: ignore 311
        body, target = yield(finished)
    end
end

-- Enough for thousands of threads that end in one tick, at about half a kilobyte each.
local mostSpares = 4096
local spares, spareCount = {}, 0

local function spare(co)
    if spareCount < mostSpares then
        spareCount = spareCount + 1
        spares[spareCount] = co
    end
end

local function coroutineForABody()
    if spareCount == 0 then return create(runBodies) end
    local co = spares[spareCount]
    spares[spareCount], spareCount = nil, spareCount - 1
    return co
end

-- The tasks of threads that are over, which nothing refers to once they have left their list: starting a thread in one
-- of them leaves the collector and the allocator nothing to do. A task is about a hundred bytes: so there are enough
-- for frames that start some thirty thousand threads each, in at most three megabytes.
local spareTasks, spareTaskCount = {}, 0
local mostSpareTasks = 32768

local function isThread(task)
    return task[TARGET] and not task[PASS]
end

-- A spare task keeps nothing of the thread that had it, such as the body of a thread whose target was gone before its
-- first resume: that would keep the body's scene and its objects alive after the scene has been deleted.
local function spareTask(task)
    if spareTaskCount < mostSpareTasks then
        task[CO], task[TARGET], task[BODY] = false, false, false
        spareTaskCount = spareTaskCount + 1
        spareTasks[spareTaskCount] = task
    end
end

-- From the next frame on, `body` runs in a coroutine that is resumed with its target once a frame, for as long as the
-- target exists. A task that runs `thread.forever` may lose its coroutine: then the tick calls its `pass` itself.
-- It answers nothing, as its task may serve another thread once this one is over.
function thread.start(body, target)
    local list = target.scene.threads
    local task
    if spareTaskCount == 0 then
        task = {true, target, false, false, body}
    else
        task = spareTasks[spareTaskCount]
        spareTasks[spareTaskCount], spareTaskCount = nil, spareTaskCount - 1
        task[CO], task[TARGET], task[IS_OVER], task[BODY] = true, target, false, body
    end
    local count = list.count + 1
    list[count], list.count = task, count
end

-- The action is called with `first`, `second` and `third`, so that a timer for an object needs no closure of its own.
function thread.every(list, ms, action, times, first, second, third)
    local task = {false, false, false, false, action, ms + 0, clockOf(list) + ms, (times or 1 / 0) + 0, first, second,
                  third}
    task[IS_OVER] = task[TIMES] < 1 or task[TIMES] ~= task[TIMES]
    local count = list.count + 1
    list[count], list.count = task, count
    return task
end

function thread.cancel(task)
    if task then task[IS_OVER] = true end
end

-- Ends the event thread that calls it. Elsewhere, such as in a timer's action, it ends no thread and fails.
function thread.stop()
    if running then running[IS_OVER] = true end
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
    if task == running and task[CO] == current() then
        task[CO], task[PASS] = false, pass
        yield()
    end
    return passEachResume(pass, target)
end

local function resumeThread(task)
    local target = task[TARGET]
    if not target.x then
        task[IS_OVER] = true
        return
    end
    running = task
    local body, co = task[BODY], task[CO]
    local succeeded, message
    if body then
        co = coroutineForABody()
        task[CO], task[BODY] = co, false
        succeeded, message = resume(co, body, target)
    else
        succeeded, message = resume(co, target)
    end
    running = false
    if not succeeded or message == finished then
        task[IS_OVER] = true
        report(succeeded, message)
        if succeeded then spare(co) end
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
            checkIn()
            local task = list[index]
            local pass = task[PASS]
            if not pass or task[CO] then break end
            if not task[IS_OVER] then
                local target = task[TARGET]
                if target.x then
                    running, passingAt = task, index
                    pass(target)
                    -- The pass yielded here and has been resumed to its end: this coroutine is the task's now.
                    if task[CO] then return passEachResume(pass, target) end
                else
                    task[IS_OVER] = true
                end
            end
            anyOver = anyOver or task[IS_OVER]
            if list ~= thread.timers then break end
            index = index + 1
        end
        -- The runner waits with no list, which might be that of a scene that is deleted meanwhile.
        list = nil -- luacheck: ignore 311
        list, index, last = yield(passesDone, index, anyOver)
    end
end

runner = create(runPasses)

-- Answers the index of the next task for the tick, and whether any task before it is over.
local function runPassesFrom(list, index, last)
    local succeeded, answer, next, anyOver = resume(runner, list, index, last)
    local task = running
    running = false
    if answer == passesDone then return next, anyOver end
    if succeeded then
        -- The pass yielded: the task keeps the coroutine where it waits.
        task[CO] = runner
    else
        task[IS_OVER] = true
        rest()
        report(false, answer)
    end
    runner = create(runPasses)
    return passingAt + 1, true
end

-- Frames jitter, so a timer fires on the frame nearest to its time, and one of a frame or less on every frame.
local function fireIfDue(task, time)
    if task[PERIOD] > frameMs and task[DUE] > time + frameMs / 2 then return end
    task[DUE] = math.max(task[DUE], time - frameMs) + task[PERIOD]
    task[TIMES] = task[TIMES] - 1
    task[IS_OVER] = task[TIMES] < 1
    guard(task[ACTION], task[FIRST], task[SECOND], task[THIRD])
end

local function dropFinished(list)
    local kept, count = 0, list.count
    for index = 1, count do
        checkIn()
        local task = list[index]
        if not task[IS_OVER] then
            kept = kept + 1
            list[kept] = task
        elseif isThread(task) then
            spareTask(task)
        end
    end
    for index = kept + 1, count do
        checkIn()
        list[index] = nil
    end
    list.count = kept
end

local function tickList()
    local list = thread.timers
    local time, anyOver = clockOf(list), false
    local index, last = 1, list.count
    while index <= last do
        checkIn()
        local task = list[index]
        if task[CO] or not task[PASS] then
            if not task[IS_OVER] then
                if task[CO] then resumeThread(task) else fireIfDue(task, time) end
            end
            anyOver = anyOver or task[IS_OVER]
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
