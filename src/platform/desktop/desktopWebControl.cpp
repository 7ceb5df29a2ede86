#include "platform/desktop/desktopWebControl.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "platform/desktop/nativeSlot.h"
#include "platform/desktop/webEngine/pageWidget.h"

extern "C" const char brimlakeWebModule[], brimlakeWebModuleEnd[];

namespace brimlake {
namespace {

// A stage unit is about half of the pixel that pages are laid out in on a phone.
constexpr double unitsPerPagePixel = 2;

// A game's block swallows the error, so the console is told as well.
[[noreturn]] void refuse(const std::string& reason) {
    const std::string message = "Web views are not available: " + reason;
    qWarning("%s", message.c_str());
    throw Error(message);
}

auto loadModule() {
    // The engine would end the whole process.
    if (geteuid() == 0 && !qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox")) {
        refuse("the web engine does not run as root");
    }
    const ssize_t size = brimlakeWebModuleEnd - brimlakeWebModule;
    const int file = memfd_create("webEngine", MFD_CLOEXEC);
    const bool isWritten = write(file, brimlakeWebModule, size) == size;
    // A debugger opens the module by this name too: so the file stays open, and the name does not say "self".
    const std::string path = "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(file);
    void* module = isWritten ? dlopen(path.c_str(), RTLD_LAZY) : nullptr;
    if (!module) {
        close(file);
        refuse(isWritten ? dlerror() : "out of memory");
    }
    return reinterpret_cast<decltype(&brimlakeMakePageWidget)>(dlsym(module, "brimlakeMakePageWidget"));
}

class DesktopWebControl : public WebControl {
public:
    DesktopWebControl(StageWindow& window, PageWidget& page) : page_(page), slot_(window, page.widget()) {}

    void place(const std::optional<NativePlacement>& placement) override {
        slot_.place(placement);
        if (placement) page_.setZoom(slot_.scale() * unitsPerPagePixel);
    }
    void load(const std::string& address) override { page_.load(address); }
    void perform(WebCommand command) override { page_.perform(command); }

private:
    PageWidget& page_;
    NativeSlot slot_;
};

}  // namespace

std::unique_ptr<WebControl> makeDesktopWebControl(StageWindow& window) {
    static const auto makePage = loadModule();
    return std::make_unique<DesktopWebControl>(window, *makePage());
}

}  // namespace brimlake
