// Which of the two roads the adapters take.
#pragma once

#include "platform/host.h"

namespace brimlake::plugins {

// Only a real Android device has its own picker and sharing; everything else uses the desktop's dialogs.
inline bool onDeviceRoad() {
    const SystemInfo system = host().system();
    return system.isAndroid && !system.isSimulator;
}

}  // namespace brimlake::plugins
