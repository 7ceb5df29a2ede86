// The function library: everything that the application keeps on disk, and the few services that go with it.
//
// Paths are relative to the documents directory. An operation that fails throws `Error` and leaves every list naming
// only things that exist: files are made before their entry and deleted after it.
#pragma once

#include "brimlake/modules/archives.h"
#include "brimlake/modules/copies.h"
#include "brimlake/modules/media.h"
#include "brimlake/modules/notices.h"
#include "brimlake/modules/projectFolders.h"
#include "brimlake/modules/projectList.h"
#include "brimlake/modules/projectPaths.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/modules/settingsStore.h"
