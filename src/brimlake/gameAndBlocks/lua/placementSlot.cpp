/*
 * Generates the Lua side of the placement exchange: the C declaration through which LuaJIT sees
 * the slots, and a function that compares each table's fields with them. Both texts are built from
 * placementNumbers, the list that the C++ side also loops over. comparisons splits that list into
 * groups that change together, and comparison writes the Lua for one group. The generated loop
 * settles plain numbers and booleans by itself and marks the slot in `changes` for anything else.
 * The small functions in between set up a slot and hold the rules for equality and opacity.
 */
#include "brimlake/gameAndBlocks/lua/placementSlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace brimlake {
namespace {

// Ten doubles take 80 bytes, isVisible sits at 80, and four bytes of padding make 88.
static_assert(sizeof(PlacementRecord) == 11 * sizeof(double) &&
                  offsetof(PlacementRecord, isVisible) == 10 * sizeof(double),
              "the Lua declaration knows no padding but the record's last");
// With records of 88 bytes, engine starts at 88 and the flags at 176. Three flags and four bytes
// of padding bring the slot to 192.
static_assert(offsetof(PlacementSlot, engine) == sizeof(PlacementRecord) &&
                  offsetof(PlacementSlot, hasOwnSize) == 2 * sizeof(PlacementRecord) &&
                  sizeof(PlacementSlot) == 2 * sizeof(PlacementRecord) + 4 * sizeof(std::int32_t),
              "the Lua declaration knows no padding but the record's last");

// For fields a and b with " or " between them this gives "a ~= agreed.a or b ~= agreed.b". The
// separator depends on the text being empty, so `each` must not return an empty string for the
// first field.
template <typename Each>
std::string joined(std::span<const PlacementField> fields, const char* between, const Each& each) {
    std::string text;
    for (const PlacementField& field : fields) text += (text.empty() ? "" : between) + each(field);
    return text;
}

// The fields that change together, compared at once. A value that is no number leaves the rest to the C++ side. The
// engine keeps opacity within bounds, and what it keeps goes back to Lua from there.
std::string comparison(std::span<const PlacementField> fields) {
    const auto name = [](const PlacementField& field) { return std::string(field.name); };
    // A raw read sees only what the table itself holds and runs no metamethod.
    const auto read = [](const PlacementField& field) { return fmt::format("rawget(object, \"{}\")", field.name); };
    const auto differs = [](const PlacementField& field) { return fmt::format("{0} ~= agreed.{0}", field.name); };
    const auto isNumber = [](const PlacementField& field) { return fmt::format("type({}) == \"number\"", field.name); };
    const auto agreed = [](const PlacementField& field) { return fmt::format("agreed.{}", field.name); };
    const auto engine = [](const PlacementField& field) { return fmt::format("engine.{}", field.name); };
    // The first field speaks for the whole group. The opacity text names alpha outright, so that
    // group must consist of alpha alone.
    const bool isOpacity = fields.front().change == faded;
    // An alpha of 1.5 leaves agreed at 1.5 and engine at 1, and marks the slot. The test for 0
    // keeps an earlier mark from being overwritten.
    const std::string held = isOpacity ? fmt::format(R"(
                    local held = alpha > 0 and (alpha < 1 and alpha or 1) or 0
                    engine.alpha = held
                    if held ~= alpha and marks == 0 then marks = {} end)",
                                                     int{clamped})
                                       : fmt::format("\n                    {} = {}", joined(fields, ", ", engine),
                                                     joined(fields, ", ", name));
    // A group is stored whole or not at all. If one value is no number, agreed and engine stay as
    // they were, so PlacementMirror::take can still find the difference.
    return fmt::format(R"(
            local {0} = {1}
            if {2} then
                if {3} then
                    {4}, changed = {0}, true{5}
                else
                    marks = {6}
                end
            end)",
                       joined(fields, ", ", name), joined(fields, ", ", read), joined(fields, " or ", differs),
                       joined(fields, " and ", isNumber), joined(fields, ", ", agreed), held, int{notANumber});
}

