// What the frames of the media tabs show, and what a tap on a row does: the one thing in which the three tabs differ
// by more than their texts.
#pragma once

#include <memory>
#include <string>

#include "brimlake/ui/scripts/editorTab.h"
#include "brimlake/uiModules/listScreen/listRow.h"

namespace brimlake {

// A row's key is the path of its medium's file.
class MediaPreviews {
public:
    virtual ~MediaPreviews() = default;

    virtual void fillFrame(ListRow& row) = 0;
    virtual void tap(const ListRow& /*row*/, const std::string& /*name*/) {}
    // While the rename dialog is open.
    virtual void setCovered(bool /*covered*/) {}
};

std::unique_ptr<MediaPreviews> imagePreviews(const TabPage& page);
// One sound plays at a time, and none once the page is gone.
std::unique_ptr<MediaPreviews> soundPreviews(const TabPage& page);
std::unique_ptr<MediaPreviews> videoPreviews(const TabPage& page);

// "0:07", "01:05", "1:02:05".
std::string durationText(double seconds);

}  // namespace brimlake
