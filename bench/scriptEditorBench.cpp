// The object editor with a long script.

#include "bench.h"
#include "brimlake/settings/settings.h"
#include "brimlake/ui/screens.h"
#include "brimlake/uiModules/screen.h"
#include "support/projectBuilder.h"
#include "support/window/realWindow.h"

namespace brimlake {
namespace {

// Measures how fast the script editor opens, scrolls and drags a block when a script has 1,000
// blocks. LongScript builds the project once, and its open method replaces whatever screen is
// showing with the editor, so it can be called again and again. The benchmarks then time that call
// or feed input while the window counts frames.
constexpr int blockCount = 1000;

class LongScript {
public:
    LongScript() {
        project_.variable(1, "score");
        Script script;
        // Each turn adds ten blocks, so 100 turns give exactly 1,000. A batch whose size does not
        // divide blockCount would overshoot: twelve blocks would end at 1,008.
        for (int i = 0; std::ssize(script) < blockCount; ++i) {
            script.insert(script.end(),
                          {block("touchObject"), block("wait", {num(i)}), block("repeat", {num(i)}),
                           block("if", {globalVariable(1) + fn("<") + num(i)}), block("setPosition", {num(i), num(-i)}),
                           block("else"), block("setVariable", {pick("globalVariable", 1), num(i)}), block("endIf"),
                           block("endRepeat"), block("nextImage")});
        }
        object_.script(script);
    }

    void open() const {
        if (const ScreenGroups* current = app.currentScreen()) Screen{*current}.remove();
        app.idScene = project_.firstScene.folder;
        scene_scripts("Long", object_.folder, {app.idScene + "/objects", app.nmProject, project_.firstScene.entry});
    }

private:
    ProjectBuilder project_;
    // Made from project_, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    ObjectBuilder object_ = project_.object("Long");
};

}  // namespace

BENCHMARK(scriptOpening) {
    RealWindow window;
    const LongScript script;
    window.drawFrame();
    const auto openAndDraw = [&] {
        script.open();
        window.drawFrame();
    };
    report("a script of 1,000 blocks opens", medianMs(7, openAndDraw), atMost(300, "ms"));
}

BENCHMARK(scriptScrolling) {
    RealWindow window;
    const LongScript script;
    script.open();
    timers().every(nullptr, frameMs, [] { input().wheel({CENTER_X, CENTER_Y}, -60); });
    report("a script of 1,000 blocks scrolls", window.framesPerSecond(), fullFrameRate());
}

// Held at the bottom edge, the block travels down the script at the greatest speed there is.
BENCHMARK(scriptDragging) {
    constexpr Point secondBlock{90, 470};
    RealWindow window;
    const LongScript script;
    script.open();
    input().touch(TouchPhase::began, 1, secondBlock);
    window.run(300);
    // One move is enough, and no end of the touch is sent, so the block stays held while the
    // frames are counted.
    input().touch(TouchPhase::moved, 1, {secondBlock.x, contentHeight});
    report("a block is dragged through 1,000", window.framesPerSecond(), fullFrameRate());
}

}  // namespace brimlake
