// A built executable running as a process of its own, used through a real mouse and keyboard:
//
//     const UserAccount user;
//     RunningProgram editor(user, builtProgram("brimlake"));
//     editor.click({360, 900});
//     editor.waitUntil("the saved file", [&] { return std::filesystem::exists(...); });
//
// Wait for what should follow an action, a file or a colour, never for a length of time.
#pragma once

#include "platform/display/stage.h"
#include "support/window/virtualDisplay.h"

namespace brimlake {

// A display and a home folder, which last over restarts of a program.
struct UserAccount {
    VirtualDisplay display;
    ScratchFolder home;

    // The user's data directory, which holds "brimlake/documents".
    std::string data(const std::string& path) const { return home / (".local/share/" + path); }
};

std::string builtProgram(const std::string& name);

class RunningProgram {
public:
    // Returns at once. The actions below wait for the window.
    RunningProgram(const UserAccount& user, const std::string& executable, Environment changes = {},
                   Complaints complaints = Complaints::shown);

    int processId() const { return process_.id(); }
    std::string title();
    // On the display, in pixels.
    Box windowBox();

    // Tells where stage units lie in the window.
    Orientation orientation = Orientation::portrait;

    void click(Point onStage);
    void wheelDown(Point onStage);
    void pressKey(const std::string& name);
    void type(const std::string& text);
    // Waits for the open or save dialog, gives it the path and waits until it has gone.
    void answerFileDialog(const std::string& path);
    // Waits for the open or save dialog and answers the title that it shows.
    std::string fileDialogTitle();
    void cancelFileDialog();

    Bitmap screenshot();
    Pixel pixelAt(Point onStage);

    // Also throws when the program ends first. On failure the screen is saved and the message says where.
    void waitUntil(const std::string& what, const std::function<bool()>& condition);
    void waitForColor(Point onStage, Color color);
    int waitForExit();
    // What it has written, its complaints among it when they are kept. Waits for the end.
    std::string output() const { return process_.readAll(); }

private:
    const std::string& window();
    std::vector<std::string> otherWindows();
    // The dialog's window, once it has the keyboard.
    std::string fileDialog();
    void waitForFileDialogToClose();
    std::vector<std::string> visibleWindows() const;
    void waitForKeyboardIn(const std::string& window);
    Point toDisplay(Point onStage);

    const VirtualDisplay& display_;
    ChildProcess process_;
    std::string window_;
};

}  // namespace brimlake
