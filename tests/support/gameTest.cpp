/*
 * Plays a project inside the test's engine and reads the running game back through Lua. `play`
 * leaves the game before it and starts the project again, and `leave` ends it. The Lua readers all
 * go through `evaluate`, which throws unless a game is running.
 */
#include "support/gameTest.h"

#include "brimlake/gameAndBlocks/game.h"
#include "brimlake/gameAndBlocks/gameRun.h"

namespace brimlake {
namespace {

template <typename T>
T evaluate(const std::string& expression) {
    if (!GameRun::current()) throw std::runtime_error("no game is running");
    LuaState& lua = GameRun::current()->lua();
    const auto result = std::make_shared<T>();
    // The script hands its value back through this global function. It stays registered after the
    // call, so it shares ownership of the result instead of pointing into this stack frame.
    lua.library("_G").function("answerTest", [result](T value) { *result = std::move(value); });
    const std::string source = R"(
        local scene = require("script.scenes").Scenes.select
        local objects = scene and scene.objects or {}
        local hero = objects.object_2
        answerTest()" + expression +
                               ")";
    if (const auto error = lua.run(source, "test")) throw std::runtime_error(expression + ": " + *error);
    return std::move(*result);
}

}  // namespace

GameTest::GameTest() : hero(project.object("Hero")) {
    hero.image("hero");
    for (Id id = 1; id <= 4; ++id) project.variable(id, "variable " + std::to_string(id));
    project.array(1, "array");
}

// Ends the game while the engine, which belongs to the base class, and `reopened`, which the
// game's callback counts up, still exist.
GameTest::~GameTest() {
    leave();
}

Driver& GameTest::play() {
    leave();
    app.idProject = project.folder;
    engine().dispatch([this] { scene_run_game([this] { ++reopened; }); });
    return *this;
}

Driver& GameTest::play(const Script& heroScript) {
    hero.script(heroScript);
    return play();
}

Driver& GameTest::run(Script blocks) {
    blocks.insert(blocks.begin(), block("start"));
    play(blocks).frames(1);
    return *this;
}

void GameTest::leave() {
    if (!isPlaying()) return;
    // Drawing the scene's picture would take longer than most tests do.
    GameRun::current()->shownScenePath.clear();
    GameRun::current()->end({GameOutcome::Kind::leftByBack});
    frames(1);
}

bool GameTest::isPlaying() {
    return GameRun::current() != nullptr;
}

std::string GameTest::lua(const std::string& expression) {
    // The inner brackets cut an expression with several results down to one, and turn one with
    // none into nil.
    return evaluate<std::string>("tostring((" + expression + "))");
}

double GameTest::number(const std::string& expression) {
    return evaluate<double>(expression);
}

Ref<DisplayObject> GameTest::displayObject(const std::string& expression) {
    return evaluate<Ref<DisplayObject>>(expression);
}

Point GameTest::gamePoint(double x, double y) {
    // Game y points up and display y points down, so the game point (10, 50) is (10, -50) inside
    // the main group.
    return displayObject("scene.mainGroup")->localToStage({x, -y});
}

BlockRecord setVariable(Id id, Formula value) {
    return block("setVariable", {pick("globalVariable", id), std::move(value)});
}

BlockRecord addTo(Id id, Formula amount) {
    return block("editVariable", {pick("globalVariable", id), std::move(amount)});
}

}  // namespace brimlake