std::string comparisons() {
    std::string text;
    const std::span<const PlacementField> fields(placementNumbers);
    // Only neighbours are joined, so fields with the same kind of change must stand together in
    // placementNumbers. Kinds A, A, B give one block for the first two fields and one for the
    // third.
    for (std::size_t first = 0, next = 0; first < fields.size(); first = next) {
        while (next < fields.size() && fields[next].change == fields[first].change) ++next;
        const std::string compared = comparison(fields.subspan(first, next - first));
        // Objects without a size of their own have 0 as agreed width and height, which must not be
        // compared with their tables.
        text += fields[first].change == resized
                    ? "\n            if slot.hasOwnSize ~= 0 then" + compared + "\n            end"
                    : compared;
    }
    return text;
}

}  // namespace

// NaN is unequal even to itself, and without the second test it would count as a change at every
// comparison.
bool samePlacement(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

PlacementSlot placementOf(const DisplayObject& object) {
    PlacementSlot slot{.agreed = object.placement(), .engine = object.placement(), .hasOwnSize = object.hasOwnSize()};
    // Only the agreed copy is zeroed; engine keeps the size that the object reported.
    if (!slot.hasOwnSize) slot.agreed.width = slot.agreed.height = 0;
    return slot;
}

// Must give the same result as the `held` expression in the generated Lua. NaN fails the
// comparison and becomes 0, as -0.2 does, while 1.5 becomes 1.
double withinOpacityBounds(double alpha) {
    return alpha > 0 ? std::min(alpha, 1.0) : 0.0;
}

// The doubles are declared in the order of placementNumbers, which must therefore be the order of
// the members in PlacementRecord: the size checks above would not notice two swapped names.
std::string placementSlotDeclaration() {
    const auto name = [](const PlacementField& field) { return std::string(field.name); };
    return fmt::format(
        "typedef struct {{ double {}; int32_t isVisible; }} placementRecord;"
        "typedef struct {{ placementRecord agreed, engine; int32_t hasOwnSize, changes, isQueued; }} placementSlot;",
        joined(placementNumbers, ", ", name));
}

// Written out field by field, and inside the loop: with each name a constant, the compiled loop finds each field at
// once; and with no call in the loop, a trace that an object of another kind leaves comes back to it. The slots are
// raw memory, so the loop checks that it was given the pointer and not a number.
std::string placementFlushSource() {
    // The chunk receives ffi and the tables by slot number, and returns the function to call. Its
    // loop starts at 1 because slot 0 is unused, and `count` includes that slot: a count of 4
    // visits 1 to 3. The two results tell whether any value was taken over and whether any slot
    // was marked. A literal brace added to this text would have to be doubled for fmt.
    return fmt::format(R"(local ffi, tables = ...
local rawget, type = rawget, type
local slotsType = ffi.typeof("placementSlot*")

return function(base, count)
    if type(base) ~= "userdata" then return false, false end
    local slots = ffi.cast(slotsType, base)
    local anyChanged, anyMarked = false, false
    for number = 1, count - 1 do
        local object = tables[number]
        if object then
            local slot = slots[number]
            local agreed, engine = slot.agreed, slot.engine
            local changed, marks = false, 0{0}
            local isVisible = rawget(object, "isVisible")
            if isVisible ~= (agreed.isVisible ~= 0) then
                if isVisible == true or isVisible == false then
                    local flag = isVisible and 1 or 0
                    agreed.isVisible, engine.isVisible, changed = flag, flag, true
                else
                    marks = {1}
                end
            end
            if changed then anyChanged = true end
            if marks ~= 0 then
                slot.changes, anyMarked = marks, true
            end
        end
    end
    return anyChanged, anyMarked
end
)",
                       comparisons(), int{notANumber});
}

}  // namespace brimlake
