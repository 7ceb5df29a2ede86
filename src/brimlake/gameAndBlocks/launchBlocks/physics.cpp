// Placing, moving and turning an object, and its physics body. Blocks count y upwards and the display downwards.
#include <fmt/format.h>

#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {
namespace {

// The selector picks the template while the script is being written, so the running Lua holds only
// the branch it needs. Any value other than `touch` and `random` is taken to name an object.
Code goTo(const BlockContext& context) {
    const Value& place = context.selector(1).value;
    if (place.is("touch"))
        return guarded("target.x, target.y = placed(globalConstants.touchX), -placed(globalConstants.touchY)")(context);
    if (place.is("random")) return guarded("blocks.motion.goToRandomPlace(target)")(context);
    // The other object's y is copied without a minus, since it is a display coordinate already.
    // When the other has no x, the target stays where it is.
    return guarded("local other = $object1 if other.x then target.x, target.y = placed(other.x), placed(other.y) end")(
        context);
}

// A type other than these three gives empty code, so the block does nothing.
Code addBody(const BlockContext& context) {
    const Value& type = context.selector(1).value;
    if (type.is("noPhysic")) return guarded("blocks.physics.removeBody(target)")(context);
    // Both types share the template, and $text1 hands the chosen one on to `addBody`.
    if (type.is("dynamic") || type.is("static")) return guarded("blocks.physics.addBody(target, $text1)")(context);
    return {};
}

Code setTypeRotate(const BlockContext& context) {
    const Value& mayTurn = context.selector(1).value;
    if (!mayTurn.is("true") && !mayTurn.is("false")) return {};
    // The block says whether the body may turn and `setKeepsAngle` asks the opposite, so the value
    // is inverted: `false` is written into the Lua as `true`. fmt prints a bool as the very word
    // that Lua uses.
    return guarded(fmt::format("blocks.physics.setKeepsAngle(target, {})", mayTurn.is("false")))(context);
}

BlockHandlers motionBlocks() {
    // Both coordinates are worked out before either is assigned, so an error in one leaves the
    // object where it was. Edits along y subtract: 20 takes a display y of -100 to -120. Angle 0
    // points up: ten steps at rotation 0 add sin(0) * 10 = 0 to x and take cos(0) * 10 = 10 from
    // y. `setRotateToObject` agrees with that, as an object straight above gives atan2(0, a
    // positive number) = 0. Glide times come in seconds, so 1.5 becomes 1500 ms.
    return {
        {"setPosition", guarded("local x, y = placed($1), -placed($2) target.x, target.y = x, y")},
        {"setPositionX", guarded("target.x = placed($1)")},
        {"setPositionY", guarded("target.y = -placed($1)")},
        {"editPositionX", guarded("target.x = placed(target.x + $1)")},
        {"editPositionY", guarded("target.y = placed(target.y - $1)")},
        {"goTo", goTo},
        {"goSteps", guarded("local steps, angle = $1, target.rotation "
                            "local x, y = placed(target.x + brimlakeFuns.sin(angle) * steps), "
                            "placed(target.y - brimlakeFuns.cos(angle) * steps) target.x, target.y = x, y")},
        {"transitionPosition", guarded("tweens.start(target, {ms = $1 * 1000, x = placed($2), y = -placed($3)})")},
        // The time is worked out once, so that a random one is the same for the glide and for the wait. A time that is
        // no number ends the thread; a place that is none ends only the glide.
        {"transitionPosition2",
         plain("blocks.motion.glide(target, $1 * 1000, function() return placed($2), -placed($3) end)")},

        {"editRotateLeft", guarded("target.rotation = placed(target.rotation - $1)")},
        {"editRotateRight", guarded("target.rotation = placed(target.rotation + $1)")},
        {"setRotate", guarded("target.rotation = placed($1)")},
        {"setRotateToObject",
         guarded("local other = $object1 "
                 "target.rotation = placed(brimlakeFuns.atan2(other.x - target.x, target.y - other.y))")},

        // The stamps, the mini scenes and the background come before layer 1.
        {"setLayer", guarded("target.group:insert(target, $1 + 3)")},
        {"toFrontLayer", plain("target:toFront()")},
        {"toBackLayer", plain("target:toBack()")},
        {"vibration", guarded("blocks.motion.vibrate(scene, $1)")},
    };
}

BlockHandlers bodyBlocks() {
    // Two block types set the whole velocity, and share this handler.
    const BlockHandler setVelocity = guarded("target:setVelocity($1, -$2)");
    // `jumpX` and `jumpY` read the present velocity first, so that the other axis keeps its speed.
    // `jumpYIf` acts only while the vertical speed is exactly 0; a rising or falling body ignores
    // it. Elasticity and friction are percentages, so 50 is stored as 0.5, while density is taken
    // as given.
    return {
        {"addBody", addBody},
        {"setTypeRotate", setTypeRotate},
        {"speedStepsToSecoond", setVelocity},
        {"jump", setVelocity},
        {"jumpX", guarded("local _, y = target:linearVelocity() target:setVelocity($1, y)")},
        {"jumpY", guarded("local x = target:linearVelocity() target:setVelocity(x, -$1)")},
        {"jumpYIf", guarded("local x, y = target:linearVelocity() if y == 0 then target:setVelocity(x, -$1) end")},
        {"rotateLeftForever", guarded("target:twist(-$1 * 100)")},
        {"rotateRightForever", guarded("target:twist($1 * 100)")},
        {"setGravityAllObjects", guarded("plugins.physics.setGravity($1, -$2)")},
        {"setGravityScale", guarded("target.gravityScale = tonumber($1)")},
        // Saved games rely on this: "on" is the body that collides.
        {"isSensor", guarded("target.isSensor = $text1 ~= 'on'")},

        {"setWeight", guarded("blocks.physics.setMaterial(target, 'density', $1 + 0)")},
        {"setElasticity", guarded("blocks.physics.setMaterial(target, 'bounce', $1 / 100)")},
        {"setFriction", guarded("blocks.physics.setMaterial(target, 'friction', $1 / 100)")},
        {"setTextelCoarseness", guarded("blocks.physics.retrace(target, $1)")},
        {"setQuareHitbox", guarded("blocks.physics.setHitbox(target, {})")},
        {"setQuareWHHitbox", guarded("blocks.physics.setRectangle(target, $1, $2)")},
        {"setCircleHitbox", guarded("blocks.physics.setHitbox(target, {radius = $1 + 0})")},
        {"setShapeHitbox", guarded("blocks.physics.setPolygon(target, $text1)")},

        {"showHitboxes", plain("blocks.physics.showHitboxes(true)")},
        {"hideHitboxes", plain("blocks.physics.showHitboxes(false)")},
    };
}

}  // namespace

BlockHandlers physicsBlocks() {
    BlockHandlers handlers = motionBlocks();
    // `merge` moves over only the types that are not there yet, so a type listed in both tables
    // would keep its motion template.
    handlers.merge(bodyBlocks());
    return handlers;
}

}  // namespace brimlake
