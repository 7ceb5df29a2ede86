/*
 * Lets Lua listen to touches on one object, and to touches, keys and the mouse across the whole
 * game. Whole-game subscriptions go to run.hold, so the run keeps them; a listener on an object is
 * kept by that object. Touch phases reach Lua as names, keys as a flag that is true for down.
 */
#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "platform/engine.h"

namespace brimlake {
namespace {

const char* phaseName(TouchPhase phase) {
    // Indexed by the enum's value, so the names must follow the order of TouchPhase, and a phase
    // added there needs a name here.
    constexpr const char* names[] = {"began", "moved", "ended", "cancelled"};
    return names[static_cast<int>(phase)];
}

}  // namespace

void bindInput(GameRun& run) {
    run.lua()
        .displayClass<DisplayObject>()
        .method("takeFocus", [](const Ref<DisplayObject>& object, int touchId) { input().setFocus(touchId, object); })
        .method("onTouch", [](DisplayObject& object, const LuaValue& listener) {
            // Captures a plain reference, because the object holds this listener: an owning one
            // would form a cycle and keep the object alive. Lua gets an owning reference at each
            // call.
            object.onTouch([&object, listener](const TouchEvent& event) {
                return listener(object.shared_from_this(), phaseName(event.phase), event.id, event.x, event.y);
            });
        });
    run.lua()
        .library("input")
        .function("onTouch",
                  [&run](const LuaValue& listener) {
                      run.hold(input().touches.listen([listener](const TouchEvent& event) {
                          return listener(phaseName(event.phase), event.id, event.x, event.y);
                      }));
                  })
        .function("onKey",
                  [&run](const LuaValue& listener) {
                      run.hold(input().keys.listen([listener](const KeyEvent& event) {
                          // The listener's own answer is ignored and true returned regardless,
                          // whereas the touch listeners pass Lua's answer on.
                          listener(event.name, event.phase == KeyPhase::down);
                          return true;
                      }));
                  })
        .function("onMouse", [&run](const LuaValue& listener) {
            run.hold(input().mouse.listen([listener](Point position) { listener(position.x, position.y); }));
        });
}

}  // namespace brimlake
