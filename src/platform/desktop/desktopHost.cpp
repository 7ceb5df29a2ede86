/*
 * Owns the window, the frame loop and the services around them, and keeps the engine's callbacks
 * within one event loop. Both run and runFor go through runEvents, which shows the window, lifts
 * the hold on deliveries and spins the loop until quit or the time limit ends it. Outside that
 * stretch notRunning_ makes deliveries wait. An exit status, once set, also keeps later loops from
 * starting. The other methods mostly pass requests on to helpers.
 */
#include "platform/desktop/desktopHost.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QUrl>

#include "platform/core/error.h"
#include "platform/desktop/backWatch.h"
#include "platform/desktop/desktopTextControl.h"
#include "platform/desktop/desktopWebControl.h"
#include "platform/desktop/fileDialogs.h"
#include "platform/desktop/frameLoop.h"
#include "platform/desktop/media/desktopMedia.h"
#include "platform/desktop/stageWindow.h"
#include "platform/desktop/toast.h"
#include "platform/desktop/worker.h"

namespace brimlake {

// Members are built in the order of the header, and the frame loop takes a reference to the
// window, so the window has to be declared first.
DesktopHost::DesktopHost(DesktopIdentity identity)
    : identity_(std::move(identity)),
      folder_(identity_.dataFolder),
      events_(std::make_unique<QEventLoop>()),
      window_(std::make_unique<StageWindow>(identity_.title, [this] { quit(EXIT_SUCCESS); })),
      frames_(std::make_unique<FrameLoop>(*window_)),
      backWatch_(std::make_unique<BackWatch>()),
      audio_(makeMixerAudio()),
      network_(makeHttpClient()),
      worker_(std::make_unique<Worker>()) {}

// The worker goes first: a sound that it decodes needs the sound device.
DesktopHost::~DesktopHost() {
    worker_.reset();
    network_.reset();
    frames_.reset();
    window_.reset();
    // notRunning_ outlives this body and still holds deliveries back, so what waits is thrown away
    // here, before releasing the hold could run it against an engine that is gone.
    dropWaitingDeliveries();
}

int DesktopHost::run() {
    runEvents();
    return exitStatus_.value_or(EXIT_SUCCESS);
}

void DesktopHost::runFor(double ms) {
    QTimer limit;
    limit.setTimerType(Qt::PreciseTimer);
    // This ends only the event loop and leaves exitStatus_ empty, so the host can be run again
    // afterwards.
    QObject::connect(&limit, &QTimer::timeout, events_.get(), &QEventLoop::quit);
    limit.start(qRound(ms));
    runEvents();
}

void DesktopHost::runEvents() {
    if (exitStatus_) return;
    const QOpenGLContext* graphics = QOpenGLContext::globalShareContext();
    if (!graphics || !graphics->isValid()) throw Error("OpenGL 2 is not available");
    if (!window_->isVisible()) {
        window_->show();
        window_->activateWindow();
    }
    // The OpenGL check comes before this, so when it throws, the hold is still in place.
    notRunning_.reset();
    frames_->start();
    events_->exec();
    frames_->stop();
    notRunning_.emplace();
}

void DesktopHost::quit(int exitStatus) {
    // The first status wins: after quit(2), closing the window, which asks for EXIT_SUCCESS, still
    // leaves 2.
    if (!exitStatus_) exitStatus_ = exitStatus;
    events_->quit();
}

bool DesktopHost::userWantsOut() {
    return backWatch_->wasPressed() || exitStatus_.has_value();
}

std::string DesktopHost::localeLanguage() {
    // "de_DE" gives "de"; the plain "C" locale names no language and becomes "en".
    const QString language = QLocale::system().name().left(2);
    return language == "C" ? "en" : language.toStdString();
}

SystemInfo DesktopHost::system() const {
    return {.appVersion = identity_.appVersion, .localeLanguage = localeLanguage()};
}

Size DesktopHost::screenSize() const {
    return StageWindow::aspect;
}

double DesktopHost::now() const {
    // Set at the first call, so times are milliseconds since then, and a change of the system
    // clock does not shift them.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string DesktopHost::userDocuments() const {
    return userDocumentsFolder();
}

std::string DesktopHost::folderOfExecutable() {
    return QCoreApplication::applicationDirPath().toStdString();
}

void DesktopHost::setFullScreen(bool fullScreen) {
    window_->setFullScreen(fullScreen);
}

void DesktopHost::showToast(const std::string& text, ToastLength length) {
    showToastOver(*window_, text, length);
}

void DesktopHost::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void DesktopHost::openInBrowser(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void DesktopHost::chooseFileToOpen(const std::vector<std::string>& patterns, PathChosen done) {
    showOpenDialog(*window_, patterns, std::move(done));
}

void DesktopHost::chooseFileToSave(const std::string& suggestedName, PathChosen done) {
    showSaveDialog(*window_, suggestedName, std::move(done));
}

void DesktopHost::pickOnDevice(const std::string&, const std::string&, std::function<void(DevicePick)>) {
    throw std::logic_error("A desktop has no device picker");
}

void DesktopHost::shareOnDevice(const std::string&, const std::string&, std::function<void()>) {
    throw std::logic_error("A desktop has no share sheet");
}

void DesktopHost::runInBackground(std::function<void()> work, std::function<void()> finished) {
    worker_->run(std::move(work), std::move(finished));
}

std::unique_ptr<TextControl> DesktopHost::makeTextControl(Lines lines, std::function<void(EditPhase)> listener) {
    return makeDesktopTextControl(*window_, lines, std::move(listener));
}

void DesktopHost::clearKeyboardFocus() {
    // This takes the focus from a text control being edited, which then reports EditPhase::ended.
    window_->setFocus();
}

std::unique_ptr<VideoDecoder> DesktopHost::makeVideoDecoder(const FilePath& file) {
    return makeDesktopVideoDecoder(file);
}

std::unique_ptr<WebControl> DesktopHost::makeWebControl() {
    return makeDesktopWebControl(*window_);
}

}  // namespace brimlake
