// The fixture of tests that use the desktop's own sound, video and HTTP, which run on the wall clock.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include "platform/desktop/media/desktopMedia.h"
#include "support/appTest.h"

namespace brimlake {

template <typename Base = AppTest>
class RealMediaTest : public Base {
protected:
    RealMediaTest() {
        TestMedia& media = this->testHost.media;
        media.realNetwork = makeHttpClient();
        media.realVideo = makeDesktopVideoDecoder;
    }

    // Runs the toolkit's events and the engine's frames. False when the condition stays false for long.
    [[nodiscard]] bool eventually(const std::function<bool()>& condition) {
        const QDeadlineTimer patience(std::chrono::seconds(60));
        while (!condition()) {
            if (patience.hasExpired()) return false;
            QCoreApplication::processEvents();
            this->frames(1);
            QThread::msleep(2);
        }
        return true;
    }

    // For showing that something does not happen.
    void idle(int ms) {
        const QDeadlineTimer pause(ms);
        EXPECT_TRUE(eventually([&] { return pause.hasExpired(); }));
    }

    // Makes a file in the documents directory from one of ffmpeg's generated sources.
    static FilePath synthesize(const std::string& name, const std::string& source, const std::string& output) {
        const auto arguments = QString::fromStdString("-v error -y -f lavfi -i " + source + " " + output).split(' ')
                               << QString::fromStdString(absolutePath(documentFile(name)));
        EXPECT_EQ(QProcess::execute("ffmpeg", arguments), 0);
        return documentFile(name);
    }
};

}  // namespace brimlake
