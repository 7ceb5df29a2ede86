// What a game changes in its own project folder, and its way out. The lists are read and written as typed records, so
// that whatever else they hold stays as it is.
#include <cmath>

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/gameAndBlocks/launchBlocks/blockTemplate.h"
#include "brimlake/gameAndBlocks/lua/luaJson.h"
#include "brimlake/modules/saveFiles.h"
#include "brimlake/settings/settings.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

// A scene or object folder, or the project's own.
std::string ownFolder(GameRun& run, const std::string& folder) {
    run.files().writable(folder + "/list");
    return folder;
}

// The arguments are a folder, "variables" or "arrays", and an id.
struct SavedValue {
    SavedValue(GameRun& run, LuaStack stack)
        : owner(ownFolder(run, stack.get<std::string>(1))),
          kind(stack.get<std::string_view>(2) == "arrays" ? VariableKind::array : VariableKind::variable),
          entries(funsP::readVariables(owner, kind)) {
        const auto found = std::ranges::find(entries, stack.get<Id>(3), &VariableEntry::id);
        if (found != entries.end()) entry = &*found;
    }

    std::string owner;
    VariableKind kind;
    std::vector<VariableEntry> entries;
    VariableEntry* entry = nullptr;
};

int saveValue(GameRun& run, LuaStack stack) {
    SavedValue saved(run, stack);
    const RawJson value{encodeJson(stack, 4)};
    if (!saved.entry || saved.entry->saved == value) return 0;
    saved.entry->saved = value;
    funsP::writeVariables(saved.owner, saved.kind, saved.entries, Writing::inGame);
    return 0;
}

// Answers whether the entry exists, and its value.
int savedValue(GameRun& run, LuaStack stack) {
    const SavedValue saved(run, stack);
    stack.push(saved.entry != nullptr);
    pushDecodedJson(stack, saved.entry && saved.entry->saved ? saved.entry->saved->text : "null");
    return 2;
}

// JSON has no word for the other numbers.
double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

// Objects without a state in the list lose the one they had.
void setLastRunStates(const std::string& scene, const std::vector<LuaValue>& states) {
    std::map<Id, LastRunState> byId;
    for (const LuaValue& state : states) {
        byId[state.field<Id>("id")] = {finiteOr(state.field<double>("size"), 1),
                                       finiteOr(state.field<double>("rotation"), 0),
                                       state.field<std::optional<std::string>>("path")};
    }
    const auto before = funsP::readObjects(scene);
    auto objects = before;
    for (ObjectEntry& object : objects) {
        if (object.isHeader()) continue;
        object.lastRun = byId.contains(object.id) ? std::optional(byId[object.id]) : std::nullopt;
    }
    // This list is the user's work, not the game's, so it waits for the disk as the editor's writes do.
    if (objects != before) funsP::writeObjects(scene, objects);
}

}  // namespace

void bindGame(GameRun& run) {
    run.lua()
        .library("game")
        .function("saveValue", [&run](LuaStack stack) { return saveValue(run, stack); })
        .function("savedValue", [&run](LuaStack stack) { return savedValue(run, stack); })
        .function("setLastRunStates",
                  [&run](const std::string& scene, const std::vector<LuaValue>& states) {
                      setLastRunStates(ownFolder(run, scene), states);
                  })
        .function("setShownScene",
                  [&run](const std::optional<std::string>& scene) {
                      run.shownScenePath = scene ? ownFolder(run, *scene) : "";
                  })
        // On the next frame, so that the rest of this one still runs.
        .function("leave",
                  [&run] { timers().after(run.root(), 0, [&run] { run.end({GameOutcome::Kind::leftByBlock}); }); });
}

void describeProject(GameRun& run, const ProjectContext& project) {
    run.lua()
        .library("game")
        .value("width", project.options.displayWidth)
        .value("height", project.options.displayHeight)
        .value("isHorizontal", project.options.isHorizontal)
        .value("aspectRatio", project.options.aspectRatio)
        .value("xScale", project.displayScale.x)
        .value("yScale", project.displayScale.y)
        .value("contentWidth", contentWidth)
        .value("contentHeight", contentHeight);
}

}  // namespace brimlake
