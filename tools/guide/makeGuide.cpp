// Rewrites the generated sections of the user guide, each between "<!-- generated: NAME -->" and "<!-- end -->".
//
// Usage: makeGuide FOLDER [--check]
//
// With --check it changes nothing, and fails if a page is out of date.
#include <fstream>
#include <iostream>
#include <sstream>

#include "brimlake/modules/loadLanguage.h"
#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "platform/core/strings.h"
#include "sections.h"

namespace brimlake::guide {
namespace {

std::string contentOf(const std::string& path) {
    std::ostringstream content;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file is reported
    // just like one that cannot be opened.
    if (!(content << std::ifstream(path).rdbuf())) throw Error("cannot read " + path);
    return content.str();
}

// Each line reads "subject | Russian | English". Empty lines and those starting with # are
// skipped, and a subject given twice keeps its last note.
Notes readNotes(const std::string& path, Language language) {
    Notes notes;
    for (const std::string& line : split(contentOf(path), "\n")) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string> columns = split(line, " | ");
        // A note that itself contains " | " splits into more columns and is refused.
        if (columns.size() != 3) throw Error("three columns are expected in: " + line);
        notes[columns[0]] = columns[language == Language::russian ? 1 : 2];
    }
    return notes;
}

std::string withSections(std::string page, const Notes& notes) {
    for (const auto& [name, html] : sections(notes)) {
        const std::string opening = "<!-- generated: " + name + " -->\n";
        const std::size_t mark = page.find(opening);
        // When the opening is not found, mark is npos, and a search from there finds nothing
        // either, so the one test below covers both markers.
        const std::size_t end = page.find("<!-- end -->", mark);
        if (end == std::string::npos) throw Error("a page has no place for the section \"" + name + "\"");
        const std::size_t start = mark + opening.size();
        // Replaces only what lies between the markers. They stay in the page for the next run to
        // find.
        page.replace(start, end - start, html);
    }
    return page;
}

void updatePage(const std::string& folder, Language language, bool onlyCheck) {
    // Has to come before the sections are built, since their text is taken from app.words.
    app.words = loadLanguage(language);
    const std::string path = folder + (language == Language::russian ? "/ru.html" : "/eng.html");
    const std::string old = contentOf(path);
    const std::string fresh = withSections(old, readNotes(folder + "/notes.txt", language));
    // A page that is already right is not written, in either mode.
    if (fresh == old) return;
    if (onlyCheck) throw Error(path + " is out of date: run ./dev guide");
    // The flush brings a failed write to light before the stream is tested.
    if (!(std::ofstream(path) << fresh << std::flush)) throw Error("cannot write " + path);
}

}  // namespace
}  // namespace brimlake::guide

int main(int argc, char** argv) {
    using namespace brimlake;
    try {
        // Any third argument other than --check ends in the usage error.
        const bool onlyCheck = argc == 3 && argv[2] == std::string_view("--check");
        if (argc != 2 && !onlyCheck) throw Error("usage: makeGuide FOLDER [--check]");
        // The first failure ends the run: if the Russian page is out of date, the English one is
        // not looked at.
        for (const Language language : {Language::russian, Language::english}) {
            guide::updatePage(argv[1], language, onlyCheck);
        }
    } catch (const std::exception& failure) {
        std::cerr << "makeGuide: " << failure.what() << '\n';
        return 1;
    }
}
