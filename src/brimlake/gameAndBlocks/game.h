// Plays a project: translates it into one Lua script and runs that until the game is left.
#pragma once

#include <functional>

namespace brimlake {

// Plays `app.idProject`. `reopen` shows the calling screen again once the game has ended or has failed to start; the
// player quits instead. Editors call it inside `Screen::leaveTo`.
void scene_run_game(std::function<void()> reopen);

}  // namespace brimlake
