/*
 * Builds a two-way orientation picker inside a group and hands that group to the general text
 * dialog as its footer. The picker remembers the side tapped last. When the dialog answers, that
 * flag is read and joined to the dialog's own result, so the caller gets text and orientation in
 * one struct.
 */
#include "brimlake/ui/projects/inputLineProject.h"

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/pressable.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

constexpr Color unchosen = Color::white().withAlpha(0.9);

// Two phones, one upright and one on its side, each with a radio mark.
class OrientationChoice {
public:
    explicit OrientationChoice(Group& row) {
        // Both marks must exist before `choose` runs, since it dereferences the two of them.
        // Upright is the starting choice.
        verticalMark_ = addSide(row, false);
        horizontalMark_ = addSide(row, true);
        choose(false);
    }

    bool isHorizontal() const { return isHorizontal_; }

private:
    // Answers the side's mark.
    Ref<Image> addSide(Group& row, bool isHorizontal) {
        const double width = contentWidth / 1.24;
        const double phoneSize = width / 10;
        const double markSize = width / 12.5;
        const double markX = -1.75 * phoneSize;
        const auto side = row.add<Group>();
        // The shift by `markX / 2` makes up for the mark standing left of the phone. With a width
        // of 100, `markX` is -17.5, the right side stands at 25 + 8.75 = 33.75, and its pad is
        // centred on 25.
        side->setPosition((isHorizontal ? width : -width) / 4 - markX / 2, markSize);

        const auto halo = side->add<Circle>(markSize, Color::white().withAlpha(0.125));
        halo->setX(markX);
        halo->setScale(0.75);
        halo->setAlpha(0);
        const auto mark = side->add<Image>(markPicture(false));
        mark->setSize(markSize, markSize);
        mark->setX(markX);
        const auto phone = side->add<Image>(resourceFile("images/mobile.png"));
        phone->setSize(phoneSize, phoneSize);
        phone->setTint(unchosen);
        phone->setRotation(isHorizontal ? 90 : 0);

        const auto pad = side->add<Rect>(phoneSize + markSize - markX, 2 * markSize, Color::clear());
        pad->setX(markX / 2);
        const auto glow = [halo](bool pressed) {
            transitions().start(halo, pressed
                                          ? Tween{.ms = 50, .easing = Easing::outSine, .scale = 1, .alpha = 1}
                                          : Tween{.ms = 100, .easing = Easing::inOutSine, .scale = 0.75, .alpha = 0});
        };
        pressable(pad, {.feedback = glow, .action = [this, isHorizontal] { choose(isHorizontal); }});
        return mark;
    }

    static FilePath markPicture(bool chosen) {
        return resourceFile(chosen ? "images/circle_checkbox_2.png" : "images/circle_checkbox_1.png");
    }

    static void setChosen(Image& mark, bool chosen) {
        mark.setFile(markPicture(chosen));
        mark.setTint(chosen ? colors::accent : unchosen);
    }

    // Sets both marks on each call, so one side alone looks chosen, also when the chosen side is
    // tapped again.
    void choose(bool isHorizontal) {
        isHorizontal_ = isHorizontal;
        setChosen(*verticalMark_, !isHorizontal);
        setChosen(*horizontalMark_, isHorizontal);
    }

    Ref<Image> verticalMark_;
    Ref<Image> horizontalMark_;
    bool isHorizontal_ = false;
};

}  // namespace

void inputLineProject(const Wording& title, Validator validator, const std::string& initialText,
                      std::function<void(const NewProjectResult&)> callback) {
    const auto footer = std::make_shared<Group>();
    // The callback holds a plain reference to the picker, so the footer that keeps it must live
    // until the dialog answers. The flag is read at that moment, not when the dialog opens.
    const auto& choice = footer->keep<OrientationChoice>(*footer);
    newInputLine(
        {.description = title, .validator = std::move(validator), .initialText = initialText, .footer = footer},
        [&choice, callback = std::move(callback)](const InputLineResult& result) {
            callback({result, choice.isHorizontal()});
        });
}

}  // namespace brimlake
