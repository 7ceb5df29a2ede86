/*
 * Stands in for sound, video, HTTP and web views without playing or sending anything. A medium is
 * a text file that states its length in seconds, and playback is arithmetic on the host's clock,
 * which counts milliseconds. Requests stay open until the test completes them, and the record of a
 * web page stays readable after its control is gone.
 */
#include "support/testMedia.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/engine.h"
#include "platform/host.h"

namespace brimlake {
namespace {

constexpr std::string_view mediumMark = "medium of seconds ";
constexpr double msPerSecond = 1000;

// As a real decoder, this refuses a damaged file rather than throw, and finds no length that is negative or endless.
std::optional<double> secondsOf(const FilePath& file) {
    const auto content = readFile(file);
    if (!content || !content->starts_with(mediumMark)) return std::nullopt;
    const std::string_view length = std::string_view(*content).substr(mediumMark.size());
    double seconds = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), seconds);
    // The number must fill the rest of the file: "1.5" passes, "1.5x" does not. As from_chars also
    // reads "inf" and "nan", finiteness is checked apart.
    const bool isWhole = error == std::errc{} && end == length.data() + length.size();
    if (!isWhole || !std::isfinite(seconds) || seconds < 0) return std::nullopt;
    return seconds;
}

struct FakeSound : Sound {
    FakeSound(std::string path, double seconds) : path(std::move(path)), seconds(seconds) {}

    double durationMs() const override { return seconds * msPerSecond; }

    std::string path;
    double seconds;
};

class FakeVideoDecoder : public VideoDecoder {
public:
    explicit FakeVideoDecoder(const FilePath& file) : length_(secondsOf(file)) {}

    void play() override {
        if (!startedAt_) startedAt_ = host().now();
    }
    void pause() override {
        // Must come before the reset, since position adds the time since startedAt_.
        position_ = position();
        startedAt_.reset();
    }
    void seek(double seconds) override {
        position_ = std::min(seconds, length_.value_or(0));
        // Without this the time already played would be added to the new position. Started at 1000
        // ms and moved to 5 s at 3000 ms, the video is at 6 s at 4000 ms.
        if (startedAt_) startedAt_ = host().now();
    }
    double duration() const override { return announced_ ? length_.value_or(0) : 0; }
    double position() const override {
        return position_ + (startedAt_ ? (host().now() - *startedAt_) / msPerSecond : 0);
    }

    std::optional<VideoPhase> takePhase() override {
        // The first call just tells whether the file can be decoded; until then duration is 0. The
        // end is left to a later call, which also rewinds and stops, so it is reported once per
        // playing.
        if (!std::exchange(announced_, true)) return length_ ? VideoPhase::ready : VideoPhase::failed;
        if (!length_ || !startedAt_ || position() < *length_) return std::nullopt;
        position_ = 0;
        startedAt_.reset();
        return VideoPhase::ended;
    }

    Picture takeFrame() override {
        if (!length_ || std::exchange(shown_, true)) return nullptr;
        return std::make_shared<Bitmap>(2, 2, Pixel{0, 255, 0, 255});
    }

private:
    std::optional<double> length_;
    double position_ = 0;
    std::optional<double> startedAt_;
    bool announced_ = false;
    bool shown_ = false;
};

class FakeWebControl : public WebControl {
public:
    explicit FakeWebControl(FakeWebPage& page) : page_(page) {}
    ~FakeWebControl() override {
        page_.isOpen = false;
        page_.placement.reset();
    }

    void place(const std::optional<NativePlacement>& placement) override { page_.placement = placement; }
    void load(const std::string& address) override { page_.log.push_back(address); }
    void perform(WebCommand command) override {
        // Must be in the order of WebCommand, whose value is the index.
        constexpr const char* names[] = {"back", "forward", "stop", "reload"};
        page_.log.emplace_back(names[static_cast<int>(command)]);
    }

private:
    FakeWebPage& page_;
};

}  // namespace

std::string fakeMedium(double seconds) {
    return std::string(mediumMark) + std::to_string(seconds);
}

std::vector<std::string> FakeAudio::audible() const {
    std::vector<std::string> paths;
    for (const auto& [channel, playback] : playbacks_) {
        // A paused sound is still active, so it needs its own check. Channel numbers only grow, so
        // the map's order is oldest first.
        if (isActive(channel) && !playback.pausedAt) paths.push_back(static_cast<FakeSound&>(*playback.sound).path);
    }
    return paths;
}

std::shared_ptr<Sound> FakeAudio::load(const FilePath& file) {
    const auto seconds = secondsOf(file);
    return seconds ? std::make_shared<FakeSound>(file.path, *seconds) : nullptr;
}

Channel FakeAudio::play(const std::shared_ptr<Sound>& sound) {
    playbacks_[++lastChannel_] = {sound, host().now() + sound->durationMs()};
    return lastChannel_;
}

bool FakeAudio::isActive(Channel channel) const {
    const auto found = playbacks_.find(channel);
    // For a paused sound the moment of the pause replaces the present: one that lasts from 1000 to
    // 3000 ms and is paused at 1500 stays active however long it waits.
    return found != playbacks_.end() && found->second.pausedAt.value_or(host().now()) < found->second.endsAt;
}

void FakeAudio::pause(Channel channel) {
    if (isActive(channel) && !playbacks_[channel].pausedAt) playbacks_[channel].pausedAt = host().now();
}

void FakeAudio::resume(Channel channel) {
    if (!isActive(channel)) return;
    Playback& playback = playbacks_[channel];
    // Moves the end by the length of the pause: paused at 1500 and resumed at 4000, an end at 3000
    // becomes 5500. A sound that was not paused gets 0 added.
    playback.endsAt += host().now() - std::exchange(playback.pausedAt, std::nullopt).value_or(host().now());
}

void FakeNetwork::answer(const std::string& address, const std::string& body, int status) {
    complete(address, {.status = status, .body = body});
}

void FakeNetwork::fail(const std::string& address) {
    complete(address, {.isError = true});
}

void FakeNetwork::send(const HttpRequest& request, ResponseListener done) {
    requests.push_back(request);
    open_.emplace(request.address, std::move(done));
}

void FakeNetwork::complete(const std::string& address, const HttpResponse& response) {
    if (!open_.contains(address)) throw std::logic_error("No request is open for " + address);
    // A multimap keeps equal addresses in the order of insertion, so the lower bound is the
    // oldest. It is taken out before its listener runs, which may send to the same address again.
    const ResponseListener done = open_.extract(open_.lower_bound(address)).mapped();
    engine().dispatch([&] { done(response); });
}

std::unique_ptr<VideoDecoder> TestMedia::makeVideoDecoder(const FilePath& file) const {
    return realVideo ? realVideo(file) : std::make_unique<FakeVideoDecoder>(file);
}

std::unique_ptr<WebControl> TestMedia::makeWebControl() {
    // A deque that grows at its end keeps references to its elements valid, so earlier controls
    // still reach their pages.
    return std::make_unique<FakeWebControl>(webPages.emplace_back());
}

}  // namespace brimlake
