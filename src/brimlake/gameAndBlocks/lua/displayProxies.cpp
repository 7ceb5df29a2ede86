/*
 * Gives each display object that reaches Lua one table, and keeps the placement in its fields in
 * step with the engine's. `push` makes the table and files it twice: in `tables_` under its slot
 * number, and in the shared map under its address, by which `find` gets back to the object.
 * `flush` and `publish` reach the tables by slot number. `open` must come first, as it builds the
 * Lua functions and the list that the others use.
 */
#include "brimlake/gameAndBlocks/lua/displayProxies.h"

#include <lua.hpp>
#include <utility>

#include "brimlake/gameAndBlocks/lua/luaState.h"
#include "brimlake/gameAndBlocks/lua/placementMirror.h"
#include "brimlake/gameAndBlocks/lua/sandbox.h"
#include "platform/core/files.h"

namespace brimlake {
namespace {

// A game object has about this many fields besides its placement.
constexpr int expectedFields = 32;

// The metamethods pass the property, which is known to apply to the object's class.
int readProperty(lua_State* thread) {
    const auto* property = static_cast<const DisplayMember*>(lua_touserdata(thread, 2));
    LuaState& state = LuaState::of(LuaStack(thread));
    return state.serve(thread, [&](LuaStack stack) {
        DisplayObject* object = state.proxies().find(stack, 1);
        // Returning no values reads as nil in Lua. This is what a table gives once its object has
        // been removed.
        if (!object || !property) return 0;
        // A group or a text measures what it holds, and that may have moved.
        if (!object->hasOwnSize() && (property->name == "width" || property->name == "height")) {
            // `find` has handed over only this object's own fields; those of the objects within it
            // may still wait in their tables, so everything is flushed before measuring.
            state.proxies().flush(stack);
        }
        property->get(*object, stack);
        return 1;
    });
}

int writeProperty(lua_State* thread) {
    const auto* property = static_cast<const DisplayMember*>(lua_touserdata(thread, 2));
    LuaState& state = LuaState::of(LuaStack(thread));
    return state.serve(thread, [&](LuaStack stack) {
        DisplayObject* object = state.proxies().find(stack, 1);
        // A property without a setter is read-only: the write is dropped without an error.
        if (object && property && property->set) property->set(*object, stack);
        return 0;
    });
}

}  // namespace

DisplayProxies::DisplayProxies() : shared_(std::make_shared<PlacementSlots>()) {}

DisplayProxies::~DisplayProxies() = default;

void DisplayProxies::open(LuaStack stack) {
    lua_State* thread = stack.raw();
    lua_pushcfunction(thread, luaopen_ffi);
    lua_call(thread, 0, 1);
    // Both chunks below get the ffi library as an argument, copied from this place on the stack.
    const int ffi = lua_gettop(thread);

    const auto source = findResource("lua/brimlake/gameAndBlocks/lua/displayProxies.lua");
    if (!compileText(stack, source.value(), "=proxies")) lua_error(thread);
    lua_pushvalue(thread, ffi);
    stack.push(placementSlotDeclaration());
    lua_pushcfunction(thread, readProperty);
    lua_pushcfunction(thread, writeProperty);
    lua_call(thread, 4, 2);
    // The chunk returns the metatable maker first and the list of tables second, so the list is on
    // top.
    tables_ = LuaValue(stack, -1);
    makeMetatable_ = LuaValue(stack, -2);
    lua_pop(thread, 2);

    if (!compileText(stack, placementFlushSource(), "=flush")) lua_error(thread);
    lua_pushvalue(thread, ffi);
    tables_.pushOnto(stack);
    lua_call(thread, 2, 1);
    flushAll_ = LuaValue(stack, -1);
    // Takes off the flush function and the ffi library, so the stack is as it was on entry.
    lua_pop(thread, 2);
}

void DisplayProxies::push(LuaStack stack, const Ref<DisplayObject>& object) {
    if (!object || object->isRemoved()) return stack.pushNil();
    lua_State* thread = stack.raw();
    tables_.pushOnto(stack);
    // An object watched by these slots has its table already, and its tag is the number of that
    // table in the list.
    if (object->placementWatch() == shared_.get()) {
        lua_rawgeti(thread, -1, static_cast<int>(object->placementTag()));
        lua_remove(thread, -2);
        return;
    }

    lua_createtable(thread, 0, expectedFields);
    pushMetatable(stack, *object);
    lua_setmetatable(thread, -2);
    const void* table = lua_topointer(thread, -1);
    const std::uint32_t number = shared_->take(*object);
    // `lua_rawseti` takes its value off the stack, so a copy is stored. Removing the list from
    // below then leaves just the new table for the caller.
    lua_pushvalue(thread, -1);
    lua_rawseti(thread, -3, static_cast<int>(number));
    lua_remove(thread, -2);
    shared_->objects.emplace(table, object);
    PlacementMirror(*shared_, stack).fill(number);
    // When the proxies have gone first, the lock gives null and nothing is left to undo. Otherwise
    // the address leaves the map, and `find` no longer knows the table.
    object->onRemoved([weakShared = std::weak_ptr(shared_), table, address = object.get()] {
        const auto shared = weakShared.lock();
        if (!shared) return;
        shared->objects.erase(table);
        shared->retire(*address);
    });
}

DisplayObject* DisplayProxies::find(LuaStack stack, int index) {
    // `lua_topointer` gives null for a number or a nil, and null is never a key here, so such
    // values end as not found.
    const auto pair = shared_->objects.find(lua_topointer(stack.raw(), index));
    if (pair == shared_->objects.end()) return nullptr;
    DisplayObject* object = pair->second.get();
    // The mirror works on the table at the top of the stack, so a copy is put there for it.
    lua_pushvalue(stack.raw(), index);
    PlacementMirror(*shared_, stack).take(object->placementTag());
    lua_pop(stack.raw(), 1);
    return object;
}

bool DisplayProxies::hasNews() const {
    return !shared_->news.empty();
}

void DisplayProxies::publish(LuaStack stack) {
    lua_State* thread = stack.raw();
    luaL_checkstack(thread, 8, "publishing");
    tables_.pushOnto(stack);
    while (!shared_->news.empty()) {
        // The queue is swapped for an empty one before the walk, so a number queued meanwhile
        // can't disturb it; the outer loop picks that up in the next round.
        for (const std::uint32_t number : std::exchange(shared_->news, {})) {
            lua_rawgeti(thread, -1, static_cast<int>(number));
            if (lua_istable(thread, -1)) PlacementMirror(*shared_, stack).publish(number);
            lua_pop(thread, 1);
            // A number without an object has been retired. Its table got its last values just
            // above, and now leaves the list, so Lua may collect it once no script holds it.
            if (!shared_->slotObjects[number]) {
                lua_pushnil(thread);
                lua_rawseti(thread, -2, static_cast<int>(number));
            }
        }
    }
    lua_pop(thread, 1);
}

void DisplayProxies::flush(LuaStack stack) {
    lua_State* thread = stack.raw();
    flushAll_.pushOnto(stack);
    // The address of the slots is handed over anew on each call, since the storage may move as it
    // grows.
    lua_pushlightuserdata(thread, shared_->slots.data());
    lua_pushnumber(thread, static_cast<double>(shared_->slots.size()));
    lua_call(thread, 2, 2);
    const bool anyChanged = lua_toboolean(thread, -2);
    const bool anyMarked = lua_toboolean(thread, -1);
    lua_pop(thread, 2);
    if (anyChanged) displayChanged = true;
    if (!anyMarked) return;

    tables_.pushOnto(stack);
    PlacementMirror mirror(*shared_, stack);
    for (std::uint32_t number = 1; number < shared_->slots.size(); ++number) {
        // Numbers start at 1. Reading the marks also resets them, so that the next flush reports
        // only new ones.
        const std::int32_t marks = std::exchange(shared_->slots[number].changes, 0);
        // A field that holds no number goes through the mirror's way for a single object. A
        // clamped one is queued instead, so that `publish` writes the engine's value back into the
        // field. With both marks set, the first branch alone runs.
        if (marks & notANumber) {
            lua_rawgeti(thread, -1, static_cast<int>(number));
            mirror.take(number);
            lua_pop(thread, 1);
        } else if (marks & clamped) {
            shared_->queue(number);
        }
    }
    lua_pop(thread, 1);
}

void DisplayProxies::pushMetatable(LuaStack stack, const DisplayObject& object) {
    // One metatable serves all objects of a class. The entry is empty at first and is filled at
    // the end of this method.
    LuaValue& metatable = metatables_[typeid(object)];
    if (metatable) return metatable.pushOnto(stack);

    lua_State* thread = stack.raw();
    makeMetatable_.pushOnto(stack);
    lua_newtable(thread);  // methods
    lua_newtable(thread);  // properties
    for (DisplayMember& member : members_) {
        if (!member.appliesTo(&object)) continue;
        if (member.method) {
            LuaState::of(stack).pushFunction(stack, member.method);
            lua_setfield(thread, -3, member.name.c_str());
        } else {
            // The metatable holds the bare address of the member, which `readProperty` and
            // `writeProperty` get back. It stays good because a deque does not move its elements
            // when one is added at the end. A member added after a class has its metatable would
            // not show up in it.
            lua_pushlightuserdata(thread, &member);
            lua_setfield(thread, -2, member.name.c_str());
        }
    }
    lua_call(thread, 2, 1);
    // The metatable is kept for the next object of the class and also stays on the stack for the
    // caller.
    metatable = LuaValue(stack, -1);
}

}  // namespace brimlake
