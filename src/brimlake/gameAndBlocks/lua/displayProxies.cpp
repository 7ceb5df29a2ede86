#include "brimlake/gameAndBlocks/lua/displayProxies.h"

#include <lua.hpp>
#include <utility>

#include "brimlake/gameAndBlocks/lua/luaState.h"
#include "brimlake/gameAndBlocks/lua/placementSlot.h"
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
        if (!object || !property) return 0;
        // A group or a text measures what it holds, and that may have moved.
        if (!object->hasOwnSize() && (property->name == "width" || property->name == "height")) {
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
        if (object && property && property->set) property->set(*object, stack);
        return 0;
    });
}

}  // namespace

// The slots, and what the engine has changed since Lua last heard.
struct DisplayProxies::Shared final : PlacementWatch {
    std::unordered_map<const void*, Ref<DisplayObject>> objects;
    // Slot 0 is never used, so that a tag of 0 is none.
    std::vector<PlacementSlot> slots{1};
    std::vector<DisplayObject*> slotObjects{nullptr};
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> news;
    // The object whose fields are being handed to the engine, which need not hear them again.
    const DisplayObject* applying = nullptr;

    ~Shared() {
        for (DisplayObject* object : slotObjects) {
            if (object) object->watchPlacement(nullptr);
        }
    }

    std::uint32_t take(DisplayObject& object) {
        std::uint32_t number = 0;
        if (freeSlots.empty()) {
            number = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
            slotObjects.push_back(nullptr);
        } else {
            number = freeSlots.back();
            freeSlots.pop_back();
        }
        slots[number] = placementOf(object);
        slotObjects[number] = &object;
        object.watchPlacement(this, number);
        return number;
    }

    void retire(DisplayObject& object) {
        const std::uint32_t number = object.placementTag();
        object.watchPlacement(nullptr);
        slotObjects[number] = nullptr;
        queue(number);
    }

    void queue(std::uint32_t number) {
        if (std::exchange(slots[number].isQueued, 1)) return;
        news.push_back(number);
    }

    void placementChanged(DisplayObject& object) override {
        if (&object != applying) queue(object.placementTag());
    }
};

// Reads and writes one proxy's fields. The table is on top of the stack.
class DisplayProxies::Mirror {
public:
    Mirror(Shared& shared, LuaStack stack) : shared_(shared), thread_(stack.raw()) {}

    // Writes every field of a new table.
    void fill(std::uint32_t number) {
        const PlacementSlot& slot = shared_.slots[number];
        for (const PlacementField& field : placementNumbers) {
            if (!appliesTo(field, slot)) continue;
            setField(field.name, [&] { lua_pushnumber(thread_, slot.*field.value); });
        }
        setField("isVisible", [&] { lua_pushboolean(thread_, slot.isVisible); });
    }

    // Brings the table up to the engine's values, or clears it for a removed object.
    void publish(std::uint32_t number) {
        PlacementSlot& slot = shared_.slots[number];
        slot.isQueued = 0;
        const DisplayObject* object = shared_.slotObjects[number];
        if (!object) return clear(number);
        const PlacementSlot now = placementOf(*object);
        for (const PlacementField& field : placementNumbers) {
            if (!appliesTo(field, slot)) continue;
            if (samePlacement(slot.*field.value, now.*field.value)) continue;
            slot.*field.value = now.*field.value;
            setField(field.name, [&] { lua_pushnumber(thread_, now.*field.value); });
        }
        if (slot.isVisible != now.isVisible) {
            slot.isVisible = now.isVisible;
            setField("isVisible", [&] { lua_pushboolean(thread_, now.isVisible); });
        }
    }

    // Takes every field as it stands in the table. A text that reads as a number is one; anything else is put back.
    void take(std::uint32_t number) {
        PlacementSlot& slot = shared_.slots[number];
        for (const PlacementField& field : placementNumbers) {
            if (!appliesTo(field, slot)) continue;
            lua_pushstring(thread_, field.name);
            lua_rawget(thread_, -2);
            int isNumber = 0;
            const double value = lua_type(thread_, -1) == LUA_TNIL ? 0 : lua_tonumberx(thread_, -1, &isNumber);
            const bool isNumeric = isNumber && lua_type(thread_, -1) == LUA_TNUMBER;
            lua_pop(thread_, 1);
            if (isNumber) {
                if (!samePlacement(slot.*field.value, value)) slot.changes |= field.change;
                slot.*field.value = value;
            }
            if (!isNumeric) setField(field.name, [&] { lua_pushnumber(thread_, slot.*field.value); });
        }
        lua_pushliteral(thread_, "isVisible");
        lua_rawget(thread_, -2);
        const bool isBoolean = lua_type(thread_, -1) == LUA_TBOOLEAN;
        const bool isVisible = lua_toboolean(thread_, -1);
        lua_pop(thread_, 1);
        if (isVisible != (slot.isVisible != 0)) slot.changes |= shownOrHidden;
        slot.isVisible = isVisible;
        if (!isBoolean) setField("isVisible", [&] { lua_pushboolean(thread_, isVisible); });
    }

