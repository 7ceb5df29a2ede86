// Sound, video, HTTP and web views for the tests' host: they follow its clock and record what was asked of them.
#pragma once

#include <deque>
#include <map>

#include "platform/media/audio.h"
#include "platform/media/videoDecoder.h"
#include "platform/network/network.h"
#include "platform/network/webControl.h"

namespace brimlake {

// The content of a sound or video file of that length. Any other content cannot be decoded, and neither can that of a
// negative or endless length, which no real file has. The video is green.
std::string fakeMedium(double seconds);

class FakeAudio : public Audio {
public:
    // The paths of the sounds that can be heard now, oldest first.
    std::vector<std::string> audible() const;
    int playCount() const { return static_cast<int>(lastChannel_); }

    std::shared_ptr<Sound> load(const FilePath& file) override;
    std::function<std::shared_ptr<Sound>()> loader(const FilePath& file) override {
        return [this, file] { return load(file); };
    }
    Channel play(const std::shared_ptr<Sound>& sound) override;
    bool isActive(Channel channel) const override;
    void pause(Channel channel) override;
    void resume(Channel channel) override;
    void stop(Channel channel) override { playbacks_.erase(channel); }
    void stopAll() override { playbacks_.clear(); }

private:
    struct Playback {
        std::shared_ptr<Sound> sound;
        double endsAt = 0;
        std::optional<double> pausedAt;
    };

    void applyVolume() override {}

    std::map<Channel, Playback> playbacks_;
    Channel lastChannel_ = noChannel;
};

class FakeNetwork : public Network {
public:
    // Every request, in the order sent.
    std::vector<HttpRequest> requests;

    // These complete the oldest open request for the address, and throw when there is none.
    void answer(const std::string& address, const std::string& body, int status = HttpResponse::ok);
    void fail(const std::string& address);

    void send(const HttpRequest& request, ResponseListener done) override;

private:
    void complete(const std::string& address, const HttpResponse& response);

    std::multimap<std::string, ResponseListener> open_;
};

struct FakeWebPage {
    // Addresses loaded and commands performed ("back", "forward", "stop", "reload"), in order.
    std::vector<std::string> log;
    // As of the last `Stage::drawFrame`.
    std::optional<NativePlacement> placement;
    bool isOpen = true;
};

struct TestMedia {
    FakeAudio audio;
    FakeNetwork network;
    // One for each web view made.
    std::deque<FakeWebPage> webPages;

    // A test of the real facilities sets these, and the host then uses them in place of the fakes.
    std::unique_ptr<Audio> realAudio;
    std::unique_ptr<Network> realNetwork;
    std::function<std::unique_ptr<VideoDecoder>(const FilePath&)> realVideo;

    std::unique_ptr<VideoDecoder> makeVideoDecoder(const FilePath& file) const;
    std::unique_ptr<WebControl> makeWebControl();
};

}  // namespace brimlake
