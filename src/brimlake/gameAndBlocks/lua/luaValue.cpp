/*
 * Holds Lua values for C++ by keeping each in the interpreter's registry under the reference that
 * luaL_ref returns. Copies of a LuaValue share one Slot, and when the last copy goes, the Slot
 * queues the reference in releasedValues_. Uses go through the shared link first: a null there
 * means that no interpreter is left to ask.
 */
#include "brimlake/gameAndBlocks/lua/luaValue.h"

#include <lua.hpp>

#include "brimlake/gameAndBlocks/lua/luaState.h"
#include "brimlake/gameAndBlocks/lua/sandbox.h"

namespace brimlake {

struct LuaValue::Slot {
    Slot(std::shared_ptr<LuaState*> link, int reference) : link(std::move(link)), reference(reference) {}

    // A value may be dropped at any moment, when Lua cannot be called; the interpreter lets go of it later.
    ~Slot() {
        if (*link) (*link)->releasedValues_.push_back(reference);
    }

    std::shared_ptr<LuaState*> link;
    int reference;
};

LuaValue::LuaValue(LuaStack stack, int index) {
    if (stack.isNil(index)) return;
    lua_pushvalue(stack.raw(), index);
    // luaL_ref pops the copy pushed above, so the caller's stack keeps its height.
    slot_ = std::make_shared<Slot>(LuaState::of(stack).link_, luaL_ref(stack.raw(), LUA_REGISTRYINDEX));
}

void LuaValue::pushOnto(LuaStack stack) const {
    // A reference has meaning only in the registry that issued it, so a value of another
    // interpreter becomes nil.
    if (slot_ && *slot_->link == &LuaState::of(stack)) {
        lua_rawgeti(stack.raw(), LUA_REGISTRYINDEX, slot_->reference);
    } else {
        stack.pushNil();
    }
}

LuaStack LuaValue::pushed() const {
    if (!slot_ || !*slot_->link) throw std::runtime_error("a value was expected, and nil was given");
    const LuaStack stack = (*slot_->link)->current();
    pushOnto(stack);
    return stack;
}

bool LuaValue::call(const std::function<void(LuaStack)>& pushArguments) const {
    LuaState* state = slot_ ? *slot_->link : nullptr;
    if (!state || state->isStopped()) return false;
    bool answer = false;
    const auto error = state->protect([&](LuaStack stack) {
        pushOnto(stack);
        pushArguments(stack);
        // Everything above the function is an argument: with two of them size() is 3 and lua_call
        // gets 2.
        lua_call(stack.raw(), stack.size() - 1, 1);
        answer = stack.get<bool>(-1);
    });
    if (error && !state->isStopped()) printForDebugging(*error);
    return answer;
}

}  // namespace brimlake
