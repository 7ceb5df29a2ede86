// Screens and overlays: registering one, and moving from one to the next without ever leaving the user with none.
#pragma once

#include <string>

#include "brimlake/settings/settings.h"

namespace brimlake {

// What asked to go back: the list screens let the key do less than the icon.
enum class BackSource { icon, systemBack };

using BackAction = std::function<void(BackSource)>;

// The Back action of the screen that drew the last top bar. While it is empty the keys are left to the platform.
inline BackAction funBack;

// Routes the release of Back, Delete-back and Escape to `funBack`, for as long as the stage lives.
void installBackKeys();

// A cheap handle. A screen keeps its state with `screen.chrome->keep<State>(...)`, so the state dies with it.
struct Screen : ScreenGroups {
    std::string name;

    void remove() const;

    // Opens the next screen and removes this one. If `open` throws (a damaged file, say), whatever it had made is
    // removed, this screen is on show again as it was, and the error goes on to the user.
    void leaveTo(const Action& open) const;
};

// Makes the two groups of a new screen, content below chrome, and makes it the current one.
Screen registerScreen(const std::string& name);

// A screen that lies over another one, which stays hidden until it closes.
struct Overlay : Screen {
    // Removes the overlay and gives the screen below its place in the registry and its Back action again.
    Action close;
};

// Opens an overlay and has `build` fill it. If that throws, the screen below is on show again.
void showOverlay(const std::string& name, const std::function<void(const Overlay&)>& build);

// For a top bar's Back: `.back = leaveTo(screen, scene_projects)`.
BackAction leaveTo(const Screen& screen, Action open);

}  // namespace brimlake
