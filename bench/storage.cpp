// Reading, saving and copying a large project. These writes really wait for the disk.
#include "bench.h"
#include "brimlake/modules/loadLanguage.h"
#include "brimlake/settings/settings.h"
#include "support/driver.h"
#include "support/projectBuilder.h"

namespace brimlake {
namespace {

// Times three kinds of work on project files: reading all of a scene's objects, duplicating the
// project and writing one long script. The project is filled with 200 objects through scriptOf,
// which repeats a single block to the wanted length, and the funsP functions then work on its
// folders.
Script scriptOf(std::size_t length) {
    return Script(length,
                  block("setPosition", {call("random", {num(1), num(9)}), globalVariable(1) + op("+") + num(2)}));
}

// The object list comes first, since its ids lead to the folders of the scripts, media and
// variables. The results are dropped; only the time counts.
void readEverything(const std::string& scene) {
    for (const ObjectEntry& entry : funsP::readObjects(scene)) {
        const std::string object = funsP::objectFolder(scene, entry.id);
        funsP::readScript(object);
        for (const auto kind : {MediaKind::image, MediaKind::sound, MediaKind::video}) funsP::readMedia(object, kind);
        for (const auto kind : {VariableKind::variable, VariableKind::array}) funsP::readVariables(object, kind);
    }
}

}  // namespace

BENCHMARK(storage) {
    const Driver driver;
    loadSettings();
    app.words = loadLanguage(Language::english);
    const ProjectBuilder project;
    for (int count = 0; count < 200; ++count) project.object("Object").image("image").script(scriptOf(25));

    report("Reading 200 objects of 25 blocks", medianMs(9, [&] { readEverything(project.firstScene.folder); }),
           atMost(100, "ms"));
    report("Copying that project", medianMs(5, [&] { funsP::duplicateProject(project.folder, "Copy"); }),
           atMost(1000, "ms"));

    // Built outside the timed call, so that only the writing is measured.
    const Script script = scriptOf(1000);
    const std::string object = project.background().folder;
    report("Saving a script of 1,000 blocks", medianMs(9, [&] { funsP::writeScript(object, script); }),
           atMost(50, "ms"));
}

}  // namespace brimlake
