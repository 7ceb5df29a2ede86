// All that the engine and the application need of the world outside. The desktop host is the real one; the tests have
// their own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/geometry.h"

namespace brimlake {

class Audio;
class Network;
class TextControl;
class VideoDecoder;
class WebControl;
enum class EditPhase;
enum class Lines;
enum class Orientation;

struct SystemInfo {
    bool isAndroid = false;
    bool isSimulator = false;
    std::string appVersion = "1.0.0";
    std::string localeLanguage = "en";  // two lower-case letters
};

enum class StatusBar { standard, hidden, translucent };
enum class ToastLength { brief, prolonged };

// What a device's own picker reports after it has copied the chosen file.
struct DevicePick {
    bool isError = false;
    std::string filename;
};

class Host {
public:
    // A chosen absolute path, or nothing when the user cancelled.
    using PathChosen = std::function<void(std::optional<std::string>)>;

    virtual ~Host() = default;

    virtual SystemInfo system() const = 0;
    // Upright, in pixels. Only its aspect matters.
    virtual Size screenSize() const = 0;
    // Milliseconds from some fixed moment.
    virtual double now() const = 0;
    // The absolute path of a directory other than the resources, which exists.
    virtual std::string directory(Directory directory) const = 0;
    // The user's own Documents folder, outside the application's.
    virtual std::string userDocuments() const = 0;
    // The folder that holds the running executable.
    virtual std::string executableDirectory() const = 0;

    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void setStatusBar(StatusBar mode) = 0;
    virtual void setSystemBarsHidden(bool hidden) = 0;
    virtual void setIdleTimer(bool enabled) = 0;
    virtual void setTapDelay(double delay) = 0;
    virtual void vibrate() = 0;
    virtual void showToast(const std::string& text, ToastLength length) = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual void openInBrowser(const std::string& address) = 0;
    // Ends the application once the event being dispatched is over.
    virtual void quit(int exitStatus) = 0;

    // For code that keeps the event thread busy for long: true once the user has pressed Back or Backspace or has asked
    // to close the window since that work began. It dispatches nothing.
    virtual bool userWantsOut() = 0;

    // These four return at once and call back later, inside `Engine::dispatch`. No patterns means every file.
    virtual void chooseFileToOpen(const std::vector<std::string>& patterns, PathChosen done) = 0;
    virtual void chooseFileToSave(const std::string& suggestedName, PathChosen done) = 0;
    virtual void pickOnDevice(const std::string& mediaType, const std::string& destination,
                              std::function<void(DevicePick)> done) = 0;
    virtual void shareOnDevice(const std::string& path, const std::string& suggestedName,
                               std::function<void()> done) = 0;

    // Runs `work` away from the event thread, after any other work given to it, and then `finished` inside
    // `Engine::dispatch`. Use `inBackground` (background.h), which carries results and failures across.
    virtual void runInBackground(std::function<void()> work, std::function<void()> finished) = 0;

    virtual std::unique_ptr<TextControl> makeTextControl(Lines lines, std::function<void(EditPhase)> listener) = 0;
    virtual void clearKeyboardFocus() = 0;

    virtual Audio& audio() = 0;
    virtual Network& network() = 0;
    virtual std::unique_ptr<VideoDecoder> makeVideoDecoder(const FilePath& file) = 0;
    virtual std::unique_ptr<WebControl> makeWebControl() = 0;
};

// The running engine's.
Host& host();

}  // namespace brimlake
