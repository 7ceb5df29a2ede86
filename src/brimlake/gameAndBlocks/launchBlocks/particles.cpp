// Named particle emitters, which an object shares with its clones.
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {
namespace {

// A pair is a value and its variance.
constexpr const char* radialEmitter =
    "blocks.particles.create(object, $1, $image2, {"
    "isRadial = true, maxParticles = $3, absolutePosition = $4, angle = {$5, $6}, "
    "maxRadius = {$7, $8}, minRadius = {$9, $10}, rotationPerSecond = {$11, $12}, "
    "lifespan = {$13, $14}, startSize = {$15, $16}, finishSize = {$17, $18}, "
    "startRotation = {$19, $20}, endRotation = {$21, $22}, startColor = {$23, $24}, finishColor = {$25, $26}, "
    "blendSource = $text27, blendDestination = $text28})";

// The numbers follow the order of this block's parameters: $1 to $6 match the radial template, and
// from $7 on they part, so a number can't be carried over from one to the other. Gravity is not a
// value with its variance but an x and a y, and the y is negated: (0, 50) becomes {0, -50},
// upwards on the display.
constexpr const char* gravityEmitter =
    "blocks.particles.create(object, $1, $image2, {"
    "maxParticles = $3, absolutePosition = $4, angle = {$5, $6}, speed = {$7, $8}, "
    "sourceVariance = {$9, $10}, gravity = {$11, -$12}, "
    "radialAcceleration = {$13, $14}, tangentialAcceleration = {$15, $16}, "
    "lifespan = {$17, $18}, startSize = {$19, $20}, finishSize = {$21, $22}, "
    "startRotation = {$23, $24}, endRotation = {$25, $26}, startColor = {$27, $28}, finishColor = {$29, $30}, "
    "blendSource = $text31, blendDestination = $text32})";

}  // namespace

BlockHandlers particleBlocks() {
    // Linear is the gravity template, the one without isRadial. Once created, an emitter is found
    // in object.objectsParticles under the name in $1. Moving it by 20 along y translates it by
    // -20.
    return {
        {"createRadialParticle", guarded(radialEmitter)},
        {"createLinearParticle", guarded(gravityEmitter)},
        {"setPositionParticle",
         guarded("local emitter = object.objectsParticles[$1] emitter.x, emitter.y = placed($2), -placed($3)")},
        {"editPositionXParticle", guarded("object.objectsParticles[$1]:translate(placed($2), 0)")},
        {"editPositionYParticle", guarded("object.objectsParticles[$1]:translate(0, -placed($2))")},
        {"deleteParticle", guarded("blocks.particles.delete(object, $1)")},
        {"deleteAllParticles", guarded("blocks.particles.deleteAll(object)")},
    };
}

}  // namespace brimlake
