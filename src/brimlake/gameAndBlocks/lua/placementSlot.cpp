#include "brimlake/gameAndBlocks/lua/placementSlot.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <span>

namespace brimlake {
namespace {

static_assert(sizeof(PlacementSlot) == 10 * sizeof(double) + 4 * sizeof(std::int32_t),
              "the Lua declaration knows no padding");

template <typename Each>
std::string joined(std::span<const PlacementField> fields, const char* between, const Each& each) {
    std::string text;
    for (const PlacementField& field : fields) text += (text.empty() ? "" : between) + each(field);
    return text;
}

// The fields that change together, compared at once. A value that is no number leaves the rest to the C++ side.
std::string comparison(std::span<const PlacementField> fields) {
    const auto name = [](const PlacementField& field) { return std::string(field.name); };
    const auto read = [](const PlacementField& field) { return fmt::format("rawget(object, \"{}\")", field.name); };
    const auto differs = [](const PlacementField& field) { return fmt::format("{0} ~= slot.{0}", field.name); };
    const auto isNumber = [](const PlacementField& field) { return fmt::format("type({}) == \"number\"", field.name); };
    const auto inSlot = [](const PlacementField& field) { return fmt::format("slot.{}", field.name); };
    return fmt::format(R"(
            local {0} = {1}
            if {2} then
                if {3} then
                    {4}, changes = {0}, changes + {5}
                else
                    changes = {6}
                end
            end)",
                       joined(fields, ", ", name), joined(fields, ", ", read), joined(fields, " or ", differs),
                       joined(fields, " and ", isNumber), joined(fields, ", ", inSlot), int{fields.front().change},
                       int{notANumber});
}

std::string comparisons() {
    std::string text;
    const std::span<const PlacementField> fields(placementNumbers);
    for (std::size_t first = 0, next = 0; first < fields.size(); first = next) {
        while (next < fields.size() && fields[next].change == fields[first].change) ++next;
        const std::string compared = comparison(fields.subspan(first, next - first));
        text += fields[first].change == resized
                    ? "\n            if slot.hasOwnSize ~= 0 then" + compared + "\n            end"
                    : compared;
    }
    return text;
}

}  // namespace

bool samePlacement(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

PlacementSlot placementOf(const DisplayObject& object) {
    const bool hasOwnSize = object.hasOwnSize();
    return {.x = object.x(),
            .y = object.y(),
            .rotation = object.rotation(),
            .xScale = object.xScale(),
            .yScale = object.yScale(),
            .alpha = object.alpha(),
            .anchorX = object.anchor().x,
            .anchorY = object.anchor().y,
            .width = hasOwnSize ? object.width() : 0,
            .height = hasOwnSize ? object.height() : 0,
            .isVisible = object.isVisible(),
            .hasOwnSize = hasOwnSize,
            .changes = 0,
            .isQueued = 0};
}

std::string placementSlotDeclaration() {
    const auto name = [](const PlacementField& field) { return std::string(field.name); };
    return fmt::format(
        "typedef struct {{ double {}; int32_t isVisible, hasOwnSize, changes, isQueued; }} placementSlot;",
        joined(placementNumbers, ", ", name));
}

// Written out field by field, and inside the loop: with each name a constant, the compiled loop finds each field at
// once; and with no call in the loop, a trace that an object of another kind leaves comes back to it. The slots are
// raw memory, so the loop checks that it was given the pointer and not a number.
std::string placementFlushSource() {
    return fmt::format(R"(local ffi, tables = ...
local rawget, type = rawget, type
local slotsType = ffi.typeof("placementSlot*")

return function(base, count)
    if type(base) ~= "userdata" then return end
    local slots = ffi.cast(slotsType, base)
    for number = 1, count - 1 do
        local object = tables[number]
        if object then
            local slot = slots[number]
            local changes = 0{0}
            local isVisible = rawget(object, "isVisible")
            if isVisible ~= (slot.isVisible ~= 0) then
                if isVisible == true or isVisible == false then
                    slot.isVisible, changes = isVisible and 1 or 0, changes + {1}
                else
                    changes = {2}
                end
            end
            if changes >= {2} then changes = {2} end
            slot.changes = changes
        end
    end
end
)",
                       comparisons(), int{shownOrHidden}, int{notANumber});
}

}  // namespace brimlake
