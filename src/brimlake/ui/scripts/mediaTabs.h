// The object editor's lists of images, sounds and videos.
#pragma once

#include "brimlake/ui/scripts/editorTab.h"

namespace brimlake {

EditorTab& buildImagesTab(const TabPage& page);
EditorTab& buildSoundsTab(const TabPage& page);
EditorTab& buildVideosTab(const TabPage& page);

}  // namespace brimlake
