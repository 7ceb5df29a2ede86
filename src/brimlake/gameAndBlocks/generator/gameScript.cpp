/*
 * Builds the Lua text of a whole project from the records in its folder. Each scene becomes a
 * global function that sets up its objects when called, and each object's blocks are translated
 * inside that set-up. The finished text has the prologue first, then the reset of the project's
 * data, the scene functions and last the call that starts the first scene. While reading the
 * scripts, the generator also notes whether the game takes the Back key for itself. The project's
 * context, with its sizes and scale, must be made beforehand and outlive the generator.
 */
#include "brimlake/gameAndBlocks/generator/gameScript.h"

#include <fmt/format.h>

#include "brimlake/gameAndBlocks/generator/objectScript.h"
#include "brimlake/gameAndBlocks/generator/statements.h"
#include "brimlake/gameAndBlocks/lua/luaText.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/settings/settings.h"
#include "platform/core/error.h"
#include "words/game.h"

namespace brimlake {
namespace {

// With the names of a scene and an object, these are all that a function can close over: far below the limit of 60.
constexpr const char* prologue = R"(local thread, threadFun = require("plugins.thread"), require("plugins.threadFun")
local scenes, events, blocks = require("script.scenes"), require("script.events"), require("script.blocks")
local brimlakeFuns, globalConstants = require("script.brimlakeFuns"), require("script.input").globalConstants
local guard, yield, asNumber, addObject = thread.guard, coroutine.yield, brimlakeFuns.asNumber, require("script.objects").add
local checkIn, placed, type = thread.checkIn, require("script.placement").number, type
)";

// The set-ups stand directly before `end`, so their text must bring its own line break.
constexpr const char* sceneLayout = R"(function scene_{0}()
local scene = scenes.build({0}, {1})
local objects, mainGroup, cameraGroup, notCameraGroup = scene.objects, scene.mainGroup, scene.cameraGroup, scene.notCameraGroup
{2}end)";

// The places are filled by order, so the arguments in `objectSetUp` must follow the fields here.
// Doubled braces come out as single ones, which make the Lua table.
constexpr const char* objectLayout =
    R"(guard(addObject, scene, {{id = {}, row = {}, path = {}, images = {}, imageNames = {}, variables = {}, arrays = {}}}, function(object)
{}end))";

// Lua allows a comma after the last entry, so none needs special care: 3 and 7 give `{3,7,}`, and
// no entries give `{}`.
template <typename Entry, typename Write>
std::string luaList(const std::vector<Entry>& entries, const Write& write) {
    std::string lua = "{";
    for (const Entry& entry : entries) lua += write(entry) + ",";
    return lua + "}";
}

// An entry with id 5 is written as `'var_5'`, or as `'list_5'` for an array. The prefix keeps a
// variable and an array with the same id apart.
std::string variableNames(const std::string& owner, VariableKind kind) {
    return luaList(funsP::readVariables(owner, kind), [kind](const VariableEntry& entry) {
        return fmt::format("'{}_{}'", kind == VariableKind::array ? "list" : "var", entry.id);
    });
}

class Generator {
public:
    explicit Generator(const ProjectContext& project) : project_(project) {}

    GameScript generate() {
        const auto scenes = funsP::readScenes(project_.projectPath);
        // The last statement needs a first scene to start, so an empty project must stop here.
        if (scenes.empty()) throw Error(app.words[Word::noScenesToPlay]);

        Statements script;
        script.add(fmt::format("require('script.objects').resetData(_G, {}, {})",
                               variableNames(project_.projectPath, VariableKind::variable),
                               variableNames(project_.projectPath, VariableKind::array)));
        // Lua defines these functions as it runs down the text, so they must all stand before
        // `startGame`.
        for (const SceneEntry& scene : scenes) script.add(sceneFunction(scene.id));
        script.add(fmt::format("scenes.startGame({})", scenes.front().id));
        // The flag is complete only now, after the loop has read every scene's scripts.
        return {prologue + script.finish(), keepsBackKey_};
    }

private:
    std::string sceneFunction(Id sceneId) {
        const std::string path = funsP::sceneFolder(project_.projectPath, sceneId);
        const auto functions = funsP::readFunctions(path);
        Statements setUps;
        std::size_t row = 0;
        for (const ObjectEntry& entry : funsP::readObjects(path)) {
            // Headers are counted before they are skipped, so an object's row is its place in the
            // full list. In the list header, A, header, B, object A has row 2 and B has row 4.
            ++row;
            if (entry.isHeader()) continue;
            const std::string folder = funsP::objectFolder(path, entry.id);
            setUps.add(
                objectSetUp({project_, entry.id, folder, row, funsP::readMedia(folder, MediaKind::image)}, functions));
        }
        return fmt::format(sceneLayout, sceneId, luaText(path), setUps.finish());
    }

    std::string objectSetUp(const ObjectContext& object, const std::vector<FunctionEntry>& functions) {
        const Script script = funsP::readScript(object.objectPath);
        // The flag is only ever raised, so one switched-on event in any object of any scene is
        // enough, even if that scene is never entered.
        for (const BlockRecord& record : script) keepsBackKey_ |= record.isOn && record.type == "touchBack";
        return fmt::format(objectLayout, object.objectId, object.objectIndex, luaText(object.objectPath),
                           luaList(object.images, [](const MediaEntry& image) { return std::to_string(image.id); }),
                           luaList(object.images, [](const MediaEntry& image) { return luaText(image.name); }),
                           variableNames(object.objectPath, VariableKind::variable),
                           variableNames(object.objectPath, VariableKind::array),
                           translateScript(script, object, functions));
    }

    const ProjectContext& project_;
    bool keepsBackKey_ = false;
};

}  // namespace

ProjectContext projectContextFor(const std::string& projectPath) {
    ProjectOptions options = funsP::readOptions(projectPath);
    // This must come before the sizes below, which read the flag.
    if (utils.onDesktopRoad()) options.isHorizontal = false;

    FormulaTable formulas = calculateGameFormulas();
    const auto addSize = [&](const std::string& name, double width, double height) {
        // Sizes are held upright and swapped for a horizontal project: 720 by 1280 gives a
        // `displayWidth` of 1280 and a `displayHeight` of 720. An entry already in the table under
        // such a name is replaced.
        formulas[name + "Width"] = luaNumber(options.isHorizontal ? height : width);
        formulas[name + "Height"] = luaNumber(options.isHorizontal ? width : height);
    };
    addSize("display", options.displayWidth, options.displayHeight);
    addSize("displayActual", contentWidth, contentHeight);

    // The scale is taken from the upright sizes and is not swapped: a content width of 1080 over a
    // project width of 720 gives 1.5. The two axes may differ.
    const Point scale{contentWidth / options.displayWidth, contentHeight / options.displayHeight};
    return {projectPath, options, scale, std::move(formulas)};
}

GameScript generateGameScript(const ProjectContext& project) {
    return Generator(project).generate();
}

}  // namespace brimlake
