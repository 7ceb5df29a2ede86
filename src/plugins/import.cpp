/*
 * Gets a file of the user's choosing to the destination, through the device's picker or by a
 * desktop dialog and a copy. A cancelled desktop dialog answers with a default result, whose isOk
 * is false.
 */
#include "plugins/import.h"

#include "platform/core/error.h"
#include "platform/host.h"
#include "platform/storage/disk.h"
#include "plugins/road.h"

namespace brimlake::plugins::import {

namespace {

std::vector<std::string> patternsFor(const std::string& type) {
    if (type == "image/*") return {"*.png", "*.jpg", "*.jpeg", "*.gif"};
    if (type == "audio/*") return {"*.wav", "*.mp3", "*.ogg"};
    if (type == "video/*") return {"*.mov", "*.mp4", "*.m4v", "*.3gp"};
    return {};
}

}  // namespace

void show(const std::string& type, const std::string& destination, std::function<void(const PickResult&)> listener) {
    if (onDeviceRoad()) {
        host().pickOnDevice(type, destination, [listener](const DevicePick& pick) {
            listener({!pick.isError, pick.filename});
        });
        return;
    }
    host().chooseFileToOpen(patternsFor(type), [destination, listener](const std::optional<std::string>& chosen) {
        if (!chosen) return listener({});
        try {
            disk::copyFile(*chosen, destination, disk::Flush::later);
        } catch (const Error&) {
            // The caller's screen may be waiting for an answer before it takes touches again.
            listener({});
            throw;
        }
        // Outside the try, so that an Error thrown by the listener itself does not make it hear a
        // second answer.
        listener({true, *chosen});
    });
}

}  // namespace brimlake::plugins::import
