#include "brimlake/ui/scripts/blockDrag.h"

#include "brimlake/uiModules/pressable.h"
#include "platform/display/shapes.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr Color shadeColor = Color::black().withAlpha(0.5);
// The view scrolls each frame by this share of the block's distance from the view's middle half.
constexpr double autoScrollShare = 0.2;
constexpr double beckoningScale = 1.08;
constexpr double beckoningMs = 250;

class BlockDrag {
public:
    BlockDrag(const Ref<Group>& layer, const TabPage& page, BlockColumn& column, BlockMove move, Dropped dropped)
        : layer_(layer), view_(page.scroll), column_(column), move_(std::move(move)), dropped_(std::move(dropped)) {
        const auto shade = layer->add<Rect>(view_->width(), view_->height(), shadeColor);
        shade->setAnchor(0, 0);
        pressable(shade, {.action = [this] { beckon(); }});

        column.show(move_.rows(), {}, BlockColumn::Gap{move_.place(), blockHeight(move_.head().type)});
        block_ = column.draw(move_.head());
        layer->insert(block_);
        block_->onTouch([this](const TouchEvent& event) { return onTouch(event); });
        timers().every(layer, frameMs, [this] { onFrame(); });
    }

    // Hiding its span and folding nests shortens the column. The view makes up for that, beyond its range if need be,
    // so that the block stays where it was pressed and is still beside its own place.
    void pickUp(const Grip& grip) {
        view_->scrollToUnclamped(grip.y - column_.gapY());
        block_->setPosition(CENTER_X, grip.y);
        hold(grip.touch);
        follow(grip.touch);
    }

    void floatInView() {
        view_->scrollTo(view_->height() / 2 - column_.gapY());
        block_->setPosition(CENTER_X, column_.gapY() + view_->offset() + contentWidth / 60);
    }

private:
    // Nothing else answers while a block floats, so it shows that it is the thing to touch.
    void beckon() {
        block_->setScale(beckoningScale);
        transitions().start(block_, {.ms = beckoningMs, .easing = Easing::outQuad, .scale = 1});
    }

    void hold(const TouchEvent& event) {
        isHeld_ = true;
        calmTop_ = calmBottom_ = block_->y();
        block_->takeFocus(event);
    }

    bool onTouch(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) hold(event);
        if (!isHeld_) return true;
        if (event.phase == TouchPhase::moved) follow(event);
        if (event.isRelease()) drop();
        return true;
    }

    void follow(const TouchEvent& event) {
        isFollowing_ = isFollowing_ || event.driftedBeyond(listSlop);
        if (!isFollowing_) return;
        block_->setY(std::clamp(view_->stageToLocal(event.position()).y, 0.0, view_->height()));
        passNeighbour();
    }

    // Also while nothing holds the block, because the wheel may move the script under it.
    void onFrame() {
        if (isFollowing_) autoScroll();
        passNeighbour();
    }

    void autoScroll() {
        const double height = view_->height();
        // A block taken near an edge and moved inwards must not send the script the other way, so the calm band begins
        // wide enough to hold it and closes in behind it.
        calmTop_ = std::min(std::max(calmTop_, block_->y()), height / 4);
        calmBottom_ = std::max(std::min(calmBottom_, block_->y()), height * 3 / 4);
        const double excess = block_->y() - std::clamp(block_->y(), calmTop_, calmBottom_);
        if (excess == 0) return;
        const double offset = view_->offset();
        const double lowest = std::min({height - view_->scrollLength(), offset, 0.0});
        view_->scrollToUnclamped(std::clamp(offset - excess * autoScrollShare, lowest, std::max(offset, 0.0)));
    }

    bool passNeighbour() {
        const double y = block_->y() - view_->offset();
        if (move_.canSink() && y > column_.y(move_.place())) {
            move_.sink();
            column_.lowerGap();
            return true;
        }
        if (move_.canRise() && y < column_.y(move_.place() - 1)) {
            move_.rise();
            column_.raiseGap();
            return true;
        }
        return false;
    }

    void drop() {
        // A flick of the mouse outruns the neighbours; the block still lands where it was let go.
        while (passNeighbour()) continue;
        layer_->remove();
        dropped_(move_, isFollowing_ ? block_->y() : column_.gapY() + view_->offset());
    }

    Ref<Group> layer_;
    Ref<ScrollView> view_;
    BlockColumn& column_;
    BlockMove move_;
    Dropped dropped_;
    Ref<DrawnBlock> block_;
    double calmTop_ = 0;
    double calmBottom_ = 0;
    bool isHeld_ = false;
    bool isFollowing_ = false;
};

}  // namespace

Ref<Group> startBlockDrag(const TabPage& page, BlockColumn& column, BlockMove move, const std::optional<Grip>& grip,
                          Dropped dropped) {
    // In the view itself rather than its content, so that it does not scroll.
    const auto layer = page.scroll->add<Group>();
    BlockDrag& drag = layer->keep<BlockDrag>(layer, page, column, std::move(move), std::move(dropped));
    if (grip) {
        drag.pickUp(*grip);
    } else {
        drag.floatInView();
    }
    return layer;
}

}  // namespace brimlake
