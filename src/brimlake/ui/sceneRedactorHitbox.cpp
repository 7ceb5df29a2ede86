/*
 * Decodes a polygon from a block's parameter, lets its vertices be dragged, slid, typed, added and
 * deleted over a picture, and encodes it again on the way out. The canvas and the panel report to
 * the editor through listeners; the editor alone changes the vertices and the choice, then calls
 * refresh to bring both views up to date. The parameter itself is written only on leaving.
 */
#include "brimlake/ui/sceneRedactorHitbox.h"

#include <utility>

#include "brimlake/modules/projectPaths.h"
#include "brimlake/ui/redactorHitbox/imageStrip.h"
#include "brimlake/ui/redactorHitbox/shapeCanvas.h"
#include "brimlake/ui/redactorHitbox/shapeText.h"
#include "brimlake/ui/redactorHitbox/vertexPanel.h"
#include "brimlake/uiModules/createBannerQuestion.h"
#include "brimlake/uiModules/createTopBar.h"
#include "brimlake/uiModules/missingPicture.h"
#include "words/visualEditors.h"

namespace brimlake {
namespace {

std::vector<Picture> picturesOf(const std::vector<MediaEntry>& images) {
    std::vector<Picture> pictures;
    for (const MediaEntry& image : images) {
        pictures.push_back(pictureOrMissing(funsP::mediaFile(app.idObject, MediaKind::image, image.id)));
    }
    // The editor takes the front picture at once, so the list must not be empty.
    if (pictures.empty()) pictures.push_back(missingPicture());
    return pictures;
}

class HitboxEditor {
public:
    // The members are built in the order of their declaration, and each view is placed below the
    // one before it. The callbacks capture `this` and reach members that are built later, so none
    // may run before the constructor is done.
    HitboxEditor(const Overlay& overlay, CellEdit edit, const std::vector<Picture>& pictures)
        : overlay_(overlay),
          edit_(std::move(edit)),
          bar_(topBar(overlay.chrome, {.title = Word::hitboxEditor, .back = [this](BackSource) { leave(); }})),
          strip_(*overlay.content, bar_.height(), pictures, [this](const Picture& picture) { showOver(picture); }),
          canvas_(*overlay.content, strip_.bottom() + contentWidth / 20, pictures.front(), canvasListeners()),
          panel_(*overlay.content, panelListeners()) {
        if (const std::string* text = shape().value.text()) vertices_ = decodeShape(*text);
        // Reached both when the parameter holds no text and when its text gives no usable polygon.
        if (vertices_.empty()) vertices_ = cornersOf(canvas_.bounds());
        refresh();
    }

private:
    // A reference into edit_, so that assigning to its value in leave() changes the edit that is
    // handed on.
    Selector& shape() { return std::get<Selector>(edit_.block.params.at(edit_.paramIndex)); }

    ShapeCanvas::Listeners canvasListeners() {
        return {.pressed = [this](std::size_t index) { select(index, false); },
                .dragged =
                    [this](std::size_t index, Point to) {
                        // Stored before select(), which reads the vertex for the knobs and fields.
                        vertices_[index] = to;
                        select(index, false);
                    },
                .released = [this](std::size_t index) { select(index, true); }};
    }

    VertexPanel::Listeners panelListeners() {
        return {.add = [this] { addVertex(); },
                .remove = [this] { deleteVertex(); },
                .slid = [this](auto coordinate, double share) { slide(coordinate, share); },
                .typed = [this](auto coordinate, double value) { setCoordinate(coordinate, value); }};
    }

    // Leaves the fields alone, so that text is not rewritten while it is being typed. Without a
    // chosen vertex the knobs stay put too, and callers place them themselves.
    void refresh() {
        canvas_.show(vertices_, chosen_);
        panel_.setActive(chosen_.has_value());
        if (chosen_) panel_.placeKnobs(sharesOf(vertices_[*chosen_]));
    }

    Point sharesOf(Point vertex) const {
        const Point within = canvas_.nearestWithin(vertex);
        // The origin is the picture's centre, hence the 0.5: in a width of 200, x = -50 gives
        // 0.25. A vertex outside the picture gets the share of the nearest point, but is not
        // moved.
        return {within.x / canvas_.bounds().width() + 0.5, within.y / canvas_.bounds().height() + 0.5};
    }

    void showOver(const Picture& picture) {
        canvas_.setPicture(picture);
        refresh();
    }

    // The panel shows a vertex from the press on, and acts on it from the release.
    void select(std::size_t index, bool isChosen) {
        chosen_ = isChosen ? std::optional(index) : std::nullopt;
        panel_.placeKnobs(sharesOf(vertices_[index]));
        panel_.fillFields(vertices_[index]);
        refresh();
    }

    // The other coordinate stays as it is, even outside the picture on show.
    void setCoordinate(VertexPanel::Coordinate coordinate, double value) {
        if (!chosen_) return;
        // The value is passed for both coordinates, but only the wanted one is taken from the
        // result.
        vertices_[*chosen_].*coordinate = canvas_.nearestWithin({value, value}).*coordinate;
        refresh();
    }

    void slide(VertexPanel::Coordinate coordinate, double share) {
        if (!chosen_) return;
        const Point size{canvas_.bounds().width(), canvas_.bounds().height()};
        // Undoes sharesOf: a share of 0.25 in a width of 200 gives -50.
        setCoordinate(coordinate, (share - 0.5) * (size.*coordinate));
        panel_.fillFields(vertices_[*chosen_]);
    }

    void addVertex() {
        // The midpoint of the edge that closes the polygon: (0, 0) and (100, 40) give (50, 20).
        // The outline stays the same, and appending keeps chosen_ pointing at the same vertex.
        vertices_.push_back(vertices_.front() * 0.5 + vertices_.back() * 0.5);
        refresh();
    }

    void deleteVertex() {
        if (!chosen_) return;
        if (vertices_.size() <= fewestVertices) {
            // Keeps Back from closing the editor under the message.
            isBlocked_ = true;
            showMessage(Word::tooFewVertices, [this] { isBlocked_ = false; });
            return;
        }
        // The choice is cleared along with the vertex, because its index would now mean the next
        // vertex or lie past the end.
        vertices_.erase(vertices_.begin() + *std::exchange(chosen_, std::nullopt));
        panel_.placeKnobs({});
        panel_.fillFields({});
        refresh();
    }

    void leave() {
        if (isBlocked_) return;
        shape().value = encodeShape(vertices_);
        exit_.leave(edit_, overlay_.close);
    }

    Overlay overlay_;
    CellEdit edit_;
    TopBar bar_;
    ImageStrip strip_;
    ShapeCanvas canvas_;
    VertexPanel panel_;
    Polygon vertices_;
    // Empty while a vertex is held, as well as when there is no choice; otherwise an index into
    // vertices_.
    std::optional<std::size_t> chosen_;
    bool isBlocked_ = false;
    SavingExit exit_;
};

}  // namespace

void scene_redactorShapeHitbox(CellEdit edit, const std::vector<MediaEntry>& images) {
    // Borrows the arguments and moves from `edit`, so it can run only once, and before this
    // function returns.
    showOverlay("redactorHitbox", [&](const Overlay& overlay) {
        overlay.chrome->keep<HitboxEditor>(overlay, std::move(edit), picturesOf(images));
    });
}

}  // namespace brimlake
