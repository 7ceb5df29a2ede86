/*
 * Owns one run of a game from its start to its teardown. Ending takes two steps: `end` stops the
 * interpreter and puts `finish` on a timer, and `tearDown` later removes the display objects and
 * undoes what was changed outside the run. The memory limit is tested from the interpreter's own
 * callback, from a repeating timer and from `endIfStuck`, and all three go through `end`.
 */
#include "brimlake/gameAndBlocks/gameRun.h"

#include <utility>

#include "brimlake/settings/settings.h"
#include "platform/engine.h"
#include "platform/host.h"
#include "words/game.h"

namespace brimlake {
namespace {

constexpr std::size_t mostLuaBytes = std::size_t{1} << 30;
// The interpreter may hold 1 GiB of live bytes, half of the 2 GiB for the whole run.
constexpr std::size_t mostBytesInAll = 2 * mostLuaBytes;
constexpr double betweenMemoryChecksMs = 250;
// A frame that is merely slow gets the Back key the usual way, which a game may have taken for itself.
constexpr double stuckAfterMs = 500;

GameRun* running = nullptr;

GameOutcome outcomeOf(StopReason reason) {
    // The constructor's callback asks for a stop only when the user wants out, so this counts as
    // leaving by Back and carries no error.
    if (reason == StopReason::tookTooLong) return {GameOutcome::Kind::leftByBack};
    return {GameOutcome::Kind::failed, app.words[Word::gameOutOfMemory]};
}

}  // namespace

GameRun::GameRun(Group& root, std::string projectPath, std::function<void(const GameOutcome&)> finish)
    : memory(mostBytesInAll),
      root_(root),
      finish_(std::move(finish)),
      files_(std::move(projectPath)),
      lua_({.liveBytes = mostLuaBytes,
            .shouldStop =
                [this](double busyMs) {
                    // This may already end the run for want of memory. A later `onStopped` then
                    // changes nothing, since `end` keeps the first outcome.
                    endIfTooLarge();
                    return busyMs > stuckAfterMs && host().userWantsOut();
                },
            .onStopped = [this](StopReason reason) { end(outcomeOf(reason)); }}) {
    running = this;
    timers().every(this->root(), betweenMemoryChecksMs, [this] { endIfTooLarge(); });
    hold(engine().timersDone.listen([this] { lua_.flushPlacements(); }));
}

GameRun::~GameRun() {
    // Another run may have become the current one by now, and must stay so.
    if (running == this) running = nullptr;
}

GameRun* GameRun::current() {
    return running;
}

Ref<Group> GameRun::root() const {
    return std::static_pointer_cast<Group>(root_.shared_from_this());
}

void GameRun::end(GameOutcome outcome) {
    if (!finish_) return;
    lua_.stop();
    // Taking `finish_` out leaves it empty, which is the mark that the run is ending: further
    // calls return at the top, and `endIfStuck` reports true.
    timers().after(root(), 0, [finish = std::exchange(finish_, {}), outcome = std::move(outcome)] { finish(outcome); });
}

bool GameRun::endIfStuck(double busyMs) {
    endIfTooLarge();
    if (busyMs > stuckAfterMs && host().userWantsOut()) end({GameOutcome::Kind::leftByBack});
    return !finish_;
}

void GameRun::endIfTooLarge() {
    if (memory.isExceeded()) end(outcomeOf(StopReason::outOfMemory));
}

void GameRun::tearDown() {
    running = nullptr;
    lua_.stop();
    // The run lives only as long as the root, and the lines below still use its members, so the
    // caller must hold a reference to the root throughout.
    root_.remove();
    subscriptions_.clear();
    // One that fails must not keep the others from putting things back.
    for (; !endActions_.empty(); endActions_.pop_back()) engine().dispatch(endActions_.back());
}

}  // namespace brimlake
