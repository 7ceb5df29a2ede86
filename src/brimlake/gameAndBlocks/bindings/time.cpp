/*
 * Lets scripts read the host's clock, repeat an action each frame and animate display objects.
 * Repeated actions are registered with the run's root, while tweens are built from a Lua table by
 * `tweenFrom` and handed to the shared `transitions()`.
 */
#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "platform/engine.h"
#include "platform/host.h"

namespace brimlake {
namespace {

// Fields that the table lacks stay empty optionals, so `{ms = 500, x = 10}` names a target for x
// alone. `ms` is not optional. Without `onComplete` the action stays empty; with one it is called
// without arguments.
Tween tweenFrom(const LuaValue& settings) {
    const auto field = [&](const char* name) { return settings.field<std::optional<double>>(name); };
    Action onComplete;
    if (const auto done = settings.field<LuaValue>("onComplete")) onComplete = [done] { done(); };
    return {.ms = settings.field<double>("ms"),
            .x = field("x"),
            .y = field("y"),
            .scale = field("scale"),
            .rotation = field("rotation"),
            .alpha = field("alpha"),
            .width = field("width"),
            .height = field("height"),
            .onComplete = std::move(onComplete)};
}

}  // namespace

void bindTime(GameRun& run) {
    run.lua()
        .library("timers")
        .function("now", [] { return host().now(); })
        .function("everyFrame",
                  [&run](const LuaValue& action) { timers().every(run.root(), 0, [action] { action(); }); });
    run.lua()
        .library("tweens")
        .function("start", [](const Ref<DisplayObject>& object,
                              const LuaValue& settings) { transitions().start(object, tweenFrom(settings)); })
        .function("pause", [](DisplayObject& root) { transitions().pause(root); })
        .function("resume", [](DisplayObject& root) { transitions().resume(root); });
}

}  // namespace brimlake
