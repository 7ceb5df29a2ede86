/*
 * Lets the user place an object by dragging it over a picture of its scene, and writes the result
 * into the block's x and y parameters. The object sits in a group scaled like the running game, so
 * its position there is already in game units. Screen y grows downwards and the stored y upwards,
 * so the sign is turned on the way in and again on the way out. Both ways of leaving end in
 * close(), which turns the stage upright again.
 */
#include "brimlake/ui/visualPosition.h"

#include "brimlake/gameAndBlocks/generator/gameScript.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/uiModules/createBannerQuestion.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/missingPicture.h"
#include "platform/core/strings.h"
#include "platform/engine.h"
#include "words/objectEditor.h"
#include "words/visualEditors.h"

namespace brimlake {
namespace {

constexpr double sceneBrightness = -0.25;
constexpr double barOpacity = 0.3;
constexpr double titleOpacity = 0.75;
constexpr double placeholderSide = 100;

// The y parameter is the next one.
std::optional<std::size_t> xParameterOf(const BlockRecord& block) {
    // In the transition blocks another parameter comes first, so x is 1 and y is 2.
    if (block.type == "setPosition") return 0;
    if (block.type == "transitionPosition" || block.type == "transitionPosition2") return 1;
    return std::nullopt;
}

// 0 for a formula that is anything more than a number with its sign.
double plainNumberIn(const Formula& formula) {
    // The tokens are joined and then read as one number: "-", "1", "2" gives -12. A minus counts
    // only at the front, so 5 - 3 gives 0.
    std::string spelled;
    for (const FormulaToken& token : formula) {
        const bool isSign = &token == &formula.front() && token.value.is("-");
        if (token.kind != "number" && !isSign) return 0;
        if (token.value.number()) spelled += numberText(*token.value.number());
        if (token.value.text()) spelled += *token.value.text();
    }
    return numberIn(spelled).value_or(0);
}

// How the running game lays its scene on this screen. The desktop plays every project upright.
struct GameView {
    Orientation orientation;
    Point scale;

    // The display scale is given for an upright screen, so landscape swaps it. With (1.5, 2),
    // portrait uses (1.5, 2) and landscape (2, 1.5). Keeping the aspect ratio uses 1.5 for both.
    static GameView of(const ProjectContext& project) {
        const double across = project.displayScale.x;
        const double along = project.options.aspectRatio ? across : project.displayScale.y;
        if (project.options.isHorizontal) return {Orientation::landscape, {along, across}};
        return {Orientation::portrait, {across, along}};
    }
};

// Entries are matched by their folder, as only the object's path is at hand. Headers are passed
// over, and an object that is not listed gives nothing.
std::optional<LastRunState> lastRunOf(const std::string& objectPath) {
    const std::string scenePath = funsP::parentOf(objectPath);
    for (const ObjectEntry& entry : funsP::readObjects(scenePath)) {
        if (!entry.isHeader() && funsP::objectFolder(scenePath, entry.id) == objectPath) return entry.lastRun;
    }
    return std::nullopt;
}

Ref<Image> addPlaceholder(Group& parent, const char* resource) {
    const auto placeholder = parent.add<Image>(resourceFile(resource));
    placeholder->setSize(placeholderSide, placeholderSide);
    return placeholder;
}

// The object as the game last showed it, or else as the game first shows it.
Ref<Image> addObjectPicture(Group& parent, const std::string& objectPath) {
    const std::vector<MediaEntry> images = funsP::readMedia(objectPath, MediaKind::image);
    if (images.empty()) return addPlaceholder(parent, "images/brimlake.png");

    // Without a last run the default state applies. If the last picture no longer loads, the first
    // image takes its place but keeps the last rotation and size.
    const LastRunState state = lastRunOf(objectPath).value_or(LastRunState{});
    Picture picture = state.path ? loadPicture(documentFile(*state.path)) : nullptr;
    if (!picture)
        picture = loadPicture(documentFile(funsP::mediaFile(objectPath, MediaKind::image, images.front().id)));
    if (!picture) return addPlaceholder(parent, missingFile);

    const auto image = parent.add<Image>(picture);
    image->setRotation(state.rotation);
    image->setScale(state.size);
    return image;
}

Ref<Image> addScenePicture(Group& parent, const std::string& scenePath) {
    const Picture picture = loadPicture(documentFile(funsP::iconFile(scenePath)));
    const auto image = picture ? parent.add<Image>(picture) : parent.add<Image>(resourceFile("images/notVisible.png"));
    const auto [width, height] = stage()->contentSize();
    image->setSize(width, height);
    image->setPosition(width / 2, height / 2);
    image->setBrightness(sceneBrightness);
    return image;
}

// Kept by the overlay's chrome. Its callbacks capture `this`, so nothing may use a member once the
// overlay has been closed.
class PositionEditor {
public:
    // value() throws for a block without a position, so callers should ask isPositionParameter()
    // first.
    PositionEditor(const Overlay& overlay, CellEdit edit)
        : overlay_(overlay), edit_(std::move(edit)), xIndex_(xParameterOf(edit_.block).value()) {
        const GameView view = GameView::of(projectContextFor(funsP::projectOf(app.idObject)));
        // Comes before the scene picture, which takes its size from the stage.
        stage()->lockOrientation(view.orientation);

        surface_ = addScenePicture(*overlay.content, funsP::parentOf(app.idObject));
        surface_->onTouch([this](const TouchEvent& event) { return drag(event); });
        const auto scene = overlay.content->add<Group>();
        // The middle of the scene picture becomes the origin of the game's coordinates.
        scene->setPosition(surface_->position());
        scene->setScale(view.scale.x, view.scale.y);
        object_ = addObjectPicture(*scene, app.idObject);
        object_->setPosition(plainNumberIn(edit_.block.formula(xIndex_)),
                             -plainNumberIn(edit_.block.formula(xIndex_ + 1)));
        addTopBar();
    }

private:
    void addTopBar() {
        const TopBar bar = topBar(
            overlay_.chrome,
            {.title = Word::placeVisually, .menu = [this] { apply(); }, .back = [this](BackSource) { askToKeep(); }});
        bar.menuIcon->setFile(resourceFile("images/check.png"));
        bar.bar->setAlpha(barOpacity);
        bar.title->setAlpha(titleOpacity);
    }

