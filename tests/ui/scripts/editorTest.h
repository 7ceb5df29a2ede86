// The fixture of the object editor's tests: a project whose object "Cat" is opened on a script.
#pragma once

#include <gmock/gmock.h>

#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/createBlock.h"
#include "brimlake/uiModules/screen.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "support/appTest.h"
#include "support/projectBuilder.h"
#include "support/scriptOutline.h"
#include "words/common.h"
#include "words/objectEditor.h"

namespace brimlake {

class EditorTest : public AppTest {
protected:
    void open(const Script& script) {
        cat.script(script);
        openStored();
    }

    void openStored() {
        app.idScene = project.firstScene.folder;
        if (const ScreenGroups* current = app.currentScreen()) Screen{*current, app.scene}.remove();
        scene_scripts("Cat", cat.folder, {app.idScene + "/objects", app.nmProject, project.firstScene.entry});
        settle();
    }

    Script stored() const { return funsP::readScript(cat.folder); }
    std::string storedOutline() const { return outlineOf(stored()); }

    // Counted among those that are drawn. A floating block or a menu's preview comes last.
    static Ref<DrawnBlock> drawn(std::size_t index) { return shown<DrawnBlock>().at(index); }
    // A place on the block that no cell covers.
    static Spot gripOf(const Ref<DrawnBlock>& block) { return {gripX, block->boundsOnStage().centre().y}; }
    static Spot grip(std::size_t index) { return gripOf(drawn(index)); }
    static Spot floating() { return gripOf(shown<DrawnBlock>().back()); }

    void tapWord(WordId word) { tap(label(app.words[word])); }
    void tapCell(std::size_t index, std::size_t cell = 0) { tap(drawn(index)->cells.at(cell).hitArea); }
    void tapAdd() { tap(label("+")); }
    void tapTab(int tab) { tap({contentWidth * (tab + 0.5) / 4, Spot(icon("images/barSwitch.png")).point.y}); }
    void fromBlockMenu(std::size_t index, WordId row) {
        tap(grip(index));
        tapWord(row);
    }
    void fromTopMenu(WordId row) {
        tap(icon("images/menu.png"));
        tapWord(row);
    }
    void tapCheckbox(std::size_t index) { tap({contentWidth / 20, grip(index).point.y}); }

    static constexpr double gripX = 90;

    ProjectBuilder project;
    ObjectBuilder cat = project.object("Cat");
};

}  // namespace brimlake
