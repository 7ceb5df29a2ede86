/*
 * Turns block records and formulas into HTML fragments. blockHtml walks the rows of a block's
 * layout and lets cellHtml fill in each cell from the record, while colourStyle takes the block's
 * colour from its picture. Visible text goes through escaped. Words come from app.words, so the
 * language has to be loaded before any block or formula is drawn.
 */
#include "html.h"

#include <fmt/format.h>

#include <limits>

#include "brimlake/settings/settings.h"
#include "brimlake/uiModules/cellTexts.h"
#include "brimlake/uiModules/loadFormulas.h"
#include "platform/core/strings.h"
#include "platform/render/bitmap.h"
#include "words/blockCells.h"
#include "words/guide.h"

namespace brimlake::guide {
namespace {

// Needs an entry for each selector kind that can be shown unchosen; at() throws for one that is
// absent.
const std::map<PartKind, WordId> thingNames{
    {PartKind::function, Word::guideMessage},  {PartKind::objects, Word::guideObject},
    {PartKind::backgrounds, Word::guideImage}, {PartKind::variables, Word::guideVariable},
    {PartKind::arrays, Word::guideList},       {PartKind::scenes, Word::guideScene},
    {PartKind::images, Word::guideImage},      {PartKind::sounds, Word::guideSound},
    {PartKind::videos, Word::guideVideo},
};

std::string cellHtml(const BlockRecord& record, std::size_t index, PartKind kind, const std::string& chosenName) {
    // A page has room for all the digits.
    std::string text = cellText(record, index, kind, {}, std::numeric_limits<double>::infinity());
    // Values that are written in are underlined; things picked from a list are in italics.
    if (kind == PartKind::cell || kind == PartKind::shapeHitbox) return "<u>" + escaped(text) + "</u>";

    // The text for a new item counts as no choice too. Fixed choices keep their own text, so
    // chosenName does not replace them.
    const bool isUnchosen = text.empty() || text == app.words[Word::newItem];
    if (isUnchosen) text = chosenName.empty() ? app.words[thingNames.at(kind)] : chosenName;
    return "<i>" + escaped(text) + "</i>";
}

}  // namespace

std::string escaped(std::string_view text) {
    // The ampersand goes first. Done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string blockHtml(const BlockRecord& record, const std::string& chosenName) {
    const BlockLayout& layout = allBlocks().at(record.type);
    std::string rows;
    // Runs on across rows and counts only cells, since labels have no entry in the record's
    // parameters.
    std::size_t parameter = 0;
    for (const LayoutRow& row : layout.rows()) {
        std::vector<std::string> parts;
        for (const LayoutPart& part : row) {
            const bool isLabel = part.kind == PartKind::text;
            parts.push_back(isLabel ? escaped(part.label) : cellHtml(record, parameter++, part.kind, chosenName));
        }
        rows += fmt::format("<p>{}</p>", fmt::join(parts, " "));
    }
    return fmt::format(R"(<div class="block{}" {}>{}</div>)", isEvent(record.type) ? " event" : "",
                       colourStyle(layout.colour), rows);
}

std::string formulaHtml(const Formula& formula) {
    // There is no project here, so every list is a missing one.
    const std::string text =
        replaceAll(loadFormula(formula), app.words[Word::missingArray], app.words[Word::guideList]);
    // Closes the gap of two spaces before a comma.
    return "<code>" + escaped(replaceAll(text, "  ,", ",")) + "</code>";
}

std::string colourStyle(const std::string& colour) {
    const Picture picture = decodePicture(findResource("blocks/block_" + colour + "_1.png").value());
    // Samples the rightmost column at half height; width() - 1 is the last valid index.
    const Pixel body = picture->at(picture->width() - 1, picture->height() / 2);
    return fmt::format(R"(style="--colour:#{:02X}{:02X}{:02X}")", body.red, body.green, body.blue);
}

}  // namespace brimlake::guide
