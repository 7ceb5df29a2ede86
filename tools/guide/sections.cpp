/*
 * Builds the HTML of the guide's generated sections: sample scripts, a reference of the palette's
 * blocks and a reference of the formulas. Both references draw their remarks from one shared set
 * of notes, and takeNote removes each remark as it is used. sections runs them in turn and then
 * demands that the set is empty, which keeps the notes matched to what the editor offers.
 */
#include "sections.h"

#include <fmt/format.h>

#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"
#include "brimlake/gameAndBlocks/formulas/allFormulas.h"
#include "brimlake/settings/settings.h"
#include "html.h"
#include "platform/core/error.h"
#include "words/formulaEditor.h"
#include "words/guide.h"

namespace brimlake::guide {
namespace {

// A note is used once, so what is left at the end is stale.
std::string takeNote(Notes& notes, const std::string& subject) {
    // Extracting gives both answers at once: an empty node means the note is missing, and a found
    // one is gone from the set.
    const auto note = notes.extract(subject);
    if (!note) throw Error("notes.txt says nothing about \"" + subject + "\"");
    return note.mapped();
}

std::string blockEntry(const BlockRecord& record, Notes& notes) {
    const std::string subject = "block " + record.type;
    // A block may go without a note, unlike a formula or a category. If a type stood in two
    // categories, only its first entry would carry the note, because that entry uses it up.
    const std::string note = notes.contains(subject) ? "<small>" + takeNote(notes, subject) + "</small>" : "";
    return "<li>" + blockHtml(record) + note + "</li>\n";
}

std::string blockReference(Notes& notes) {
    const auto palette = categoriesBlocks({});
    // Filled side by side in one pass. The category key is both the link target and the id of the
    // heading, so the two must stay the same.
    std::string links, lists;
    for (const auto& [key, title, colour] : blockCategories()) {
        // It only repeats blocks of the other categories.
        if (key == std::string_view("used")) continue;
        const std::string name = escaped(app.words[title]);
        links += fmt::format("<a href=\"#{}\" {}>{}</a>\n", key, colourStyle(colour), name);
        lists += fmt::format("<h3 id=\"{}\">{}</h3>\n<p>{}</p>\n<ul class=\"blocks\">\n", key, name,
                             takeNote(notes, std::string("category ") + key));
        for (const BlockRecord& record : palette.at(key)) lists += blockEntry(record, notes);
        lists += "</ul>\n";
    }
    return "<nav>\n" + links + "</nav>\n" + lists;
}

std::string formulaTable(const SnippetGroup& group, Notes& notes) {
    std::string rows;
    for (const Formula& snippet : group.snippets) {
        // The note is looked up by the snippet's first token alone. Two snippets that begin with
        // the same token would fail on the second, as the note is already taken. The first token
        // must therefore have a text of its own.
        rows += fmt::format("<tr><td>{}</td><td>{}</td></tr>\n", formulaHtml(snippet),
                            takeNote(notes, "formula " + *snippet.front().value.text()));
    }
    return fmt::format("<table>\n<caption>{}</caption>\n{}</table>\n", escaped(group.label), rows);
}

std::string formulaReference(Notes& notes) {
    using enum FormulaCategory;
    std::string html;
    for (const auto& [key, category] : {std::pair{Word::keyFunctions, functions},
                                        {Word::keyProperties, properties},
                                        {Word::keyDevice, device},
                                        {Word::keyLogics, logics}}) {
        std::vector<SnippetGroup> groups = allCategotiesAndFormulas(category);
        // List snippets are not part of the functions category, so they are added as its last
        // group. They get a selector with nothing chosen, which the guide shows as its word for a
        // list.
        if (category == functions) groups.push_back(arraySnippets({"globalArray"}));
        html += "<h3>" + escaped(app.words[key]) + "</h3>\n";
        for (const SnippetGroup& group : groups) html += formulaTable(group, notes);
    }
    return html;
}

std::string scriptHtml(const Script& script) {
    std::string html = "<div class=\"script\">\n";
    // Each unchosen selector in a sample script is shown under the score's name, so these scripts
    // can use only one thing of the project's own.
    for (const BlockRecord& record : script) html += blockHtml(record, app.words[Word::guideScore]) + "\n";
    return html + "</div>\n";
}

Formula number(int value) {
    return {{"number", value}};
}

// The scripts of the first game.
std::map<std::string, std::string> lessonSections() {
    // Nothing is chosen here; scriptHtml supplies the name that readers see.
    const Selector score{"globalVariable"};
    const Formula anywhere = functionCall("random", {number(-300), number(300)});
    // Reads as "positionY < -700". The scripts put the object back at 700, so a fall covers 1400
    // before it counts as missed.
    const Formula fallen{{"function", "positionY"}, {"function", "<"}, {"number", -700}};
    // Shared by the two scripts that move the object back up, and placed last in both, after the
    // new position is set.
    const BlockRecord halt{"speedStepsToSecoond", {number(0), number(0)}};
    return {
        {"basket", scriptHtml({{"start"},
                               {"setPositionY", {number(-450)}},
                               {"addBody", {Selector{"typeBody", "static"}}},
                               {"cycleForever"},
                               {"setPositionX", {Formula{{"function", "mouseX"}}}},
                               {"endCycleForever"}})},
        {"falling", scriptHtml({{"start"},
                                {"addBody", {Selector{"typeBody", "dynamic"}}},
                                {"showVariable", {score, number(0), number(550)}}})},
        {"caught",
         scriptHtml(
             {{"collision"}, {"editVariable", {score, number(1)}}, {"setPosition", {anywhere, number(700)}}, halt})},
        {"missed", scriptHtml({{"whenTheTruth", {fallen}},
                               {"setVariable", {score, number(0)}},
                               {"setPosition", {number(0), number(700)}},
                               halt})},
    };
}

}  // namespace

// Takes the notes by value, so using them up leaves the caller's copy whole.
std::map<std::string, std::string> sections(Notes notes) {
    std::map<std::string, std::string> all = lessonSections();
    all["blocks"] = blockReference(notes);
    all["formulas"] = formulaReference(notes);
    // Only meaningful after both references have taken their notes. The subject named is the first
    // in alphabetical order, and others may be left as well.
    if (!notes.empty()) throw Error("the editor does not offer \"" + notes.begin()->first + "\" of notes.txt");
    return all;
}

}  // namespace brimlake::guide
