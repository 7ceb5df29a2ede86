// The fixture of tests that pack the open project through the build form.
#pragma once

#include "brimlake/ui/screens.h"
#include "platform/display/text.h"
#include "platform/widgets/textInput.h"
#include "support/appTest.h"

namespace brimlake {

class BuildFormTest : public AppTest {
protected:
    enum class Field { versionName, versionCode, appPackage };

    void openForm() { scene_optionsApk(app.idProject, app.nmProject); }

    void fill(Field field, const std::string& text) {
        const Ref<TextInput> box = shown<TextInput>().at(static_cast<std::size_t>(field));
        box->focus();
        box->selectAll();
        type(text);
    }

    void build() { tap(label("Build")); }

    // False when the build has failed, so that nothing was asked.
    bool buildAndAnswer(const std::string& savesProjectToo = "No") {
        build();
        if (!shows(savesProjectToo)) return false;
        tap(label(savesProjectToo));
        settle();
        return true;
    }

    std::string packageFolder(const std::string& name) const { return testHost.userDocuments() + "/Brimlake/" + name; }
};

}  // namespace brimlake
