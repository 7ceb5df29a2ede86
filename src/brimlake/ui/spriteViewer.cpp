/*
 * Shows one picture in an overlay and flips the stage's background between black and white at each
 * touch. The background belongs to the stage and outlasts the overlay, so it is put back on
 * removal.
 */
#include "brimlake/ui/spriteViewer.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/missingPicture.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr double widthToLongerSide = 1.1;

void showPicture(const Ref<Group>& parent, const std::string& path) {
    const FilePath file = documentFile(path);
    const Picture picture = loadPicture(file);
    const auto image = parent->add<Image>(picture ? file : resourceFile(missingFile));
    // The longer side decides the scale: at a content width of 720 it becomes about 655, so a
    // picture of 200 by 400 is shown at about 327 by 655.
    image->setScale(contentWidth / widthToLongerSide / std::max(image->width(), image->height()));
    image->setPosition(CENTER_X, CENTER_Y);
}

bool flipBackground(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        stage()->setBackground(stage()->background() == Color::black() ? Color::white() : Color::black());
    }
    return true;
}

}  // namespace

void scene_viewsprite(const std::string& imagePath, const std::string& title) {
    showOverlay(app.scene, [&](const Overlay& overlay) {
        topBar(overlay.chrome, {.title = title, .back = [close = overlay.close](BackSource) { close(); }});
        showPicture(overlay.chrome, imagePath);
        stage()->setBackground(Color::black());

        // Kept by the overlay's chrome, so the listening ends together with the overlay.
        overlay.chrome->keep<Subscription>(input().touches.listen(flipBackground));
        overlay.chrome->onRemoved([] { stage()->setBackground(colors::background); });
    });
}

}  // namespace brimlake
