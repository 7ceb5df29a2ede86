// Moving and turning an object, and its physics body.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"

namespace brimlake::catalogue {

// Supplies two groups of palette entries, one for placing and turning an object and one for its
// physics body. Both groups carry the key "physic", so categoriesBlocks() appends their records to
// a single list, in the order in which allGroups() yields the groups. Within a group the order of
// the entries here is the order in the palette.
BlockGroup motionBlocks() {
    // The string given to option() is the stored value and not the label: "random" matches a goTo
    // row in fixedChoices.cpp, where its words are found.
    Entries entries{
        block("setPosition", Word::blockSetPosition, {number(100), number(200)}),
        block("setPositionX", Word::blockSetPositionX, {number(100)}),
        block("setPositionY", Word::blockSetPositionY, {number(200)}),
        block("editPositionX", Word::blockEditPositionX, {number(10)}),
        block("editPositionY", Word::blockEditPositionY, {number(10)}),
        block("goTo", Word::blockGoTo, {option(PartKind::goTo, "random")}),
        block("goSteps", Word::blockGoSteps, {number(10)}),
        block("transitionPosition2", Word::blockTransitionPosition2, {number(1), number(100), number(200)}),
        block("transitionPosition", Word::blockTransitionPosition, {number(1), number(100), number(200)}),
        block("editRotateLeft", Word::blockEditRotateLeft, {number(15)}),
        block("editRotateRight", Word::blockEditRotateRight, {number(15)}),
        block("setRotate", Word::blockSetRotate, {number(90)}),
        block("setRotateToObject", Word::blockSetRotateToObject, {object}),
        block("setLayer", Word::blockSetLayer, {number(1)}),
        block("toFrontLayer", Word::blockToFrontLayer),
        block("toBackLayer", Word::blockToBackLayer),
    };
    return {"physic", "blue", std::move(entries)};
}

// Uses the same category key as motionBlocks(), which joins the two groups in the picker although
// they are built apart.
BlockGroup physicsBlocks() {
    // "dynamic", "false" and "off" have to be values from the options table in fixedChoices.cpp. A
    // body type missing there would be shown as its raw string. The sample shape, read as x and y
    // pairs, has the corners (-50,-50), (50,-50), (50,50) and (-50,50), a square of 100 by 100
    // around the centre.
    Entries entries{
        block("addBody", Word::blockAddBody, {option(PartKind::typeBody, "dynamic")}),
        block("setTypeRotate", Word::blockSetTypeRotate, {option(PartKind::typeRotate, "false")}),
        block("isSensor", Word::blockIsSensor, {onOrOff("off")}),
        block("speedStepsToSecoond", Word::blockSpeedStepsToSecoond, {number(100), number(200)}),
        block("jump", Word::blockJump, {number(100), number(400)}),
        block("jumpX", Word::blockJumpX, {number(200)}),
        block("jumpY", Word::blockJumpY, {number(400)}),
        block("jumpYIf", Word::blockJumpYIf, {number(400)}),
        block("rotateLeftForever", Word::blockRotateLeftForever, {number(50)}),
        block("rotateRightForever", Word::blockRotateRightForever, {number(50)}),
        block("setGravityAllObjects", Word::blockSetGravityAllObjects, {number(0), number(-20)}),
        block("setGravityScale", Word::blockSetGravityScale, {number(2)}),
        block("setWeight", Word::blockSetWeight, {number(10)}),
        block("setElasticity", Word::blockSetElasticity, {number(80)}),
        block("setFriction", Word::blockSetFriction, {number(20)}),
        block("setQuareHitbox", Word::blockSetQuareHitbox),
        block("setQuareWHHitbox", Word::blockSetQuareWHHitbox, {number(100), number(200)}),
        block("setCircleHitbox", Word::blockSetCircleHitbox, {number(100)}),
        block("setShapeHitbox", Word::blockSetShapeHitbox, {shape("[-50,-50,50,-50,50,50,-50,50]")}),
        block("setTextelCoarseness", Word::blockSetTextelCoarseness, {number(2)}),
        block("showHitboxes", Word::blockShowHitboxes),
        block("hideHitboxes", Word::blockHideHitboxes),
    };
    return {"physic", "blue", std::move(entries)};
}

}  // namespace brimlake::catalogue
