// Waiting, conditions, loops, clones and scenes.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"
#include "words/palette.h"

namespace brimlake::catalogue {

// An entry does not record which closer ends which opener; here only the order and the types show
// it. `repeat` and `repeatIsTrue` share `endRepeat`, and `timer3` goes with `endTimer2`, so a
// closer's type cannot be worked out from its opener's.
BlockGroup controlBlocks() {
    // Sentences do not identify a block: `endCycleForever`, `endRepeat` and `endTimer2` all read
    // `blockEndLoop`, and "if (2)" reads the same as "if". Of those last two only "if (2)" is
    // offered. `endWhenTheTruth` is a plain block and needs its own `notOffered`, which `inner`
    // and `closer` apply by themselves.
    Entries entries{
        block("wait", Word::blockWait, {number(1)}),
        block("waitIfTrue2", Word::blockWaitIfTrue2, {condition()}),
        block("if (2)", Word::blockIf, {condition()}),
        block("ifElse (2)", Word::blockIfElse, {condition()}),
        opener("if", Word::blockIf, {condition()}).notOffered(),
        inner("else", Word::blockElse),
        closer("endIf", Word::blockEndIf),
        opener("cycleForever", Word::blockCycleForever),
        closer("endCycleForever", Word::blockEndLoop),
        opener("repeat", Word::blockRepeat, {number(10)}),
        opener("repeatIsTrue", Word::blockRepeatIsTrue, {condition()}),
        closer("endRepeat", Word::blockEndLoop),
        opener("for", Word::blockFor, {number(1), number(10), variable}),
        closer("endFor", Word::blockEndFor),
        opener("foreach", Word::blockForeach, {array, variable}),
        closer("endForeach", Word::blockEndForeach),
        opener("timer3", Word::blockTimer3, {number(5), number(1)}),
        closer("endTimer2", Word::blockEndLoop),
        opener("timer", Word::blockTimer, {number(5), number(1)}),
        closer("endTimer", Word::blockEndTimer),
        block("endWhenTheTruth", Word::blockEndWhenTheTruth).notOffered(),
        block("stopScript", Word::blockStopScript),
        block("clone", Word::blockClone, {object}),
        block("addNameClone", Word::blockAddNameClone, {text(Word::sampleClone)}),
        block("deleteClone", Word::blockDeleteClone),
        block("deleteAllClones", Word::blockDeleteAllClones, {object}),
        block("runScene", Word::blockRunScene, {scene}),
        block("continueScene", Word::blockContinueScene, {scene}),
        block("deleteScene", Word::blockDeleteScene, {scene}),
        block("exitGame", Word::blockExitGame),
        block("commentary", Word::blockCommentary, {text(Word::sampleNote)}),
    };
    // No entry here sets a colour of its own, so orange holds for the whole group.
    return {"control", "orange", std::move(entries)};
}

}  // namespace brimlake::catalogue
