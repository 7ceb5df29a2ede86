// One call for picking a file on every platform.
#pragma once

#include <functional>
#include <string>

namespace brimlake {

struct PickResult {
    bool isOk = false;         // a file was picked, and is now at the destination
    std::string origFileName;  // its name on a device, its full path on the desktop
};

namespace plugins::import {

// `type` is "image/*", "audio/*", "video/*" or "*/*"; `destination` is absolute. When the copy fails, the listener
// hears of no pick and the failure is then thrown.
void show(const std::string& type, const std::string& destination, std::function<void(const PickResult&)> listener);

}  // namespace plugins::import
}  // namespace brimlake
