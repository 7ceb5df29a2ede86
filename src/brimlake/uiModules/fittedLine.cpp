#include "brimlake/uiModules/fittedLine.h"

#include "brimlake/modules/names.h"
#include "brimlake/settings/settings.h"
#include "platform/core/utf8.h"

namespace brimlake {
namespace {

// More than the screen can show, so that a page of text is never laid out for one line.
constexpr std::size_t longestLine = 150;

}  // namespace

void showFitted(Text& text, const std::string& wording, double size) {
    const std::string line = onOneLine(std::string(utf8::substring(wording, 0, longestLine)));
    TextStyle style = text.style();
    const Size natural = measureText(line, {.size = size}).size;
    style.size = natural.width > style.width ? app.fontSize2 : size;
    style.height = natural.height * style.size / size;
    text.setStyle(style);
    text.setText(line);
}

bool fitsWhole(const std::string& wording, double width) {
    const std::size_t length = utf8::length(wording);
    return length <= longestLine && measureText(onOneLine(wording), {.size = app.fontSize2}).size.width <= width;
}

}  // namespace brimlake
