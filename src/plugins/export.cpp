/*
 * Hands the file over through the device's own sharing or, on the desktop, by copying it to a
 * place the user picks. Empty callbacks are filled in first, so the later steps can call them
 * unchecked.
 */
#include "plugins/export.h"

#include "platform/background.h"
#include "platform/host.h"
#include "platform/storage/disk.h"
#include "plugins/road.h"

namespace brimlake::plugins {

void exportFile(ExportRequest request) {
    if (!request.listener) request.listener = [] {};
    if (!request.released) request.released = [] {};
    if (onDeviceRoad()) {
        return host().shareOnDevice(request.path, request.name, [request] {
            request.listener();
            request.released();
        });
    }

    host().chooseFileToSave(request.name, [request](const std::optional<std::string>& chosen) {
        if (!chosen) return request.released();
        // showBusy runs while this closure is built, so before the copy is started.
        const auto over = [request, busy = request.showBusy ? request.showBusy() : std::function<void()>{}] {
            if (busy) busy();
            request.released();
        };
        inBackground([source = request.path, destination = *chosen] { disk::copyFileAbandonably(source, destination); },
                     request.listener, over);
    });
}

}  // namespace brimlake::plugins
