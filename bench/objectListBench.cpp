// A long object list, each of whose objects has a picture of its own.
#include "bench.h"
#include "brimlake/ui/openProject.h"
#include "platform/widgets/scrollView.h"
#include "support/driver.h"
#include "support/projectBuilder.h"
#include "support/window/realWindow.h"

namespace brimlake {
namespace {

constexpr int objectCount = 300;
constexpr int pictureSize = 512;
constexpr double scrollPerFrame = 60;  // a brisk fling: a new row every third frame

std::string makeProject() {
    // A plain colour would decode faster than any real picture.
    Bitmap picture(pictureSize, pictureSize);
    for (int y = 0; y < pictureSize; ++y) {
        for (int x = 0; x < pictureSize; ++x) {
            picture.at(x, y) = Pixel::from(Color::rgb(x / 2, y / 2, x * y / 64 % 256));
        }
    }
    const std::string png = encodePng(picture);
    const ProjectBuilder project;
    for (int number = 1; number <= objectCount; ++number) {
        project.object("Object " + std::to_string(number)).image("picture", png);
    }
    return project.folder;
}

}  // namespace

BENCHMARK(objectList) {
    RealWindow window;
    const std::string project = makeProject();
    const auto open = [&] {
        engine().dispatch([&] { openProject(project, "Game"); });
        window.drawFrame();
    };
    const double opening = medianOf(7, [&] {
        stage()->removeChildren();
        window.drawFrame();
        return elapsedMs(open);
    });
    report("300 objects with pictures, opening the list", opening, atMost(300, "ms"));

    const auto scroll = Driver::shown<ScrollView>().front();
    timers().every(scroll, frameMs, [scroll] { scroll->scrollTo(scroll->offset() - scrollPerFrame); });
    report("300 objects with pictures, scrolling", window.framesPerSecond(), fullFrameRate());
}

}  // namespace brimlake
