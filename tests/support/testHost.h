// A host without a window: the test steps its clock, answers its pickers and reads what was asked of it.
#pragma once

#include <deque>

#include "platform/display/stage.h"
#include "platform/host.h"
#include "support/testMedia.h"

namespace brimlake {

class FakeTextControl;

class TestHost : public Host {
public:
    // Makes a fresh folder for all of its directories, and deletes it afterwards.
    TestHost();
    ~TestHost() override;

    // Set by the test.
    SystemInfo info;
    Size screen{720, 1280};
    double clock = 0;
    bool wantsOut = false;
    // While it is set, background work waits for `finishBackgroundWork`; otherwise it is done before the next frame.
    bool holdsBackgroundWork = false;
    // The user's answers to the next pickers and save dialogs. With none left the user cancels.
    std::deque<std::string> filesToPick;
    std::deque<std::string> placesToSave;

    // What the application asked for.
    bool fullScreen = false;
    Orientation orientation = Orientation::portrait;
    StatusBar statusBar = StatusBar::standard;
    bool systemBarsHidden = false;
    bool idleTimer = true;
    double tapDelay = 0;
    int vibrations = 0;
    std::vector<std::string> toasts;
    std::vector<std::string> openedAddresses;
    std::vector<std::string> lastPatterns;
    std::string lastSuggestedName;
    std::string clipboard;
    std::optional<int> exitStatus;
    TestMedia media;

    // An absolute path in a folder that belongs to the test, not to the application.
    std::string outside(const std::string& name) const;
    // Where all of its directories are.
    const std::string& folder() const { return root_; }
    // For a process that a test starts to work on its files: gives up its own folder for the test's, which it leaves
    // for the test to delete.
    void shareFolder(const std::string& folder);
    // The driver calls it before each frame: pickers answer here, and background work is done.
    void answerPending();
    // Does the background work given so far on this thread, and delivers its outcome. Work that the outcome gives waits
    // for the next call.
    void finishBackgroundWork();
    bool hasBackgroundWork() const { return !background_.empty(); }
    // Acts as the user's keyboard on the focused text control: `text` replaces the selection.
    void typeText(const std::string& text);
    // Into the focused text control, which either takes it as a line break or hands its text in.
    void pressEnter(bool withShift = false);
    bool hasKeyboardFocus() const { return focused_ != nullptr; }

    SystemInfo system() const override { return info; }
    Size screenSize() const override { return screen; }
    double now() const override { return clock; }
    std::string directory(Directory directory) const override;
    std::string userDocuments() const override { return outside("Documents"); }
    std::string executableDirectory() const override { return outside("bin"); }
    void setFullScreen(bool value) override { fullScreen = value; }
    void setOrientation(Orientation value) override { orientation = value; }
    void setStatusBar(StatusBar mode) override { statusBar = mode; }
    void setSystemBarsHidden(bool hidden) override { systemBarsHidden = hidden; }
    void setIdleTimer(bool enabled) override { idleTimer = enabled; }
    void setTapDelay(double delay) override { tapDelay = delay; }
    void vibrate() override { ++vibrations; }
    void showToast(const std::string& text, ToastLength) override { toasts.push_back(text); }
    void setClipboard(const std::string& text) override { clipboard = text; }
    void openInBrowser(const std::string& address) override { openedAddresses.push_back(address); }
    void quit(int status) override { exitStatus = status; }
    bool userWantsOut() override { return wantsOut; }
    void chooseFileToOpen(const std::vector<std::string>& patterns, PathChosen done) override;
    void chooseFileToSave(const std::string& suggestedName, PathChosen done) override;
    void pickOnDevice(const std::string& mediaType, const std::string& destination,
                      std::function<void(DevicePick)> done) override;
    void shareOnDevice(const std::string& path, const std::string& suggestedName, std::function<void()> done) override;
    void runInBackground(std::function<void()> work, std::function<void()> finished) override;
    std::unique_ptr<TextControl> makeTextControl(Lines lines, std::function<void(EditPhase)> listener) override;
    void clearKeyboardFocus() override;
    Audio& audio() override { return media.realAudio ? *media.realAudio : media.audio; }
    Network& network() override { return media.realNetwork ? *media.realNetwork : media.network; }
    std::unique_ptr<VideoDecoder> makeVideoDecoder(const FilePath& file) override {
        return media.makeVideoDecoder(file);
    }
    std::unique_ptr<WebControl> makeWebControl() override { return media.makeWebControl(); }

private:
    friend class FakeTextControl;

    std::string root_;
    bool ownsRoot_ = true;
    std::vector<Action> pending_;
    std::deque<std::pair<Action, Action>> background_;
    FakeTextControl* focused_ = nullptr;
};

}  // namespace brimlake
