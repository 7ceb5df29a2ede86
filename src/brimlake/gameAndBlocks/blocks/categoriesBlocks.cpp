/*
 * Builds the block palette by turning catalogue entries into records with their parameters filled
 * in. preparePaletteDefaults() first reads the saved project for things that selectors can start
 * as, and categoriesBlocks() then combines these with the samples of the slots. The ids in the
 * global app say which project, scene and object are meant, so they must be set before the
 * defaults are prepared. Preparing them can also write to the scene.
 */
#include "brimlake/gameAndBlocks/blocks/categoriesBlocks.h"

#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "brimlake/gameAndBlocks/blocks/dataLists.h"
#include "brimlake/modules/projectFolders.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/settings/settings.h"
#include "words/blockCells.h"
#include "words/palette.h"

namespace brimlake {
namespace {

// Keys tie a row to the category of a BlockGroup. "used" is filled from usedTypes instead.
constexpr BlockCategory categories[] = {
    {"used", Word::categoryUsed, "orange"},
    {"event", Word::categoryEvent, "grown"},
    {"control", Word::categoryControl, "orange"},
    {"physic", Word::categoryPhysic, "blue"},
    {"sounds", Word::categorySounds, "violet"},
    {"images", Word::categoryImages, "green"},
    {"particles", Word::categoryParticles, "green"},
    {"pen", Word::categoryPen, "darkgreen"},
    {"data", Word::categoryData, "red"},
    {"device", Word::categoryDevice, "gold"},
    {"textFields", Word::categoryTextFields, "green"},
    {"miniScenes", Word::categoryMiniScenes, "yellow"},
    {"elementInterface", Word::categoryElementInterface, "pink"},
};

// clang-format off
constexpr const char* usedTypes[] = {
    "whenTheTruth",
    "createVideo", "setPositionVideo", "setPositionXVideo", "setPositionYVideo", "editPositionXVideo",
    "editPositionYVideo", "playVideo", "pauseVideo", "seekVideo", "deleteVideo", "insertVideoToCamera",
    "removeVideoToCamera", "insertVideoToMiniScene", "eventListenerVideo",
    "continueScene", "deleteScene", "runLua",
    "removeCameraTextField", "insertCameraTextField", "setPositionTextField", "editPositionTextField",
    "setFontSizeTextField", "setTypeInputTextField", "setAlignTextField", "isSecureTextField", "placeholderTextField",
    "valueTextField", "setColorTextField", "setSelectionTextField", "getSelectionTextField", "setKeyboardToTextField",
    "removeKeyboardToTextField",
};
// clang-format on

Selector defaultSelector(PartKind kind, const PaletteDefaults& defaults) {
    // Keeps the kind even when there is no id, so a selector with nothing to choose still says
    // what it selects.
    const auto chosen = [kind](std::optional<Id> id) { return Selector{kindName(kind), id}; };
    switch (kind) {
        // Variables and arrays come as whole selectors, because their kind depends on where the
        // entry was found: "localVariable" or "globalVariable".
        case PartKind::variables: return defaults.variable;
        case PartKind::arrays: return defaults.array;
        case PartKind::function: return chosen(defaults.function);
        case PartKind::backgrounds: return chosen(defaults.background);
        case PartKind::scenes: return chosen(defaults.otherScene);
        case PartKind::sounds: return chosen(defaults.sound);
        case PartKind::images: return chosen(defaults.image);
        case PartKind::videos: return chosen(defaults.video);
        default: return chosen(std::nullopt);
    }
}

// A slot's own sample wins. Only a slot that holds none of the three sample types falls back to
// the project's defaults for its kind.
Parameter sampleOf(const catalogue::Slot& slot, const PaletteDefaults& defaults) {
    if (const auto* formula = std::get_if<Formula>(&slot.sample)) return *formula;
    // Words become a formula of one text token, in the language current at this moment. After a
    // change of language the palette has to be built again.
    if (const auto* word = std::get_if<WordId>(&slot.sample)) return Formula{{"text", app.words[*word]}};
    if (const auto* selector = std::get_if<Selector>(&slot.sample)) return *selector;
    return defaultSelector(slot.kind, defaults);
}

BlockRecord readyMade(const catalogue::Entry& entry, const PaletteDefaults& defaults) {
    BlockRecord record{entry.type};
    for (const catalogue::Slot& slot : entry.slots) record.params.push_back(sampleOf(slot, defaults));
    return record;
}

// New entries go to the front of these lists, so the oldest is the last.
Selector oldest(VariableKind kind) {
    // The object's own list comes first, so a local entry wins even over an older one of the
    // project. With local ids 7, 3 and global id 1, the result is local 3.
    for (const Locality locality : {Locality::local, Locality::global}) {
        const DataList list{kind, locality};
        if (const auto entries = list.read(); !entries.empty()) return {list.storedKind(), entries.back().id};
    }
    // With both lists empty, the selector names the global list and has no id.
    return {DataList{kind, Locality::global}.storedKind()};
}

Id oldestFunction() {
    std::vector<FunctionEntry> functions = funsP::readFunctions(app.idScene);
    // Id 1 cannot clash, as the list is empty. It is saved before its id is returned, so the
    // default never points to a function that the scene lacks.
    if (functions.empty()) {
        functions.push_back({.id = 1, .name = app.words[Word::firstFunction]});
        funsP::writeFunctions(app.idScene, functions);
    }
    return functions.back().id;
}

// Takes the front of the list, unlike oldest() and oldestFunction(), which take the back.
std::optional<Id> firstMedium(const std::string& object, MediaKind kind) {
    const std::vector<MediaEntry> media = funsP::readMedia(object, kind);
    if (media.empty()) return std::nullopt;
    return media.front().id;
}

std::optional<Id> firstBackground() {
    const auto background = funsP::backgroundFolder(app.idScene);
    // A scene may have no background folder, which gives the same result as a folder without
    // images.
    return background ? firstMedium(*background, MediaKind::image) : std::nullopt;
}

std::optional<Id> otherScene() {
    for (const SceneEntry& scene : funsP::readScenes(app.idProject)) {
        // app.idScene holds what sceneFolder() returns and not the bare scene id, so the id has to
        // be converted before comparing.
        if (funsP::sceneFolder(app.idProject, scene.id) != app.idScene) return scene.id;
    }
    return std::nullopt;
}

}  // namespace

std::span<const BlockCategory> blockCategories() {
    return categories;
}

Selector defaultArray() {
    return oldest(VariableKind::array);
}

// Reads the saved lists anew on each call, so call it again after the project, scene or object
// changes.
PaletteDefaults preparePaletteDefaults() {
    return {
        .variable = oldest(VariableKind::variable),
        .array = defaultArray(),
        .function = oldestFunction(),
        .background = firstBackground(),
        .otherScene = otherScene(),
        .sound = firstMedium(app.idObject, MediaKind::sound),
        .image = firstMedium(app.idObject, MediaKind::image),
        .video = firstMedium(app.idObject, MediaKind::video),
    };
}

std::map<std::string, Script> categoriesBlocks(const PaletteDefaults& defaults) {
    std::map<std::string, Script> palette;
    // Keys and pointers refer to the catalogue's own entries and copy none, so the groups have to
    // outlive the lookups below.
    std::map<std::string_view, const catalogue::Entry*> entries;
    for (const catalogue::BlockGroup& group : catalogue::allGroups()) {
        for (const catalogue::Entry& entry : group.entries) {
            // Indexed before the isOffered test, so the "used" list can include entries that their
            // own category does not offer.
            entries[entry.type] = &entry;
            // The list for a category is created by its first offered record. A category that
            // offers nothing has no key in the result, so callers must not assume one.
            if (entry.isOffered) palette[group.category].push_back(readyMade(entry, defaults));
        }
    }
    // Runs after the loop above, since it needs the full index. at() throws std::out_of_range for
    // a type that no group has.
    for (const std::string_view type : usedTypes) {
        const bool startsUnchosen = type == "getSelectionTextField";
        // Empty defaults leave both variable selectors as "globalVariable" without an id.
        palette["used"].push_back(readyMade(*entries.at(type), startsUnchosen ? PaletteDefaults{} : defaults));
    }
    return palette;
}

}  // namespace brimlake
