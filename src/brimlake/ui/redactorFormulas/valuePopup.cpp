/*
 * Turns a formula's result into text and shows it on a banner sized to fit. The text is made and
 * measured first, since the heights of the sheet and the banner follow from it; a touch then
 * closes the banner and calls onClosed.
 */
#include "brimlake/ui/redactorFormulas/valuePopup.h"

#include "brimlake/uiModules/banner.h"
#include "brimlake/uiModules/dropDownMenu.h"
#include "platform/core/strings.h"
#include "platform/core/utf8.h"
#include "words/common.h"
#include "words/formulaEditor.h"

namespace brimlake {
namespace {

// More than fits on the screen; a formula can make a text of any length.
constexpr std::size_t longestValue = 1000;

std::string valueText(const std::optional<FormulaValue>& value) {
    // No value means that the formula failed, which is shown apart from a number that is not a
    // number.
    if (!value) return app.words[Word::valueError];
    if (const bool* truth = std::get_if<bool>(&*value)) return app.words[*truth ? Word::shownTrue : Word::shownFalse];
    if (const double* number = std::get_if<double>(&*value)) {
        return std::isnan(*number) ? app.words[Word::valueNotANumber] : numberText(*number);
    }
    return std::string(utf8::substring(std::get<std::string>(*value), 0, longestValue));
}

}  // namespace

void showValuePopup(const std::optional<FormulaValue>& value, Action onClosed) {
    const double padding = contentWidth / 20;
    const TextStyle style{.size = app.fontSize1 * 1.5, .width = contentWidth / 1.6, .align = Align::center};
    const Banner banner = openBanner(contentWidth / 1.2);
    // The sheet is added before the text so that it lies behind it, and gets its size once the
    // text's height is known.
    const auto sheet = banner.body->add<Rect>(0, 0);
    const auto text = banner.body->add<Text>(valueText(value), style, Color::black());
    // Leaves room for the padding: with a limit of 800 and a padding of 50, a text 900 high is cut
    // to 750, and the banner comes to exactly 800.
    if (text->height() > tallestBanner() - padding) text->setHeight(tallestBanner() - padding);

    const double height = text->height() + padding;
    sheet->setSize(style.width, height);
    sheet->setY(height / 2);
    text->setY(height / 2);
    banner.setHeight(height);
    addTouchCatcher(banner.root, [banner, onClosed] {
        banner.close();
        onClosed();
    });
}

}  // namespace brimlake
