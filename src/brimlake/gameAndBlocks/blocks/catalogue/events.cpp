// The events that start a script, and the messages that scripts send each other.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"
#include "words/palette.h"

namespace brimlake::catalogue {

// All of these are made with `event`, which sets the kind that tells them from the blocks of
// `messageBlocks`, although both groups have the category "event".
BlockGroup eventBlocks() {
    // `whenTheTruth` is the one entry with two words in its sentence, hence the braces; a single
    // word converts by itself. The two collision events are blue instead of the group's brown.
    // `function` takes the same `message` slot as the broadcasts below.
    Entries entries{
        event("start", Word::blockStart),
        event("touchObject", Word::blockTouchObject),
        event("movedObject", Word::blockMovedObject),
        event("onTouchObject", Word::blockOnTouchObject),
        event("touchScreen", Word::blockTouchScreen),
        event("movedScreen", Word::blockMovedScreen),
        event("onTouchScreen", Word::blockOnTouchScreen),
        event("keypressed", Word::blockKeypressed, {variable}),
        event("endKeypressed", Word::blockEndKeypressed, {variable}),
        event("touchBack", Word::blockTouchBack),
        event("whenTheTruth", {Word::blockWhenTheTruth, Word::blockBecomesTrue}, {condition()}),
        event("collision", Word::blockCollision, {object}).coloured("blue"),
        event("endedCollision", Word::blockEndedCollision, {object}).coloured("blue"),
        event("changeBackground", Word::blockChangeBackground, {background}),
        event("startClone", Word::blockStartClone),
        event("function", Word::blockFunction, {message}),
    };
    return {"event", "brown", std::move(entries)};
}

// A group has one colour, so joining these orange blocks to the brown events would need `coloured`
// on each of them.
BlockGroup messageBlocks() {
    // Where a receiver is named, it comes before the message: an object, or for
    // `broadcastFun>nameClone` a text. That text has the same sample word as `addNameClone`, so
    // the two fit together straight from the palette.
    Entries entries{
        block("broadcastFunction", Word::blockBroadcastFunction, {message}),
        block("broadcastFunctionAndWait", Word::blockBroadcastFunctionAndWait, {message}),
        block("broadcastFun>allObjects", Word::blockBroadcastFunAllObjects, {message}),
        block("broadcastFun>allClones", Word::blockBroadcastFunAllClones, {message}),
        block("broadcastFun>objectAndClones", Word::blockBroadcastFunObjectAndClones, {object, message}),
        block("broadcastFun>object", Word::blockBroadcastFunObject, {object, message}),
        block("broadcastFun>clones", Word::blockBroadcastFunClones, {object, message}),
        block("broadcastFun>nameClone", Word::blockBroadcastFunNameClone, {text(Word::sampleClone), message}),
    };
    return {"event", "orange", std::move(entries)};
}

}  // namespace brimlake::catalogue
