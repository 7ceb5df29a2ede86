/*
 * Starts GStreamer, looks up each element that a player needs, and gives the reason why videos
 * cannot play as text ready for a message, or nothing.
 */
#include "platform/desktop/media/videoBackend.h"

#include <gst/gst.h>

namespace brimlake {
namespace {

// What the backend builds every player from. A missing demuxer or decoder is another matter: the player reports it.
constexpr const char* playerElements[] = {"input-selector", "queue",     "identity",    "fakesink",
                                          "uridecodebin",   "decodebin", "videoconvert"};

bool hasElement(const char* name) {
    GstElementFactory* factory = gst_element_factory_find(name);
    // A factory that is found comes with a reference of its own, which has to be given back.
    if (factory) gst_object_unref(factory);
    return factory != nullptr;
}

std::optional<std::string> askTheFramework() {
    GError* failure = nullptr;
    if (!gst_init_check(nullptr, nullptr, &failure)) {
        // The message is copied, because clearing the error frees it.
        const std::string reason = failure ? failure->message : "it does not say why";
        g_clear_error(&failure);
        return "GStreamer does not start: " + reason;
    }
    std::string missing;
    for (const char* name : playerElements) {
        // Every missing element is gathered before answering, as in "queue, identity", so that one
        // message names them all.
        if (!hasElement(name)) missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    if (missing.empty()) return std::nullopt;
    return "GStreamer lacks " + missing + ", which libgstreamer1.0-0 and gstreamer1.0-plugins-base provide";
}

}  // namespace

std::optional<std::string> whyVideosCannotPlay() {
    static const std::optional<std::string> reason = askTheFramework();
    return reason;
}

}  // namespace brimlake
