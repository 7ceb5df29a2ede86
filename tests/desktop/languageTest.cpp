// What the toolkit draws of its own, and the keys of a desktop, in each language of the interface.
#include <chrono>
#include <thread>

#include "brimlake/settings/settings.h"
#include "desktop/shadowedEditor.h"
#include "platform/display/text.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

constexpr std::chrono::milliseconds menuFadesOut{300};

class InterfaceLanguage : public ShadowedEditor {
protected:
    void openImportDialog() {
        click(Word::myProjects);
        openTopMenu();
        clickWithoutWaiting(Driver::label(app.words[Word::importProject]));
    }
};

TEST_F(InterfaceLanguage, TheFileDialogSpeaksTheLanguageOfTheInterface) {
    start();
    openImportDialog();
    EXPECT_EQ(editor->fileDialogTitle(), "Открыть");
    editor->cancelFileDialog();
    // The menu that opened the dialog may still be fading out, and until it has gone it keeps clicks to itself.
    std::this_thread::sleep_for(menuFadesOut);

    openTopMenu();
    clickWithoutWaiting(Driver::label("English"));
    ASSERT_EQ(editor->waitForExit(), 0);
    start();
    openImportDialog();
    EXPECT_EQ(editor->fileDialogTitle(), "Open");
}

TEST_F(InterfaceLanguage, EnterClosesAMessage) {
    start();
    click(Word::continueProject);
    EXPECT_TRUE(Driver::shows(app.words[Word::nothingToContinue]));
    enter();
    EXPECT_FALSE(Driver::shows(app.words[Word::nothingToContinue]));
}

}  // namespace
}  // namespace brimlake
