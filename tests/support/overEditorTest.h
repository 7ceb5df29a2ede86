// The fixture of the screens that open over the object editor: a project, an object being edited and a bare screen in
// the editor's place.
#pragma once

#include "brimlake/uiModules/screen.h"
#include "platform/display/text.h"
#include "support/appTest.h"
#include "support/projectBuilder.h"

namespace brimlake {

class OverEditorTest : public AppTest {
protected:
    OverEditorTest() {
        app.idScene = project.firstScene.folder;
        app.idObject = cat.folder;
        registerScreen("scripts");
    }

    void back() {
        pressKey(keys::escape);
        settle();
    }
    void tapLabel(const std::string& wording) { tap(inView(label(wording))); }

    ProjectBuilder project;
    ObjectBuilder cat = project.object("Cat");
};

}  // namespace brimlake
