/*
 * Hands the screen centre, the build flag and the app's state to Lua as values. They are read
 * once, while bindApplication runs, so app.idProject and the rest must be set before it.
 */
#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/settings/settings.h"
#include "platform/engine.h"

namespace brimlake {

// Copies: whatever a game does to them, the editor keeps its own.
void bindApplication(GameRun& run) {
    LuaState& lua = run.lua();
    lua.library("_G").value("CENTER_X", CENTER_X).value("CENTER_Y", CENTER_Y).value("IsBuild", IsBuild);
    lua.library("app")
        .value("scene", app.scene)
        .value("idProject", app.idProject)
        .value("nmProject", app.nmProject)
        .value("words", app.words.all())
        .value("fontSize0", app.fontSize0)
        .value("fontSize1", app.fontSize1)
        .value("fontSize2", app.fontSize2)
        .value("fontSizeBlock", app.fontSizeBlock)
        .value("roundedRect", app.roundedRect);
    lua.library("plugins.orientation").function("lock", [](std::string_view name) {
        // Any name other than "landscape", a misspelt one included, locks the screen to portrait.
        stage()->lockOrientation(name == "landscape" ? Orientation::landscape : Orientation::portrait);
    });
}

}  // namespace brimlake
