// The global environment that every layer of the application shares: position, screens, metrics and platform flags.
#pragma once

#include <map>
#include <string>

#include "brimlake/settings/words.h"
#include "platform/display/group.h"

namespace brimlake {

// A screen's entry in the registry.
struct ScreenGroups {
    Ref<Group> content;  // what scrolls; a game's main group
    Ref<Group> chrome;   // above it: the top bar, buttons, menus and dialogs
    bool iscg = false;   // a running game, from which the settings store is guarded
};

struct App {
    Words words;

    std::string scene;  // the name of the screen on show; empty until the first one registers
    std::map<std::string, ScreenGroups> scenes;

    std::string idProject;  // "project_N"
    std::string nmProject;
    std::string idScene;   // "project_N/scene_M"
    std::string idObject;  // "project_N/scene_M/object_K"

    double fontSizeBlock = 0;
    double fontSize0 = 0;  // titles, list rows
    double fontSize1 = 0;  // body text, buttons
    double fontSize2 = 0;  // small texts
    double roundedRect = 0;

    // Null when no screen is on show.
    const ScreenGroups* currentScreen() const;
};

struct Utils {
    bool isWin = true;  // every platform but Android
    bool isSim = false;

    bool onDesktopRoad() const { return isWin || isSim; }
};

inline App app;
inline Utils utils;

// True in the player, which carries one project and runs it.
inline bool IsBuild = false;

// The upright content area and its centre.
inline double contentWidth = 0;
inline double contentHeight = 0;
inline double CENTER_X = 0;
inline double CENTER_Y = 0;

// Sets all of the above afresh from the running engine, except `IsBuild` and the language table.
void loadSettings();

// Font sizes and the corner radius for a content width.
void setFontSizes(App& target, double width);

}  // namespace brimlake