    // Hands the slot's changes to the engine. What the engine makes of them (an opacity above 1) is published back.
    void apply(std::uint32_t number) {
        PlacementSlot& slot = shared_.slots[number];
        const std::int32_t changes = std::exchange(slot.changes, 0);
        DisplayObject* object = shared_.slotObjects[number];
        if (!object || !changes) return;
        shared_.applying = object;
        if (changes & placedAt) object->setPosition(slot.x, slot.y);
        if (changes & turned) object->setRotation(slot.rotation);
        if (changes & scaled) object->setScale(slot.xScale, slot.yScale);
        if (changes & faded) object->setAlpha(slot.alpha);
        if (changes & anchored) object->setAnchor(slot.anchorX, slot.anchorY);
        if ((changes & resized) && slot.hasOwnSize) object->setSize(slot.width, slot.height);
        if (changes & shownOrHidden) object->setVisible(slot.isVisible != 0);
        shared_.applying = nullptr;
        // Opacity is the one that the engine keeps within bounds.
        if (!samePlacement(object->alpha(), slot.alpha)) shared_.queue(number);
    }

private:
    template <typename Push>
    void setField(const char* name, const Push& pushValue) {
        lua_pushstring(thread_, name);
        pushValue();
        lua_rawset(thread_, -3);
    }

    void clear(std::uint32_t number) {
        for (const PlacementField& field : placementNumbers) setField(field.name, [&] { lua_pushnil(thread_); });
        setField("isVisible", [&] { lua_pushnil(thread_); });
        shared_.slots[number] = {};
        shared_.freeSlots.push_back(number);
    }

    Shared& shared_;
    lua_State* thread_;
};

DisplayProxies::DisplayProxies() : shared_(std::make_shared<Shared>()) {}

DisplayProxies::~DisplayProxies() = default;

void DisplayProxies::open(LuaStack stack) {
    lua_State* thread = stack.raw();
    lua_pushcfunction(thread, luaopen_ffi);
    lua_call(thread, 0, 1);
    const int ffi = lua_gettop(thread);

    const auto source = findResource("lua/brimlake/gameAndBlocks/lua/displayProxies.lua");
    if (!compileText(stack, source.value(), "=proxies")) lua_error(thread);
    lua_pushvalue(thread, ffi);
    stack.push(placementSlotDeclaration());
    lua_pushcfunction(thread, readProperty);
    lua_pushcfunction(thread, writeProperty);
    lua_call(thread, 4, 2);
    tables_ = LuaValue(stack, -1);
    makeMetatable_ = LuaValue(stack, -2);
    lua_pop(thread, 2);

    if (!compileText(stack, placementFlushSource(), "=flush")) lua_error(thread);
    lua_pushvalue(thread, ffi);
    tables_.pushOnto(stack);
    lua_call(thread, 2, 1);
    flushAll_ = LuaValue(stack, -1);
    lua_pop(thread, 2);
}

void DisplayProxies::push(LuaStack stack, const Ref<DisplayObject>& object) {
    if (!object || object->isRemoved()) return stack.pushNil();
    lua_State* thread = stack.raw();
    tables_.pushOnto(stack);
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
    lua_pushvalue(thread, -1);
    lua_rawseti(thread, -3, static_cast<int>(number));
    lua_remove(thread, -2);
    shared_->objects.emplace(table, object);
    Mirror(*shared_, stack).fill(number);
    object->onRemoved([weakShared = std::weak_ptr(shared_), table, address = object.get()] {
        const auto shared = weakShared.lock();
        if (!shared) return;
        shared->objects.erase(table);
        shared->retire(*address);
    });
}

DisplayObject* DisplayProxies::find(LuaStack stack, int index) {
    const auto pair = shared_->objects.find(lua_topointer(stack.raw(), index));
    if (pair == shared_->objects.end()) return nullptr;
    DisplayObject* object = pair->second.get();
    lua_pushvalue(stack.raw(), index);
    Mirror mirror(*shared_, stack);
    mirror.take(object->placementTag());
    mirror.apply(object->placementTag());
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
        for (const std::uint32_t number : std::exchange(shared_->news, {})) {
            lua_rawgeti(thread, -1, static_cast<int>(number));
            if (lua_istable(thread, -1)) Mirror(*shared_, stack).publish(number);
            lua_pop(thread, 1);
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
    lua_pushlightuserdata(thread, shared_->slots.data());
    lua_pushnumber(thread, static_cast<double>(shared_->slots.size()));
    lua_call(thread, 2, 0);

    tables_.pushOnto(stack);
    Mirror mirror(*shared_, stack);
    for (std::uint32_t number = 1; number < shared_->slots.size(); ++number) {
        const std::int32_t changes = shared_->slots[number].changes;
        if (!changes) continue;
        if (changes & notANumber) {
            shared_->slots[number].changes = 0;
            lua_rawgeti(thread, -1, static_cast<int>(number));
            mirror.take(number);
            lua_pop(thread, 1);
        }
        mirror.apply(number);
    }
    lua_pop(thread, 1);
}

void DisplayProxies::pushMetatable(LuaStack stack, const DisplayObject& object) {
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
            lua_pushlightuserdata(thread, &member);
            lua_setfield(thread, -2, member.name.c_str());
        }
    }
    lua_call(thread, 2, 1);
    metatable = LuaValue(stack, -1);
}

}  // namespace brimlake
