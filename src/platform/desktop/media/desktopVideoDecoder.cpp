/*
 * Plays a video file through QMediaPlayer for a caller that polls it. The player's signals only
 * store the newest frame and queue phases, which takeFrame() and takePhase() hand out. Commands
 * are kept as wishes and carried out once the state is ready. That change happens inside
 * takePhase(), so nothing plays or seeks until the caller has polled for phases after loading.
 */
#include <QAudioDevice>
#include <QAudioOutput>
#include <QImage>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <cstring>
#include <deque>

#include "platform/core/error.h"
#include "platform/desktop/media/desktopMedia.h"
#include "platform/desktop/media/videoBackend.h"

namespace brimlake {
namespace {

constexpr double msPerSecond = 1000;

// Gives null for a frame that cannot be converted. The row copy counts on Pixel having this
// format's layout: red, green, blue and alpha, a byte each, with the colours premultiplied.
Picture pictureOf(const QVideoFrame& frame) {
    const QImage image = frame.toImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull()) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(static_cast<void*>(&bitmap->at(0, y)), image.constScanLine(y), image.width() * sizeof(Pixel));
    }
    return bitmap;
}

class DesktopVideoDecoder : public QObject, public VideoDecoder {
public:
    explicit DesktopVideoDecoder(const FilePath& file) {
        // Given an output with no device behind it, the player would refuse to show the pictures as well.
        if (!QMediaDevices::defaultAudioOutput().isNull()) player_.setAudioOutput(&speakers_.emplace());
        player_.setVideoSink(&sink_);
        connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            // A newer frame replaces one that nobody has taken, but an empty one does not.
            if (frame.isValid()) frame_ = frame;
        });
        connect(&player_, &QMediaPlayer::errorOccurred, this, [this] { fail(); });
        connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) end();
        });
        // The source is set last, so that the sink and the listeners are in place before loading
        // can report anything.
        player_.setSource(QUrl::fromLocalFile(QString::fromStdString(absolutePath(file))));
    }

    // QObject cuts connections only in its own destructor, after the members are gone. Cutting
    // them here keeps a signal sent during the teardown from reaching a half-destroyed decoder.
    ~DesktopVideoDecoder() override {
        player_.disconnect(this);
        sink_.disconnect(this);
    }

    void play() override { command(true); }
    void pause() override { command(false); }

    void seek(double seconds) override {
        wantedPosition_ = seconds;
        obey();
    }

    double duration() const override { return state_ == State::ready ? player_.duration() / msPerSecond : 0; }
    double position() const override { return player_.position() / msPerSecond; }

    // Hands out one phase a call, oldest first. Becoming ready also carries out the wishes
    // gathered while loading.
    std::optional<VideoPhase> takePhase() override {
        if (state_ == State::loading && isLoaded()) {
            state_ = State::ready;
            phases_.push_back(VideoPhase::ready);
            obey();
        }
        if (phases_.empty()) return std::nullopt;
        const VideoPhase phase = phases_.front();
        phases_.pop_front();
        return phase;
    }

    // The exchange empties the store, so a frame is handed out once at most, and only frames that
    // are taken cost a conversion.
    Picture takeFrame() override { return frame_.isValid() ? pictureOf(std::exchange(frame_, {})) : nullptr; }

private:
    enum class State { loading, ready, failed };

    // Playing moves the status on from LoadedMedia, but obey() starts nothing while the state is
    // still loading.
    bool isLoaded() const { return player_.mediaStatus() == QMediaPlayer::LoadedMedia; }

    void command(bool playing) {
        if (playing == playing_) return;
        playing_ = playing;
        obey();
    }

    // The player drops what it is told while it loads, so wishes are kept until it is ready.
    void obey() {
        if (state_ != State::ready) return;
        playing_ ? player_.play() : player_.pause();
        if (const auto seconds = std::exchange(wantedPosition_, std::nullopt)) {
            // At the very end there is no frame left to show.
            constexpr double lastFrame = 0.1;
            // In a video of 10 seconds a seek to 12 goes to 9.9, that is 9900 ms. For one shorter
            // than lastFrame the inner maximum keeps the upper bound at 0, since clamp needs it no
            // lower than the lower one.
            player_.setPosition(
                qRound64(std::clamp(*seconds, 0.0, std::max(duration() - lastFrame, 0.0)) * msPerSecond));
        }
    }

    void end() {
        // Without this, command() would take the next play() for a repeated one and ignore it.
        playing_ = false;
        phases_.push_back(VideoPhase::ended);
    }

    // Failure is final and queued once, however many errors the player reports; from then on
    // obey() does nothing.
    void fail() {
        if (std::exchange(state_, State::failed) != State::failed) phases_.push_back(VideoPhase::failed);
    }

    State state_ = State::loading;
    bool playing_ = false;
    std::optional<double> wantedPosition_;
    std::deque<VideoPhase> phases_;
    QVideoFrame frame_;
    // The player keeps plain pointers to the speakers and the sink. Declared before it, they are
    // destroyed after it.
    std::optional<QAudioOutput> speakers_;
    QVideoSink sink_;
    QMediaPlayer player_;
};

}  // namespace

std::unique_ptr<VideoDecoder> makeDesktopVideoDecoder(const FilePath& file) {
    if (const auto reason = whyVideosCannotPlay()) {
        // A game's block swallows the error, so the console is told as well.
        const std::string message = "Videos are not available: " + *reason;
        qWarning("%s", message.c_str());
        throw Error(message);
    }
    return std::make_unique<DesktopVideoDecoder>(file);
}

}  // namespace brimlake
