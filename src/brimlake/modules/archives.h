// Project archives: ".brim" files, each a ZIP of the contents of one project folder.
#pragma once

#include <functional>
#include <string>

#include "brimlake/modules/settingsStore.h"
#include "brimlake/settings/words.h"

namespace brimlake::disk {
class NewFolder;
}

namespace brimlake::funsP {

// Packing, unpacking and saving an archive run away from the event thread. When the work begins it calls `ShowBusy`
// with what it does, which shows that the screen waits and answers what ends that; the end comes first once the work
// is over, whatever its outcome.
using ShowBusy = std::function<std::function<void()>(WordId doing)>;

// Lets the user pick an archive, unpacks it and lists it under its own name, made unique; then calls `done`. Nothing
// follows a cancelled pick. An archive that is broken, unsafe or no project is refused here, with its message.
void importProject(std::function<void(const ProjectEntry&)> done, ShowBusy showBusy = {});

// Writes `name` into the project's stored options (a screen that holds a copy of them should set it too), packs the
// project and hands the archive to the user, with a toast on a device once it is packed. `handedOver` does not run
// when the user cancels. The screen shows that it waits while the archive is packed, and again while it is saved.
// The archive is deleted once the hand-over is over, whether it was saved, cancelled or failed.
void exportProject(const std::string& project, const std::string& name, std::function<void()> handedOver,
                   ShowBusy showBusy = {});

// The same packing, into "export.zip" in the documents directory. `packed` has its absolute path once it is complete.
void exportForBuilder(const std::string& project, const std::string& name,
                      std::function<void(const std::string& archive)> packed, ShowBusy showBusy = {});
// Lets the user save or share a packed project as "<name>.brim". `archive` is absolute. Saving it calls `showBusy`.
void handOverArchive(const std::string& archive, const std::string& name, std::function<void()> handedOver = {},
                     ShowBusy showBusy = {});

// Unpacks the entries under `prefix` into a folder that is being made. Answers the project's options, or nothing when
// the entries are no project. Throws `zip::BadArchive` for a broken or unsafe archive. `archive` is absolute.
std::optional<ProjectOptions> unpackProject(const std::string& archive, const disk::NewFolder& folder,
                                            const std::string& prefix = {});

}  // namespace brimlake::funsP
