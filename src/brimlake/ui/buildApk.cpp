// The form that packs a project into a game for other people. Nothing typed here is kept.
#include "brimlake/modules/funsP.h"
#include "brimlake/modules/playerPackage.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/busyCover.h"
#include "brimlake/uiModules/createBannerQuestion.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/pressable.h"
#include "brimlake/uiModules/textSection.h"
#include "platform/background.h"
#include "words/browser.h"
#include "words/common.h"
#include "words/storage.h"

namespace brimlake {
namespace {

constexpr Color buildButton = Color::hex(0x01D500);
constexpr Color pressedBuildButton = Color::hex(0x65DF64);
constexpr double buttonSlop = 10;

// The constructor lays the form out from top to bottom, with bottom_ carrying the height reached
// so far. A press then runs build, which exports the project, packs it in the background and ends
// in announce.
class BuildForm {
public:
    BuildForm(const Screen& screen, ProjectEntry project)
        : screen_(screen), content_(screen.content), project_(std::move(project)) {
        // The title uses the member because the parameter has already been moved from.
        const TopBar bar = topBar(screen.chrome, {.title = app.words[Word::buildApk] + ": " + project_.name,
                                                  .back = leaveTo(screen, scene_projects)});
        const Ref<ScrollView> scroll = scrollViewBelow(bar, screen, {.bounce = true});
        versionName_ = addField(Word::versionName, "1.0", "");
        versionCode_ = addField(Word::versionCode, "1", "1");
        appPackage_ = addField(Word::appPackage, "com.my.game", "com.my.game");
        // Comes after the three fields, since the button's place is worked out from the final
        // bottom_.
        addButton(*screen.chrome, scroll);
    }

private:
    Ref<TextInput> addField(WordId header, const std::string& initial, const std::string& placeholder) {
        const TextSection section = addTextSection(*content_, bottom_, header, initial, 1);
        // This is a copy, so the changed look has to be set again to take effect.
        TextInputLook look = section.box->look();
        look.placeholder = placeholder;
        section.box->setLook(look);

        // The next field starts from here: at a content width of 350 the gap is 14.
        bottom_ = section.bottom() + contentWidth / 25;
        addSeparator(*content_, bottom_, contentWidth / 175);
        return section.box;
    }

    // It stays in place while the fields scroll.
    void addButton(Group& chrome, const Ref<ScrollView>& scroll) {
        // The button goes into the chrome and not the scrolling content.
        const auto button = addWideButton(chrome, bottom_ + contentWidth / 6 + 100, Word::startBuild, buildButton);
        // The action holds a bare pointer to the form. The same chrome carries the button and
        // keeps the form, as scene_optionsApk arranges.
        pressable(button, {.feedback = recolouring(button, pressedBuildButton),
                           .action = [this] { build(); },
                           .scroll = scroll,
                           .slop = buttonSlop,
                           .onlyVerticalDrift = true});
    }

    void build() const {
        // The fields are read once, at the press. The callback below copies this record, so typing
        // during the export does not change the build. The members are filled by position: name,
        // package, code, version name.
        const PackageMetadata metadata{project_.name, appPackage_->text(), versionCode_->text(), versionName_->text()};
        // Only emptiness is tested here, and before the export starts, so a refusal costs no work.
        if (metadata.appPackage.empty() || metadata.versionCode.empty() || metadata.versionName.empty()) {
            return funsP::showRefusal(app.words[Word::fillAllFields]);
        }
        funsP::toast(app.words[Word::buildStarted]);
        const auto packed = [this, metadata](const std::string& archive) {
            // The request is checked before anything is shown.
            auto work = buildApk({metadata, archive});
            const Action over = coverWhileBusy(screen_, Word::buildStarted);
            // The archive's path is copied along because the package arrives after this callback
            // has returned.
            const auto built = [this, archive](const std::string& package) { announce(package, archive); };
            // Only the packing runs in the background. The result comes back through whileAlive,
            // tied to the chrome, because the callback needs the form that the chrome keeps.
            inBackground<std::string>(std::move(work), whileAlive(screen_.chrome, built), over);
        };
        funsP::exportForBuilder(project_.id, project_.name, whileAlive(screen_.chrome, packed), busyCover(screen_));
    }

    // The desktop also offers the project's archive. A save dialog that came unasked would pass for the game's.
    void announce(const std::string& package, const std::string& archive) const {
        const std::string news = app.words.filled(Word::packageReady, "folder", package);
        // Off the desktop road the message is all there is, and the archive is not offered.
        if (!utils.onDesktopRoad()) return showMessage(news);
        newBannerQuestion(news + "\n\n" + app.words[Word::saveArchiveToo],
                          [archive, name = project_.name, screen = screen_](bool isOk) {
                              if (isOk) funsP::handOverArchive(archive, name, {}, busyCover(screen));
                          });
    }

    Screen screen_;
    Ref<Group> content_;
    ProjectEntry project_;
    double bottom_ = 0;
    Ref<TextInput> versionName_;
    Ref<TextInput> versionCode_;
    Ref<TextInput> appPackage_;
};

}  // namespace

void scene_optionsApk(const std::string& projectId, const std::string& projectName) {
    const Screen screen = registerScreen("options");
    // The entry takes the name first and the id second, the reverse of this function's parameters.
    // Both are strings, so a swap would compile unnoticed.
    screen.chrome->keep<BuildForm>(screen, ProjectEntry{projectName, projectId});
}

}  // namespace brimlake
