// Uses the built editor with a real mouse and keyboard, and does everything a second time to a headless one in this
// process. The shadow tells where things are and what the window must come to show after each step, so a test needs
// neither coordinates nor pauses.
#pragma once

#include <gtest/gtest.h>

#include "brimlake/settings/words.h"
#include "support/driver.h"
#include "support/window/runningProgram.h"

namespace brimlake {

class ShadowedEditor : public testing::Test {
protected:
    // Also after the editor has quit.
    void start();

    // Each step ends when the window shows what the shadow does. A target is wheeled into view first.
    void click(const Ref<DisplayObject>& target);
    void click(const std::string& label);
    void click(WordId label);
    void openTopMenu();
    void type(const std::string& text);
    void back();
    void enter();
    // For a click that opens a file dialog.
    void clickAndOpen(const std::string& label, const std::string& path);
    void clickAndSave(const std::string& label, const std::string& path);

    // For a click after which the window goes, or changes its size.
    void clickWithoutWaiting(const Ref<DisplayObject>& target);

    // Of the real editor; empty when it is missing.
    std::string storedFile(const std::string& path) const;

    UserAccount user;
    std::optional<RunningProgram> editor;

private:
    void wheelTo(const Ref<DisplayObject>& target);
    void waitForSameScreen(const std::string& step);

    Driver shadow_;
};

}  // namespace brimlake
