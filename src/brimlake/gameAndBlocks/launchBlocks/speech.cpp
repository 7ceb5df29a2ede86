/*
 * Maps the speech blocks to guarded calls, where saying and thinking share one bubble function and
 * differ in its style argument.
 */
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {

BlockHandlers speechBlocks() {
    return {
        {"sayTime", guarded("blocks.bubbles.show(target, 'say', $1, $2)")},
        {"thinkTime", guarded("blocks.bubbles.show(target, 'think', $1, $2)")},
        {"ask", guarded("blocks.question.ask(target, $1, $store2, $fun3)")},
    };
}

}  // namespace brimlake
