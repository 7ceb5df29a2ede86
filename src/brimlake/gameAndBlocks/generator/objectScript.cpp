#include "brimlake/gameAndBlocks/generator/objectScript.h"

#include <fmt/format.h>

#include <span>
#include <unordered_map>

#include "brimlake/gameAndBlocks/generator/statements.h"
#include "brimlake/gameAndBlocks/launchBlocks/launchBlocks.h"

namespace brimlake {
namespace {

// A block that runs without protection has its formula written where it stands, and the interpreter compiles no more
// than 200 levels in all: up to two for each nest (a loop for ever is a function), about a dozen for the event, the
// layout of a long script and the block's test, and up to 42 for a formula that may run so. Deeper in nests, a block
// keeps its protected call alone.
constexpr std::size_t deepestUnprotected = 60;

constexpr const char* onlyChosenObject = "only = $id1?";
constexpr const char* storeKeyName = "store = function(target) return $store1? end";

// The sixteen event types, each with what its handler needs besides its blocks. See script/events.lua.
const std::map<std::string, const char*, std::less<>> eventTypes = {
    {"start", ""},
    {"startClone", ""},
    {"function", ""},
    {"whenTheTruth", ""},
    {"touchObject", ""},
    {"movedObject", ""},
    {"onTouchObject", ""},
    {"touchScreen", ""},
    {"movedScreen", ""},
    {"onTouchScreen", ""},
    {"touchBack", ""},
    {"changeBackground", "only = $id1"},
    {"collision", onlyChosenObject},
    {"endedCollision", onlyChosenObject},
    {"keypressed", storeKeyName},
    {"endKeypressed", storeKeyName},
};

bool isEvent(const BlockRecord& record) {
    return eventTypes.contains(record.type);
}

class ScriptWriter {
public:
    ScriptWriter(const ObjectContext& object, const std::vector<FunctionEntry>& functions)
        : object_(object), functions_(functions) {}

    void addHandler(const BlockRecord& event, std::span<const BlockRecord> blocks) {
        const BlockContext context{event, object_};
        const auto name = eventName(context);
        const auto settings = context.expand(eventTypes.at(event.type));
        if (!name || !settings) return;

        Statements body;
        for (const BlockRecord& block : blocks) {
            for (Fragment& fragment : translateBlock({block, object_})) add(body, std::move(fragment));
        }
        std::string lua = body.finish();
        if (event.type == "whenTheTruth") {
            lua = fmt::format("while true do if {0} then\n{1}while {0} do yield() end end yield() end\n",
                              *context.expand("$1"), lua);
        }
        setUp_.add(fmt::format("events.on(object, {}, {{{}}}, function(target)\n{}end)", *name, *settings, lua));
    }

    std::string finish() { return "local steps = {}\n" + setUp_.finish(); }

private:
    std::optional<std::string> eventName(const BlockContext& context) const {
        if (context.block.type != "function") return "'" + context.block.type + "'";
        const auto id = context.selector(1).value.id();
        const bool isListed = id && std::ranges::count(functions_, *id, &FunctionEntry::id) > 0;
        return isListed ? context.expand("$fun1") : std::nullopt;
    }

    void add(Statements& body, Fragment fragment) {
        switch (fragment.kind) {
            case Fragment::Kind::guarded: return addGuarded(body, fragment);
            case Fragment::Kind::plain: return body.add("do " + fragment.lua + " end");
            case Fragment::Kind::opening: return body.open(fragment.lua);
            case Fragment::Kind::dividing: return body.divide(fragment.lua);
            case Fragment::Kind::closing:
                if (fragment.lua == yieldingEnd && body.innermostHead() == foreverHead) {
                    return body.close("end)", "thread.forever(target, function(target) checkIn()");
                }
                return body.close(fragment.lua);
        }
    }

    void addGuarded(Statements& body, const Fragment& fragment) {
        const std::string step = fmt::format("guard(steps[{}], target)", stepFor(fragment.lua));
        if (!fragment.unprotected || body.depth() > deepestUnprotected) return body.add(step);
        body.add(fmt::format("if {} then {} else {} end", fragment.unprotected->test, fragment.unprotected->lua, step));
    }

    // A guarded block's function is made once, when its object is set up, and not each time the block runs.
    std::size_t stepFor(const std::string& lua) {
        const auto [step, isNew] = steps_.emplace(lua, steps_.size() + 1);
        if (isNew) setUp_.add(fmt::format("steps[{}] = function(target) {} end", step->second, lua));
        return step->second;
    }

    const ObjectContext& object_;
    const std::vector<FunctionEntry>& functions_;
    std::unordered_map<std::string, std::size_t> steps_;
    Statements setUp_;
};

}  // namespace

std::string translateScript(const Script& script, const ObjectContext& object,
                            const std::vector<FunctionEntry>& functions) {
    ScriptWriter writer(object, functions);
    for (auto event = std::ranges::find_if(script, isEvent); event != script.end();) {
        const auto next = std::find_if(event + 1, script.end(), isEvent);
        writer.addHandler(*event, {event + 1, next});
        event = next;
    }
    return writer.finish();
}

}  // namespace brimlake
