/*
 * Shows a banner with the colour before and the colour now, three tabs with different ways to
 * choose, and two buttons. The tabs report through one callback, which changes `current_` and its
 * swatch, so a colour chosen in one tab is the start of the next. Applying answers the colour's
 * code, while cancelling or a tap outside answers nothing. The layout runs downwards, each part
 * starting from the bottom edge that the part above it answered.
 */
#include "brimlake/ui/redactorFormulas/colourDialog.h"

#include "brimlake/ui/redactorFormulas/colourTabs.h"
#include "brimlake/uiModules/banner.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/display/image.h"
#include "platform/engine.h"
#include "words/formulaEditor.h"

namespace brimlake {
namespace {

using Closed = std::function<void(const std::optional<std::string>&)>;

// `fill` draws the tab's content into the group it is given and answers the height, by which the
// dialog places its buttons.
struct TabKind {
    const char* icon;
    double (*fill)(const ColourTab&);
};

// The order here is the order on the screen. The tab width follows from the number of entries, so
// another one narrows the rest.
constexpr TabKind tabKinds[] = {
    {"images/colors.png", fillColourGrid},
    {"images/palette.png", fillColourPicker},
    {"images/rgb.png", fillColourSliders},
};

constexpr Color captionInk = Color::rgb(110, 110, 110);
constexpr double tabSwitchMs = 100;

class ColourDialog {
public:
    ColourDialog(Banner banner, Color starting, Closed onClosed)
        : banner_(std::move(banner)), current_(starting), onClosed_(std::move(onClosed)) {
        banner_.panel->setFill(Color::white());
        banner_.onTapOutside([this] { close(std::nullopt); });
        const double lineY = addSwatches() + contentWidth / 17.5;
        body().add<Rect>(banner_.panel->width(), line_, colourDialogLine)->setY(lineY);
        contentTop_ = addTabs(lineY + line_ / 2) + margin_ / 1.5;
        addButtons();
        // Comes last, because it uses the underlines, the buttons and `contentTop_` set above.
        showTab(0);
    }

private:
    Group& body() const { return *banner_.body; }

    // These two answer their bottom edge.
    double addSwatches() {
        const double side = contentWidth / 7.5;
        // The middle of the pair. The swatches stand half a side to its left and right, so they
        // touch, and the left one begins at the left margin.
        const Point middle{-width_ / 2 + side, margin_ + side / 2};
        const auto swatch = [&](double dx, WordId caption) {
            const auto square = body().add<Rect>(side, side, current_);
            square->setPosition(middle.x + dx, middle.y);
            const auto label =
                body().add<Text>(app.words[caption], TextStyle{.size = app.fontSize2 / 1.15}, captionInk);
            label->setAnchor(0.5, 0);
            label->setPosition(square->x(), margin_ + side + line_);
            return square;
        };
        swatch(-side / 2, Word::colourBefore);
        // This swatch is kept because `choose` repaints it. The other keeps the starting colour.
        currentSwatch_ = swatch(side / 2, Word::colourNow);
        const auto frame = body().add<RoundedRect>(2 * side, side, app.roundedRect, Color::clear());
        frame->setOutline(line_, colourDialogLine);
        frame->setPosition(middle);
        return margin_ + side;
    }

    double addTabs(double top) {
        const Size size{width_ / std::size(tabKinds), banner_.panel->width() / 6.5};
        for (std::size_t i = 0; i < std::size(tabKinds); ++i) {
            const auto tab = body().add<Group>();
            // Centres the tab in its share of the width. With a width of 600, three tabs of 200
            // stand at -200, 0 and 200.
            tab->setPosition(size.width * (i + 0.5) - width_ / 2, top + size.height / 2);
            tab->add<Rect>(size.width, size.height, Color::clear());
            const auto icon = tab->add<Image>(resourceFile(tabKinds[i].icon));
            icon->setSize(size.height / 2, size.height / 2);
            icon->setTint(captionInk);
            underlines_.push_back(tab->add<Rect>(size.width - contentWidth / 100, line_, colourDialogAccent));
            underlines_.back()->setY(size.height / 2 - 2 * line_);
            pressable(tab, {.action = [this, i] { showTab(i); }});
        }
        return top + size.height;
    }

    void addButtons() {
        buttons_ = body().add<Group>();
        // Buttons are set from right to left, so the first one made stands outermost. With a width
        // of 600, a margin of 40 and a label of 100, the label is centred at 250 and the next one
        // ends at 160. Each touch area reaches half a margin past its label, so the two meet at
        // 180 without overlapping.
        double right = width_ / 2;
        const auto button = [&](WordId wording, Action action) {
            const auto label =
                buttons_->add<Text>(app.words[wording], TextStyle{.size = app.fontSize1}, colourDialogAccent);
            label->setX(right - label->width() / 2);
            right -= label->width() + margin_;
            const auto area = buttons_->add<Rect>(label->width() + margin_, 2 * margin_, Color::clear());
            area->setX(label->x());
            pressable(area, {.action = std::move(action)});
        };
        // Reads `current_` when tapped, so it answers the latest colour.
        button(Word::colourApply, [this] { close(colourCode(current_)); });
        button(Word::formulaCancel, [this] { close(std::nullopt); });
    }

    void showTab(std::size_t index) {
        // `selected_` starts empty, so the constructor's call for tab 0 gets through. A later tap
        // on the open tab does nothing and keeps its content.
        if (index == selected_) return;
        selected_ = index;
        for (std::size_t i = 0; i < underlines_.size(); ++i) {
            const double thickness = i == index ? 2 * line_ : line_;
            transitions().start(underlines_[i], {.ms = tabSwitchMs, .easing = Easing::outQuad, .height = thickness});
        }
        // There is no content to remove the first time.
        if (content_) content_->remove();
        content_ = body().add<Group>();
        content_->setY(contentTop_);
        const double height = tabKinds[index].fill({content_, width_, current_, [this](Color to) { choose(to); }});
        // Tabs differ in height, so the buttons are moved and the banner is resized at each
        // switch. The banner's height is taken from the buttons' new place and must follow it.
        buttons_->setY(contentTop_ + height + contentWidth / 15);
        banner_.setHeight(buttons_->y() + app.fontSize1 / 2 + margin_);
    }

    void choose(Color colour) {
        current_ = colour;
        currentSwatch_->setFill(colour);
    }

    // Every way out of the dialog passes through here, with an empty `code` when no colour was
    // applied.
    void close(const std::optional<std::string>& code) {
        banner_.close();
        onClosed_(code);
    }

    const Banner banner_;
    const double margin_ = contentWidth / 20;
    const double line_ = contentWidth / 150;
    // Worked out from `banner_` and `margin_`, which must therefore stay declared above it.
    const double width_ = banner_.panel->width() - 2 * margin_;
    Color current_;
    Closed onClosed_;
    std::optional<std::size_t> selected_;
    double contentTop_ = 0;
    Ref<Rect> currentSwatch_;
    std::vector<Ref<Rect>> underlines_;
    Ref<Group> content_;
    Ref<Group> buttons_;
};

}  // namespace

void showColourDialog(Color starting, Closed onClosed) {
    const Banner banner = openBanner(contentWidth / 1.1);
    banner.root->keep<ColourDialog>(banner, starting, std::move(onClosed));
}

}  // namespace brimlake
