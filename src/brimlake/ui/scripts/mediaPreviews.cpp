/*
 * Fills the frames of media rows and answers taps, with one class for each kind of medium. Images
 * keep no state; sounds track the one icon that is playing or waiting for its decoder; videos are
 * held by path so that a tap on one can pause another. Sounds are started from the icon in the
 * frame, whereas images and videos react to the row.
 */
#include "brimlake/ui/scripts/mediaPreviews.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "brimlake/modules/saveFiles.h"
#include "brimlake/ui/spriteViewer.h"
#include "brimlake/uiModules/missingPicture.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/background.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/engine.h"
#include "platform/host.h"
#include "platform/media/audio.h"
#include "platform/media/video.h"

namespace brimlake {
namespace {

constexpr const char* playPicture = "images/play.png";
constexpr const char* stopPicture = "images/stop.png";
// Many videos begin with a black frame.
constexpr double posterSeconds = 1;

class ImagePreviews : public MediaPreviews {
    void fillFrame(ListRow& row) override { showThumbnail(*row.frame, pictureOrMissing(row.key)); }

    void tap(const ListRow& row, const std::string& name) override { scene_viewsprite(row.key, name); }
};

class SoundPreviews : public MediaPreviews {
public:
    explicit SoundPreviews(const TabPage& page) : page_(page) {
        // Leaving the page would otherwise leave the sound playing, as the audio channel does not
        // belong to the page.
        page.content->onRemoved([this] { stop(); });
    }

private:
    void fillFrame(ListRow& row) override {
        const auto icon = row.frame->add<Image>(resourceFile(funsP::fileExists(row.key) ? playPicture : missingFile));
        icon->setSize(row.frame->width(), row.frame->width());
        pressable(icon, {.action = [this, icon, path = row.key] { toggle(icon, path); },
                         .scroll = page_.scroll,
                         .slop = anyMoveSlop});
    }

    // A long sound takes a while to decode, so the stop icon shows at once and the sound starts once it is ready,
    // unless it has been stopped, or another one started, meanwhile.
    void toggle(const Ref<Image>& icon, const std::string& path) {
        // Compared before stop(), which clears playingIcon_. A second tap on the same icon
        // therefore just stops it, while a tap on another icon stops the first and starts the new
        // one.
        const bool wasPlaying = icon == playingIcon_;
        stop();
        if (wasPlaying) return;
        icon->setFile(resourceFile(stopPicture));
        playingIcon_ = icon;
        const auto start = [this, icon, play = ++lastPlay_](std::shared_ptr<Sound> sound) {
            // Both tests are needed. Tap an icon three times: play 1 starts, is stopped, and play
            // 2 starts on the same icon. When the first decoder finishes, the icon matches but 1
            // is not 2, so its sound is dropped. After a plain stop the number still matches, but
            // playingIcon_ is null.
            if (play == lastPlay_ && icon == playingIcon_) startDecoded(icon, sound);
        };
        inBackground<std::shared_ptr<Sound>>(host().audio().loader(documentFile(path)),
                                             whileAlive(page_.content, start));
    }

    void startDecoded(const Ref<Image>& icon, const std::shared_ptr<Sound>& sound) {
        if (!sound) {
            // Nothing is playing, so the icon is forgotten; the next tap then tries to load again
            // instead of counting as a stop.
            playingIcon_ = nullptr;
            return icon->setFile(resourceFile(missingFile));
        }
        channel_ = host().audio().play(sound);
        // The channel is polled once a frame, so that a sound that ends by itself also gets its
        // play icon back.
        watcher_ = timers().every(page_.content, frameMs, [this] {
            if (!host().audio().isActive(channel_)) stop();
        });
    }

    void stop() {
        if (!playingIcon_) return;
        watcher_.cancel();
        // The channel is reset as it is stopped. A stop during the next decoding then passes
        // noChannel and not the number of an earlier sound.
        host().audio().stop(std::exchange(channel_, noChannel));
        // The icon may have gone with its row or page while the sound was playing.
        if (!playingIcon_->isRemoved()) playingIcon_->setFile(resourceFile(playPicture));
        playingIcon_ = nullptr;
    }

    TabPage page_;
    Ref<Image> playingIcon_;
    Channel channel_ = noChannel;
    Timer watcher_;
    // Tells the decoded sound that a tap still wants from those that were stopped while they were decoded.
    int lastPlay_ = 0;
};

class VideoPreviews : public MediaPreviews {
    void fillFrame(ListRow& row) override {
        const auto video = row.frame->add<Video>(row.frame->width(), row.frame->height(), documentFile(row.key));
        // The video owns this callback, so it is captured by plain reference; a Ref would make the
        // video keep itself alive. The label shows 0:00 until the length is known.
        video->onPhase(
            [&video = *video, &frame = *row.frame, label = row.addDetail(durationText(0))](VideoPhase phase) {
                switch (phase) {
                    case VideoPhase::ready: label->setText(durationText(video.duration())); break;
                    // Starting again at the end makes the preview loop.
                    case VideoPhase::ended: video.play(); break;
                    case VideoPhase::failed:
                        showThumbnail(frame, missingPicture());
                        video.remove();
                        break;
                }
            });
        video->seek(posterSeconds);
        videos_[row.key] = video;
    }

    void tap(const ListRow& row, const std::string&) override {
        // Whatever is playing is paused, and the tapped video starts if it was not playing. With A
        // playing, a tap on B pauses A and plays B; a tap on A just pauses it.
        for (const auto& [path, video] : videos_) {
            if (video->isPlaying()) {
                video->pause();
            } else if (path == row.key) {
                video->play();
            }
        }
    }

    void setCovered(bool covered) override {
        for (const auto& [path, video] : videos_) video->setVisible(!covered);
    }

    std::map<std::string, Ref<Video>> videos_;
};

}  // namespace

// The page is unused, but the three builders need one signature to fit
// MediaTabOptions::makePreviews.
std::unique_ptr<MediaPreviews> imagePreviews(const TabPage&) {
    return std::make_unique<ImagePreviews>();
}

std::unique_ptr<MediaPreviews> soundPreviews(const TabPage& page) {
    return std::make_unique<SoundPreviews>(page);
}

std::unique_ptr<MediaPreviews> videoPreviews(const TabPage&) {
    return std::make_unique<VideoPreviews>();
}

std::string durationText(double seconds) {
    // Fractions are cut off, so 59.9 gives 0:59. For 3725 the hours are 1, the minutes 62 % 60 = 2
    // and the seconds 5, hence 1:02:05.
    const auto whole = static_cast<long long>(seconds);
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, whole % 60);
    return minutes > 0 ? fmt::format("{:02}:{:02}", minutes, whole % 60) : fmt::format("0:{:02}", whole % 60);
}

}  // namespace brimlake
