// What the toolkit draws of its own, and the keys of a desktop, in each language of the interface.
#include "brimlake/settings/settings.h"
#include "desktop/shadowedEditor.h"
#include "platform/display/text.h"
#include "words/browser.h"
#include "words/common.h"

namespace brimlake {
namespace {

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
