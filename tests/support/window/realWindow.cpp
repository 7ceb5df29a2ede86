/*
 * Runs the engine's frame loop in the desktop window and turns failures there into exceptions for
 * the test. A listener just notes the text of a failure; run throws it when the loop returns, and
 * the other waits go through run.
 */
#include "support/window/realWindow.h"

#include "brimlake/modules/loadLanguage.h"
#include "brimlake/settings/settings.h"
#include "platform/desktop/stageWindow.h"
#include "support/window/virtualDisplay.h"

namespace brimlake {

RealWindow::RealWindow()
    : desktop({.dataFolder = folder.path()}),
      engine_(desktop),
      failureLog_(engine_.failures.listen([this](const std::exception& failure) { failure_ = failure.what(); })) {
    loadSettings();
    app.words = loadLanguage(Language::english);
}

RealWindow::~RealWindow() = default;

void RealWindow::run(double ms) {
    desktop.runFor(ms);
    // Taken out as it is thrown, so that the next run does not throw it again.
    if (failure_) throw std::runtime_error(*std::exchange(failure_, {}));
}

void RealWindow::runUntil(const std::function<bool()>& condition) {
    waitFor("a condition in the window", condition, [this] { run(frameMs); });
}

void RealWindow::drawFrame() {
    // The window also repaints by itself, with the picture that it had, and a step may run while a picture is being
    // drawn. So it waits for a step, and then for a picture made after it.
    std::optional<long> picturesBefore;
    const Subscription steps = engine_.simulation.listen([&] {
        if (!picturesBefore) picturesBefore = desktop.window().picturesMade();
        displayChanged = true;
    });
    runUntil([&] { return picturesBefore.has_value(); });
    // With 7 pictures made by the step, this waits for the eighth or a later one.
    runUntil([&] { return desktop.window().pictureOnScreen() > *picturesBefore; });
}

double RealWindow::framesPerSecond() {
    constexpr double second = 1000;
    run(second);
    std::array<double, 5> rates;
    for (double& rate : rates) {
        const long before = drawnFrames();
        const double start = desktop.now();
        run(second);
        // Divided by the time really taken: 61 frames in 1020 ms are 59.8 a second.
        rate = static_cast<double>(drawnFrames() - before) * second / (desktop.now() - start);
    }
    std::ranges::sort(rates);
    return rates[rates.size() / 2];
}

long RealWindow::drawnFrames() {
    return desktop.window().drawnFrames();
}

int RealWindow::drawCallsOfLastFrame() {
    return desktop.window().drawCallsOfLastFrame();
}

Bitmap RealWindow::screenshot() {
    const QImage image = desktop.window().grabFramebuffer().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    Bitmap picture(image.width(), image.height());
    // Needs Pixel to be four bytes in the order red, green, blue, alpha. A QImage has no padding
    // between rows of four-byte pixels, so one copy takes them all.
    std::copy_n(reinterpret_cast<const Pixel*>(image.constBits()), image.width() * image.height(), picture.data());
    return picture;
}

}  // namespace brimlake
