/*
 * Turns the catalogue into one table of block layouts, keyed by type, and answers questions about
 * a type from it. The table is built on the first call of allBlocks and then kept; findLayout
 * searches it, and isEvent and nestFlag go through findLayout. A layout holds word ids instead of
 * texts, so rows() joins the sentence afresh at each call and follows the current language. A
 * separate table lists the companions that withCompanions puts after a picked block.
 */
#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"

#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "brimlake/settings/settings.h"
#include "platform/core/strings.h"

namespace brimlake {
namespace {

// The label of a parameter stays empty here, since rows() makes the text parts itself.
BlockLayout layoutOf(const catalogue::Entry& entry, const catalogue::BlockGroup& group) {
    BlockLayout layout{.sentence = entry.sentence.words,
                       .nest = entry.nest,
                       .kind = entry.kind,
                       .colour = entry.colour.empty() ? group.colour : entry.colour};
    for (const catalogue::Slot& slot : entry.slots) layout.parameters.push_back({slot.kind, slot.widthFactor});
    return layout;
}

bool isAliasOfIf(std::string_view type) {
    return type == "if (2)" || type == "ifElse (2)";
}

}  // namespace

std::string kindName(PartKind kind) {
    switch (kind) {
        case PartKind::text: return "text";
        case PartKind::cell: return "cell";
        case PartKind::shapeHitbox: return "shapeHitbox";
        case PartKind::function: return "function";
        case PartKind::objects: return "objects";
        case PartKind::backgrounds: return "backgrounds";
        case PartKind::variables: return "variables";
        case PartKind::arrays: return "arrays";
        case PartKind::scenes: return "scenes";
        case PartKind::images: return "images";
        case PartKind::sounds: return "sounds";
        case PartKind::videos: return "videos";
        case PartKind::goTo: return "goTo";
        case PartKind::scripts: return "scripts";
        case PartKind::typeRotate: return "typeRotate";
        case PartKind::effectParticle: return "effectParticle";
        case PartKind::onOrOff: return "onOrOff";
        case PartKind::alignText: return "alignText";
        case PartKind::isDeleteFile: return "isDeleteFile";
        case PartKind::typeBody: return "typeBody";
        case PartKind::GL: return "GL";
        case PartKind::inputType: return "inputType";
    }
    return {};
}

std::vector<LayoutRow> BlockLayout::rows() const {
    std::string wording;
    for (const WordId word : sentence) wording += app.words[word];

    std::vector<LayoutRow> rows;
    // The iterator lives outside the loop over lines, so parameters are dealt out in order across
    // the whole sentence. With the line "wait _ seconds" and one cell, the row becomes the text
    // "wait", the cell and the text "seconds".
    auto parameter = parameters.begin();
    for (const std::string& line : split(wording, "\n")) {
        LayoutRow& row = rows.emplace_back();
        const std::vector<std::string> labels = split(line, "_");
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Each label after the first has a mark before it. A mark beyond the last parameter
            // adds nothing, so the end iterator is not read.
            if (i > 0 && parameter != parameters.end()) row.push_back(*parameter++);
            // A label that is blank after trimming makes no part, so two marks with just a space
            // between them put their cells side by side.
            if (std::string label = trimmed(labels[i]); !label.empty()) row.push_back({.label = std::move(label)});
        }
    }
    while (parameter != parameters.end()) rows.push_back({*parameter++});
    return rows;
}

const std::map<std::string, BlockLayout, std::less<>>& allBlocks() {
    // A local static is filled once, even if threads race to the first call, and is not changed
    // later, so pointers from findLayout stay valid. For a type listed twice, emplace keeps the
    // first entry.
    static const auto layouts = [] {
        std::map<std::string, BlockLayout, std::less<>> all;
        for (const catalogue::BlockGroup& group : catalogue::allGroups()) {
            for (const catalogue::Entry& entry : group.entries) all.emplace(entry.type, layoutOf(entry, group));
        }
        return all;
    }();
    return layouts;
}

const BlockLayout* findLayout(std::string_view type) {
    const auto found = allBlocks().find(type);
    return found == allBlocks().end() ? nullptr : &found->second;
}

bool isEvent(std::string_view type) {
    const BlockLayout* layout = findLayout(type);
    return layout && layout->kind == BlockKind::event;
}

NestFlag nestFlag(std::string_view type) {
    const BlockLayout* layout = findLayout(type);
    return layout ? layout->nest : NestFlag::plain;
}

const std::map<std::string, std::vector<std::string>, std::less<>>& additionallyBlocks() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> companions{
        {"cycleForever", {"endCycleForever"}},
        {"ifElse (2)", {"else", "endIf"}},
        {"if (2)", {"endIf"}},
        {"repeat", {"endRepeat"}},
        {"repeatIsTrue", {"endRepeat"}},
        {"for", {"endFor"}},
        {"foreach", {"endForeach"}},
        {"timer", {"endTimer"}},
        {"timer3", {"endTimer2"}},
        // The palette does not offer these types at present.
        {"timer2", {"endTimer"}},
        {"waitIfTrue", {"endWait"}},
        {"repeat2", {"endRepeat"}},
        {"repeatIsTrue2", {"endRepeat"}},
        {"eventListenerVideo2", {"endEventListenerVideo"}},
    };
    return companions;
}

Script withCompanions(const BlockRecord& picked) {
    Script added{picked};
    // An alias becomes a fresh "if" with the sample condition, and the picked record's own
    // parameters are dropped.
    if (isAliasOfIf(picked.type)) added.front() = {"if", {std::get<Formula>(catalogue::condition().sample)}};
    added.front().isOn = true;
    // The search uses the picked type, not that of the added block: "if" has no row here, while
    // "ifElse (2)" gives "if", "else", "endIf".
    if (const auto row = additionallyBlocks().find(picked.type); row != additionallyBlocks().end()) {
        for (const std::string& type : row->second) added.push_back({type});
    }
    return added;
}

}  // namespace brimlake
