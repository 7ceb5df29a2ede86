/*
 * Builds the two projects for the stress tests, starts the application on them and opens chosen
 * screens. The constructor writes the files, and open() then restarts the engine and leaves the
 * main menu for the wanted screen. Failures that are not an `Error` are gathered in `surprises`
 * across restarts. The seed sets the dice, the platform and the language, and the range of seeds
 * can come from the environment.
 */
#include "stressTest.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"
#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/screen.h"
#include "platform/core/error.h"
#include "startUp.h"
#include "support/projectBuilder.h"

namespace brimlake {

namespace {

// One script for each ready-made block, so that a block that waits or stops holds up no other.
Script scriptsFor(const Script& readyMade, Dice& dice) {
    Script script;
    for (const BlockRecord& record : readyMade) {
        // Blocks that would leave the scene wait for a touch; at "start" they would end it before
        // the other scripts had been of use.
        const bool leavesScene = record.type == "exitGame" || record.type.ends_with("Scene");
        // An event block opens its own script, so a header is added just for the others.
        if (!isEvent(record.type)) script.push_back(block(leavesScene || dice.oneIn(3) ? "touchObject" : "start"));
        // With a script for it, the Back key no longer leaves the game.
        if (record.type != "touchBack") std::ranges::copy(withCompanions(record), std::back_inserter(script));
    }
    return script;
}

void buildSubject(Dice& dice) {
    const ProjectBuilder project("Everything");
    project.variable(1, "score");
    project.array(1, "things");
    project.background().image("sky", 72, 128);
    project.scene("Second").object("Far").image("far");
    app.idScene = project.firstScene.folder;
    // openObjectEditor() works out object ids from this order: one object for each category, then
    // "placed" right behind them. Adding an object in between would shift them.
    for (const BlockCategory& category : blockCategories()) {
        if (dice.oneIn(4)) project.firstScene.groupHeader(std::string("Group ") + category.key);
        ObjectBuilder object = project.object(category.key);
        object.image("one").image("two", 40, 60).sound("beep", fakeMedium(1)).video("film", fakeMedium(2));
        if (dice.oneIn(2)) object.variable(1, "own").array(1, "owned");
        app.idObject = object.folder;
        object.script(scriptsFor(categoriesBlocks(preparePaletteDefaults()).at(category.key), dice));
    }
    // In the long scripts the cells that open the visual editors are seldom in view.
    ObjectBuilder placed = project.object("placed").image("one");
    placed.script({block("start"), block("setShapeHitbox", {pick("shapeHitbox", "[-9,-9,9,-9,0,9]")}),
                   block("setPosition", {num(1), num(2)})});
}

void expectObjectWhole(const std::string& object) {
    EXPECT_TRUE(funsP::fileExists(object + "/scripts.txt")) << object;
    // The results are dropped. What matters is that reading succeeds, as an exception that gets
    // out of here fails the test.
    funsP::readScript(object);
    funsP::readVariables(object, VariableKind::variable);
    funsP::readVariables(object, VariableKind::array);
    for (const MediaKind kind : {MediaKind::image, MediaKind::sound, MediaKind::video}) {
        for (const MediaEntry& medium : funsP::readMedia(object, kind)) {
            EXPECT_TRUE(funsP::fileExists(funsP::mediaFile(object, kind, medium.id))) << object << " " << medium.name;
        }
    }
}

// "first-last", both included.
std::optional<std::pair<unsigned, unsigned>> seedRange(std::string_view text) {
    const auto number = [](std::string_view digits) -> std::optional<unsigned> {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The number must use up all the digits: "2x" stops at the x and is refused, and so is an
        // empty side, as in "5-".
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return value;
    };
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto first = number(text.substr(0, dash)), last = number(text.substr(dash + 1));
    // seeds() adds 1 to the last seed, which would wrap round to 0 for the largest unsigned value.
    if (!first || !last || *first > *last || *last == std::numeric_limits<unsigned>::max()) return std::nullopt;
    return std::pair(*first, *last);
}

// Sets the application's current project and scene as well as returning the arguments, so callers
// that use app.idScene have to call it first.
ObjectListArguments firstSceneOf(const std::string& project) {
    app.idProject = project;
    app.nmProject = "Everything";
    app.idScene = funsP::sceneFolder(project, 1);
    return {app.idScene + "/objects", app.nmProject, {"Scene", 1}};
}

}  // namespace

testing::internal::ParamGenerator<unsigned> StressTest::seeds(unsigned count) {
    const char* range = std::getenv("BRIMLAKE_SEEDS");
    if (!range) return testing::Range(0u, count);
    const auto seeds = seedRange(range);
    if (!seeds) {
        // Before any test has run, so that a long run never quietly runs other seeds than those asked for.
        std::fprintf(stderr, "BRIMLAKE_SEEDS must be a range of seeds such as 100-999, not \"%s\"\n", range);
        std::exit(EXIT_FAILURE);
    }
    // testing::Range leaves out its end, hence the 1: "7-8" becomes Range(7, 9) and gives 7 and 8.
    return testing::Range(seeds->first, seeds->second + 1);
}

StressTest::StressTest() {
    // Of the seeds 0 to 7, 3 and 7 run as Android. The even ones get English and the odd ones
    // Russian, so both Android runs are in Russian.
    testHost.info.isAndroid = GetParam() % 4 == 3;
    // Someone is always ready to press Back on a game that hangs.
    testHost.wantsOut = true;
    put("selectLanguage.txt", GetParam() % 2 == 0 ? "English" : "Русский");
    // The subject is built first and the bystander second, in keeping with the names project_1 and
    // project_2. The dice are a member with an initializer and so are ready here.
    buildSubject(dice);
    ProjectBuilder("Bystander").object("Cat").image("cat");
}

void StressTest::startApplication() {
    restartEngine();
    // Listens on the new engine, and before startUp(), so that failures during the start are
    // caught too. Assigning the subscription replaces the one from the previous start.
    surpriseLog_ = engine().failures.listen([this](const std::exception& failure) {
        if (!dynamic_cast<const Error*>(&failure)) surprises.push_back(app.scene + ": " + failure.what());
    });
    startUp();
    settle();
}

void StressTest::open(const Action& screen) {
    startApplication();
    engine().dispatch([&] { Screen{*app.currentScreen(), app.scene}.leaveTo(screen); });
    settle();
}

void StressTest::openObjectList() {
    open([] { scene_objects(firstSceneOf(subject)); });
}

void StressTest::openObjectEditor() {
    // With 10 categories, say, their objects have the ids 4 to 13 and "placed" has 14. "placed" is
    // opened one time in three, the others share the rest evenly.
    const Id firstOfCategories = 4, placed = firstOfCategories + blockCategories().size();
    const Id object = dice.oneIn(3) ? placed : firstOfCategories + dice.below(blockCategories().size());
    open([object] {
        // Has to come before objectFolder() below, which reads the app.idScene that this call
        // sets.
        const ObjectListArguments list = firstSceneOf(subject);
        scene_scripts("Object", funsP::objectFolder(app.idScene, object), list);
    });
}

void StressTest::expectProjectsWhole() {
    for (const ProjectEntry& project : funsP::readSettings().projects) {
        EXPECT_TRUE(funsP::fileExists(project.id + "/options.txt")) << project.id;
        funsP::readOptions(project.id);
        for (const SceneEntry& entry : funsP::readScenes(project.id)) {
            const std::string scene = funsP::sceneFolder(project.id, entry.id);
            const std::vector<ObjectEntry> objects = funsP::readObjects(scene);
            // A scene without objects counts as broken, as even an untouched one is expected to
            // list something.
            EXPECT_FALSE(objects.empty()) << scene;
            for (const ObjectEntry& object : objects) {
                // Headers merely group the list and are not checked for files.
                if (!object.isHeader()) expectObjectWhole(funsP::objectFolder(scene, object.id));
            }
        }
    }
}

}  // namespace brimlake
