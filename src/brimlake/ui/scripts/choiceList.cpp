/*
 * Builds a short scrolling list over a layer that catches touches outside it. Choosing a row or
 * touching outside runs the same close action, which removes that layer at once and lets the rest
 * fade. The layer is also the returned object, so its removal tells the caller that the list is
 * closed.
 */
#include "brimlake/ui/scripts/choiceList.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/banner.h"
#include "brimlake/uiModules/dropDownMenu.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/engine.h"
#include "platform/widgets/scrollView.h"

namespace brimlake {
namespace {

constexpr Color pressedChoice = Color::rgb(55, 55, 55);
constexpr double unfoldMs = 100;
constexpr double foldedScale = 0.25;

double rowHeight() {
    return contentWidth / 8;
}

void addRow(const Ref<ScrollView>& view, std::size_t index, const std::string& text, Action action) {
    const double margin = contentWidth / 50;
    const auto row = view->content()->add<Rect>(view->width(), rowHeight(), colors::menu);
    // A row is placed by its centre: with rows 90 high, row 2 lies at 2.5 * 90 = 225.
    row->setPosition(view->width() / 2, rowHeight() * (index + 0.5));
    pressable(row, {.feedback = [&row = *row](bool pressed) { row.setFill(pressed ? pressedChoice : colors::menu); },
                    .action = std::move(action),
                    .scroll = view});

    const TextStyle oneLine{.size = app.fontSize2, .width = view->width() - 2 * margin, .height = app.fontSize2 * 1.25};
    const auto label = view->content()->add<Text>(text, oneLine);
    label->setAnchor(0, 0.5);
    label->setPosition(margin, row->y());
}

}  // namespace

Ref<DisplayObject> openChoiceList(const Ref<Group>& parent, double top, const std::vector<std::string>& labels,
                                  std::function<void(std::size_t)> chosen) {
    const auto root = parent->add<Group>();
    const auto behind = root->add<Group>();
    const auto close = [root, behind] {
        // Removed before the fade starts, so the caller need not wait for the animation to end.
        behind->remove();
        fadeAway(root);
    };
    addTouchCatcher(behind, close);

    const double length = rowHeight() * labels.size();
    // At most a third of the screen high; longer lists scroll. On a 720 by 1280 stage a row is 90
    // high and the limit about 427, so four rows (360) fit and five (450) scroll.
    const Size size{contentWidth / 1.45, std::min(length, contentHeight / 3)};
    const auto list = root->add<Group>();
    // On the same stage, four rows opened at 1000 move up to 1280 - 360 = 920.
    list->setPosition(CENTER_X, std::min(top, contentHeight - size.height));
    const auto view = list->add<ScrollView>(size.width, size.height);
    // Half the width to the left centres the view on the list's origin, so it unfolds from the
    // middle of its top edge.
    view->setX(-size.width / 2);
    view->setScrollLength(length);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        addRow(view, i, labels[i], [close, chosen, i] {
            // Closing comes first, so that whatever the choice opens finds the list already
            // closed.
            close();
            chosen(i);
        });
    }

    // It unfolds over the cell, and the second click of a double click on the cell would pick a row.
    input().noteOpening();
    list->setScale(foldedScale);
    fadeIn(list, {.ms = unfoldMs, .easing = Easing::outQuad, .scale = 1});
    return behind;
}

}  // namespace brimlake
