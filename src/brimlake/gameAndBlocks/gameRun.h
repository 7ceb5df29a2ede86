// One run of a game, as its bindings see it: the interpreter, the display objects and the files that belong to it.
// A binding's lambdas may capture the run, and whatever it keeps, by reference.
#pragma once

#include "brimlake/gameAndBlocks/gameFiles.h"
#include "brimlake/gameAndBlocks/lua/luaState.h"
#include "platform/core/memoryBudget.h"
#include "platform/display/group.h"

namespace brimlake {

struct GameOutcome {
    enum class Kind { leftByBack, leftByBlock, failed };

    Kind kind;
    std::string error;
};

class GameRun {
public:
    // The run lives as long as `root`. `finish` is called once, a frame after `end`, with no Lua on the stack.
    GameRun(Group& root, std::string projectPath, std::function<void(const GameOutcome&)> finish);
    ~GameRun();

    // Null while no game runs.
    static GameRun* current();

    LuaState& lua() { return lua_; }
    GameFiles& files() { return files_; }

    // Holds all that the game shows and is removed when it ends: the owner for timers and for `whileAlive`.
    Ref<Group> root() const;
    // Makes a display object in a parent that Lua has named, or else in the root.
    template <typename Object, typename... Arguments>
    Ref<Object> add(const std::optional<Ref<Group>>& parent, Arguments&&... arguments) {
        return (parent ? *parent : root())->add<Object>(std::forward<Arguments>(arguments)...);
    }

    // A facility's own state. It outlives every display object of the game.
    template <typename State, typename... Arguments>
    State& keep(Arguments&&... arguments) {
        auto state = std::make_shared<State>(std::forward<Arguments>(arguments)...);
        kept_.push_back(state);
        return *state;
    }
    // Listens to a signal until the game ends.
    void hold(Ref<void> subscription) { subscriptions_.push_back(std::move(subscription)); }
    // Undoes something outside the run. It is called when the game has ended, once its display objects are removed.
    void onEnd(Action action) { endActions_.push_back(std::move(action)); }

    // Stops all scripts at once. Safe anywhere; only the first call counts.
    void end(GameOutcome outcome);
    // For work outside Lua that has kept the event thread for `busyMs`: ends the game if it has outgrown its memory, or
    // if it is stuck and the user wants out. True once the game is ending.
    bool endIfStuck(double busyMs);
    // Removes the root, drops the subscriptions and calls the `onEnd` actions, the latest first.
    void tearDown();

    // The scene on show, whose picture is saved on leaving. Empty when there is none.
    std::string shownScenePath;
    // For all that the game makes, inside the interpreter and outside it.
    MemoryBudget memory;

private:
    void endIfTooLarge();

    Group& root_;
    std::function<void(const GameOutcome&)> finish_;
    GameFiles files_;
    std::vector<Ref<void>> kept_;
    std::vector<Ref<void>> subscriptions_;
    std::vector<Action> endActions_;
    LuaState lua_;
};

}  // namespace brimlake
