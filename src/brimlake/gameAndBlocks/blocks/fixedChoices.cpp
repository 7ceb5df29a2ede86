/*
 * Lists the options of selectors that are the same in every project, and finds the label for a
 * stored value. Both directions read one table, and the labels are looked up in app.words on each
 * call, so they follow the current language. Blend factors are kept apart, since their labels are
 * not translated.
 */
#include "brimlake/gameAndBlocks/blocks/fixedChoices.h"

#include "brimlake/settings/settings.h"
#include "words/blockCells.h"

namespace brimlake {
namespace {

struct Option {
    PartKind kind;
    const char* value;
    WordId label;
};

// Row order within a kind is the order offered. The middle string is what scripts store, so
// changing it cuts existing scripts off from their label.
constexpr Option options[] = {
    {PartKind::goTo, "touch", Word::touchPoint},
    {PartKind::goTo, "random", Word::randomPoint},
    {PartKind::scripts, "thisScript", Word::thisScript},
    {PartKind::scripts, "allScripts", Word::allScripts},
    {PartKind::scripts, "otherScripts", Word::otherScripts},
    {PartKind::typeRotate, "true", Word::rotateTrue},
    {PartKind::typeRotate, "false", Word::rotateFalse},
    {PartKind::effectParticle, "in", Word::effectIn},
    {PartKind::effectParticle, "out", Word::effectOut},
    {PartKind::onOrOff, "on", Word::choiceOn},
    {PartKind::onOrOff, "off", Word::choiceOff},
    {PartKind::alignText, "center", Word::alignCenter},
    {PartKind::alignText, "left", Word::alignLeft},
    {PartKind::alignText, "right", Word::alignRight},
    {PartKind::isDeleteFile, "save", Word::keepFile},
    {PartKind::isDeleteFile, "delete", Word::deleteFile},
    {PartKind::typeBody, "dynamic", Word::bodyDynamic},
    {PartKind::typeBody, "static", Word::bodyStatic},
    {PartKind::typeBody, "noPhysic", Word::bodyNone},
    {PartKind::inputType, "default", Word::inputDefault},
    {PartKind::inputType, "number", Word::inputNumber},
    {PartKind::inputType, "decimal", Word::inputDecimal},
    {PartKind::inputType, "phone", Word::inputPhone},
    {PartKind::inputType, "url", Word::inputUrl},
    {PartKind::inputType, "email", Word::inputEmail},
    {PartKind::inputType, "no-emoji", Word::inputNoEmoji},
};

std::vector<FixedChoice> blendFactors() {
    // The OpenGL name serves as both label and stored value.
    const auto factor = [](const char* name) { return FixedChoice{name, {"GL", name}}; };
    return {
        factor("GL_ONE"),
        factor("GL_ZERO"),
        factor("GL_ONE_MINUS_DST_COLOR"),
        factor("GL_SRC_ALPHA"),
        factor("GL_ONE_MINUS_SRC_ALPHA"),
        factor("GL_DST_ALPHA"),
        factor("GL_ONE_MINUS_DST_ALPHA"),
        factor("GL_SRC_ALPHA_SATURATE"),
        {"GL_SRC_COLOR", {"GL", "SRC_COLOR"}},  // as stored scripts have it
        factor("GL_ONE_MINUS_SRC_COLOR"),
    };
}

}  // namespace

// A kind with no rows in the table gives an empty list.
std::vector<FixedChoice> fixedChoices(PartKind kind) {
    if (kind == PartKind::GL) return blendFactors();
    std::vector<FixedChoice> choices;
    for (const Option& option : options) {
        if (option.kind == kind) choices.push_back({app.words[option.label], {kindName(kind), option.value}});
    }
    return choices;
}

// Looks for an exact row first. GL has no rows, so a stored "GL_ONE" reaches the last line and is
// returned as it is.
std::string fixedChoiceLabel(PartKind kind, const Value& value) {
    for (const Option& option : options) {
        if (option.kind == kind && value.is(option.value)) return app.words[option.label];
    }
    // For these three kinds a value that matches no row gets a fixed label instead of its raw
    // text.
    if (kind == PartKind::goTo) return app.words[Word::touchPoint];
    if (kind == PartKind::onOrOff) return app.words[Word::choiceOff];
    if (kind == PartKind::isDeleteFile) return app.words[Word::deleteFile];
    // Still has a label, though the table does not offer it.
    if (kind == PartKind::typeRotate && value.is("leftToRight")) return app.words[Word::rotateLeftToRight];
    // A value that holds no text gives an empty label.
    return value.text() ? *value.text() : "";
}

bool isCollisionEvent(std::string_view type) {
    return type == "collision" || type == "endedCollision";
}

// Three meanings of an empty object selector: any object for collision events, no choice for
// setRotateToObject, and the object that owns the script for other types.
std::string noObjectLabel(std::string_view type) {
    if (isCollisionEvent(type)) return app.words[Word::anyObject];
    // An object cannot point towards itself, so this block then does nothing.
    return app.words[type == "setRotateToObject" ? Word::noObjectChosen : Word::thisObject];
}

}  // namespace brimlake
