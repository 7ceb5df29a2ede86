#include <gtest/gtest.h>

#include <QGuiApplication>

// No test pulls the plug, and waiting for the disk would take most of their time: these stand in for the system's.
extern "C" int fsync(int) {
    return 0;
}
extern "C" int syncfs(int) noexcept {
    return 0;
}

// Libraries under the toolkit set up some state for the whole process and never free it: the font configuration, more
// of it when the home folder's path is long, and the libraries under the video player.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib-2.0\nleak:libpulse\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Whatever the machine's font settings, text is drawn as under ours, unless a test runs this program under others.
    const QByteArray fontSettings = qgetenv("BRIMLAKE_FONT_SETTINGS");
    qputenv("FONTCONFIG_FILE", fontSettings.isEmpty() ? QByteArray(FONT_SETTINGS) : fontSettings);
    // Text is measured and drawn by the same code as in the window, which needs an application object but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