    // Measures from where the touch began, so the steps add up no error: 30 across at a scale of 2
    // moves the object by 15. A second finger takes over with a new starting point, and events of
    // the first are then ignored.
    bool drag(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            surface_->takeFocus(event);
            finger_ = event.id;
            grabbedAt_ = object_->position();
        }
        if (event.id != finger_) return true;
        const Group& scene = *object_->parent();
        object_->setPosition(
            grabbedAt_ + Point{(event.x - event.xStart) / scene.xScale(), (event.y - event.yStart) / scene.yScale()});
        if (event.isRelease()) finger_.reset();
        return true;
    }

    void askToKeep() {
        // Pressing back again while the question is open must not open a second one.
        if (isAsking_) return;
        isAsking_ = true;
        const auto answered = [this](bool keep) {
            // Cleared before the answer is carried out, because both answers close the overlay
            // that keeps this object.
            isAsking_ = false;
            keep ? apply() : close();
        };
        newBannerQuestion(Word::keepPositionQuestion, answered,
                          {{.no = Word::discardPosition, .yes = Word::keepPosition}});
    }

    void apply() {
        // Written so that neither can be -0.
        edit_.block.params.at(xIndex_) = Formula{{"number", 0 + object_->x()}};
        // An object 40 below the middle is stored as -40. At y = 0 the subtraction gives 0, where
        // a plain minus sign would give -0.
        edit_.block.params.at(xIndex_ + 1) = Formula{{"number", 0 - object_->y()}};
        // Comes before close(): if the commit throws, the editor stays open with the position
        // still in place.
        edit_.commit(edit_.block);
        close();
    }

    void close() {
        stage()->lockOrientation(Orientation::portrait);
        overlay_.close();
    }

    Overlay overlay_;
    CellEdit edit_;
    std::size_t xIndex_;
    Ref<Image> surface_;
    Ref<Image> object_;  // in game units
    // Empty between drags. An empty value equals no touch id, so stray events move nothing.
    std::optional<int> finger_;
    Point grabbedAt_;
    bool isAsking_ = false;
};

}  // namespace

// True for parameters 0 and 1 of setPosition, and for 1 and 2 of the transition blocks.
bool isPositionParameter(const BlockRecord& block, std::size_t paramIndex) {
    const auto xIndex = xParameterOf(block);
    return xIndex && (paramIndex == *xIndex || paramIndex == *xIndex + 1);
}

void scene_setPosVisual(CellEdit edit) {
    showOverlay("visual_position",
                [&](const Overlay& overlay) { overlay.chrome->keep<PositionEditor>(overlay, std::move(edit)); });
}

}  // namespace brimlake
