// The real host: a window with its frame loop, native controls, file dialogs and the user's directories.
//
//     Toolkit toolkit;  DesktopHost host;  Engine engine(host);  ...  return host.run();
//
// A facility that calls back does so through `deliver` (deliveries.h); one with a widget puts it in a `NativeSlot`.
#pragma once

#include "platform/desktop/dataFolder.h"
#include "platform/desktop/deliveries.h"
#include "platform/host.h"

class QEventLoop;

namespace brimlake {

class BackWatch;
class FrameLoop;
class StageWindow;
class Worker;

// What tells the editor and the players of different games apart.
struct DesktopIdentity {
    std::string title = "Brimlake";
    std::string dataFolder = "brimlake";  // below the user's data directory, or absolute
    std::string appVersion = "1.0.0";
};

class DesktopHost : public Host {
public:
    explicit DesktopHost(DesktopIdentity identity = {});
    ~DesktopHost() override;

    // Another process works in the same data folder: this one must leave it alone.
    bool isAlreadyRunning() const { return folder_.isInUseElsewhere(); }

    // Shows the window and steps the engine until `quit`, or until the window is closed. Answers the exit status.
    // Throws when the machine has no OpenGL.
    int run();
    // The same, for a limited time.
    void runFor(double ms);
    std::optional<int> exitStatus() const { return exitStatus_; }

    StageWindow& window() { return *window_; }

    SystemInfo system() const override;
    Size screenSize() const override;
    double now() const override;
    std::string directory(Directory directory) const override { return folder_.directory(directory); }
    std::string userDocuments() const override;
    std::string executableDirectory() const override { return folderOfExecutable(); }
    // A player needs these before it knows its identity.
    static std::string folderOfExecutable();
    static std::string localeLanguage();

    void setFullScreen(bool fullScreen) override;
    void showToast(const std::string& text, ToastLength length) override;
    void setClipboard(const std::string& text) override;
    void openInBrowser(const std::string& address) override;
    void quit(int exitStatus) override;
    bool userWantsOut() override;

    // A monitor cannot turn: the stage is letterboxed in its new shape. The rest belongs to phones.
    void setOrientation(Orientation) override {}
    void setStatusBar(StatusBar) override {}
    void setSystemBarsHidden(bool) override {}
    void setIdleTimer(bool) override {}
    void setTapDelay(double) override {}
    void vibrate() override {}

    void chooseFileToOpen(const std::vector<std::string>& patterns, PathChosen done) override;
    void chooseFileToSave(const std::string& suggestedName, PathChosen done) override;
    void pickOnDevice(const std::string& mediaType, const std::string& destination,
                      std::function<void(DevicePick)> done) override;
    void shareOnDevice(const std::string& path, const std::string& suggestedName, std::function<void()> done) override;

    void runInBackground(std::function<void()> work, std::function<void()> finished) override;

    std::unique_ptr<TextControl> makeTextControl(Lines lines, std::function<void(EditPhase)> listener) override;
    void clearKeyboardFocus() override;

    Audio& audio() override { return *audio_; }
    Network& network() override { return *network_; }
    std::unique_ptr<VideoDecoder> makeVideoDecoder(const FilePath& file) override;
    std::unique_ptr<WebControl> makeWebControl() override;

private:
    void runEvents();

    DesktopIdentity identity_;
    DataFolder folder_;
    // The engine is made after its host and goes before it, so nothing is delivered outside `run`.
    std::optional<DeliveryHold> notRunning_{std::in_place};
    std::unique_ptr<QEventLoop> events_;
    std::unique_ptr<StageWindow> window_;
    std::unique_ptr<FrameLoop> frames_;
    std::unique_ptr<BackWatch> backWatch_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<Worker> worker_;
    std::optional<int> exitStatus_;
};

}  // namespace brimlake
