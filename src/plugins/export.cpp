#include "plugins/export.h"

#include "platform/background.h"
#include "platform/host.h"
#include "platform/storage/disk.h"
#include "plugins/road.h"

namespace brimlake::plugins {

void exportFile(ExportRequest request) {
    if (!request.listener) request.listener = [] {};
    if (onDeviceRoad()) return host().shareOnDevice(request.path, request.name, request.listener);

    host().chooseFileToSave(request.name, [request](const std::optional<std::string>& chosen) {
        if (!chosen) return;
        inBackground([source = request.path, destination = *chosen] { disk::copyFileAbandonably(source, destination); },
                     request.listener, request.showBusy ? request.showBusy() : std::function<void()>{});
    });
}

}  // namespace brimlake::plugins
