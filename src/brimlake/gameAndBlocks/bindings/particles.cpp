// `display.emitter(parent, path, settings)`.
#include <map>

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "platform/particles/emitter.h"

namespace brimlake {
namespace {

// The names that Lua may use, matched exactly, case included. Source colour has two spellings,
// with and without the GL_ prefix; the other factors have one.
const std::map<std::string, BlendFactor> blendFactors = {
    {"GL_ZERO", BlendFactor::zero},
    {"GL_ONE", BlendFactor::one},
    {"GL_SRC_COLOR", BlendFactor::sourceColor},
    {"SRC_COLOR", BlendFactor::sourceColor},
    {"GL_ONE_MINUS_SRC_COLOR", BlendFactor::oneMinusSourceColor},
    {"GL_SRC_ALPHA", BlendFactor::sourceAlpha},
    {"GL_ONE_MINUS_SRC_ALPHA", BlendFactor::oneMinusSourceAlpha},
    {"GL_DST_ALPHA", BlendFactor::destinationAlpha},
    {"GL_ONE_MINUS_DST_ALPHA", BlendFactor::oneMinusDestinationAlpha},
    {"GL_DST_COLOR", BlendFactor::destinationColor},
    {"GL_ONE_MINUS_DST_COLOR", BlendFactor::oneMinusDestinationColor},
    {"GL_SRC_ALPHA_SATURATE", BlendFactor::sourceAlphaSaturate},
};

BlendFactor blendFactorFrom(const LuaValue& table, const char* name, BlendFactor otherwise) {
    // A missing field becomes an empty name, which is no key of the map, so missing and unknown
    // names alike give `otherwise`.
    const auto found = blendFactors.find(table.field<std::optional<std::string>>(name).value_or(""));
    return found == blendFactors.end() ? otherwise : found->second;
}

// A list of two numbers; zeros when the table lacks it.
template <typename Pair = Varied<>>
Pair pairFrom(const LuaValue& table, const char* name) {
    // A list of 90 and 15 gives the pair {90, 15}, and further numbers are ignored. With fewer
    // than two, at() throws instead of reading past the end.
    const auto numbers = table.field<std::optional<std::vector<double>>>(name);
    return numbers ? Pair{numbers->at(0), numbers->at(1)} : Pair{};
}

// Replaces whatever alpha the game gave: the first colour gets 1 and the second 0. Start and
// finish colours both come through here, so both end up with these alphas. Unlike pairFrom, it has
// no fallback for a missing list.
Varied<Color> colorsFrom(const LuaValue& table, const char* name) {
    const auto colors = table.field<std::vector<Color>>(name);
    return {colors.at(0).withAlpha(1), colors.at(1).withAlpha(0)};
}

EmitterSettings settingsFrom(const LuaValue& table) {
    // Taken from default settings, so the usual blend is defined in one place. Each factor falls
    // back separately: a table may name the source and leave out the destination.
    const Blend usual = EmitterSettings{}.blend;
    // The fields for gravity and for radial emitters are read whatever the type is. A table can
    // leave out the pairs it has no use for, and they become zeros.
    return {.type = table.field<bool>("isRadial") ? EmitterType::radial : EmitterType::gravity,
            .maxParticles = table.field<double>("maxParticles"),
            .absolutePosition = table.field<bool>("absolutePosition"),
            .angle = pairFrom(table, "angle"),
            .lifespan = pairFrom(table, "lifespan"),
            .startSize = pairFrom(table, "startSize"),
            .finishSize = pairFrom(table, "finishSize"),
            .startRotation = pairFrom(table, "startRotation"),
            .endRotation = pairFrom(table, "endRotation"),
            .startColor = colorsFrom(table, "startColor"),
            .finishColor = colorsFrom(table, "finishColor"),
            .blend = {blendFactorFrom(table, "blendSource", usual.source),
                      blendFactorFrom(table, "blendDestination", usual.destination)},
            .speed = pairFrom(table, "speed"),
            .radialAcceleration = pairFrom(table, "radialAcceleration"),
            .tangentialAcceleration = pairFrom(table, "tangentialAcceleration"),
            .sourceVariance = pairFrom<Point>(table, "sourceVariance"),
            .gravity = pairFrom<Point>(table, "gravity"),
            .maxRadius = pairFrom(table, "maxRadius"),
            .minRadius = pairFrom(table, "minRadius"),
            .rotationPerSecond = pairFrom(table, "rotationPerSecond")};
}

}  // namespace

void bindParticles(GameRun& run) {
    run.lua().library("display").function(
        "emitter", [&run](std::optional<Ref<Group>> parent, std::string path, LuaValue settings) {
            // The picture and the settings are both complete before run.add is entered, so a list
            // that is too short throws without leaving an emitter in the group.
            return run.add<Emitter>(parent, run.files().picture(run.files().readable(path)), settingsFrom(settings));
        });
}

}  // namespace brimlake
