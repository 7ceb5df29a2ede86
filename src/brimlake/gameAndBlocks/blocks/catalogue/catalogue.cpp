/*
 * Builds the slots and entries in which the block groups are written and gathers those groups into
 * one list. The slot functions pair a kind of parameter with a width and a sample; the entry
 * functions fix the kind of block and its place in a nest, and `coloured` and `notOffered` adjust
 * the result. Group functions call these, and `allGroups` calls the group functions.
 */
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"

namespace brimlake::catalogue {
namespace {

constexpr double narrowCell = 2.5;
constexpr double wideCell = 8;

// The sign is a token of its own, as it is when typed on the formula keyboard.
Formula numberTokens(double number) {
    // -200 becomes two tokens, "-" and 200, while 0 is a single number.
    if (number < 0) return {{"-", "-"}, {"number", -number}};
    return {{"number", number}};
}

}  // namespace

Slot number(double sample) {
    return {PartKind::cell, narrowCell, numberTokens(sample)};
}

Slot formula(Formula sample) {
    return {PartKind::cell, wideCell, std::move(sample)};
}

// The same tokens as `number` gives, in a wide cell.
Slot value(double sample) {
    return formula(numberTokens(sample));
}

Slot text(const char* sample) {
    return formula({{"text", sample}});
}

// Keeps the word's id instead of a formula, so whoever reads `sample` has to handle both.
Slot text(WordId sample) {
    return {PartKind::cell, wideCell, sample};
}

// The sample reads 1 < 2, a condition that is true as it stands.
Slot condition() {
    return formula({{"number", 1}, {"function", "<"}, {"number", 2}});
}

// The selector's name is taken from the kind, so the two cannot disagree. The width factor keeps
// its default of 1.
Slot option(PartKind kind, const char* sample) {
    return {.kind = kind, .sample = Selector{kindName(kind), sample}};
}

Slot onOrOff(const char* sample) {
    return option(PartKind::onOrOff, sample);
}

Slot shape(const char* corners) {
    return option(PartKind::shapeHitbox, corners);
}

// Callable only on a temporary, as in `event(...).coloured("blue")`, because it moves the entry
// out of itself.
Entry Entry::coloured(std::string other) && {
    colour = std::move(other);
    return std::move(*this);
}

Entry Entry::notOffered() && {
    isOffered = false;
    return std::move(*this);
}

Entry block(std::string type, Sentence sentence, std::vector<Slot> slots) {
    return {std::move(type), std::move(sentence), std::move(slots)};
}

Entry event(std::string type, Sentence sentence, std::vector<Slot> slots) {
    return {std::move(type), std::move(sentence), std::move(slots), BlockKind::event};
}

Entry opener(std::string type, Sentence sentence, std::vector<Slot> slots) {
    return {std::move(type), std::move(sentence), std::move(slots), BlockKind::block, NestFlag::opener};
}

// Not offered on its own, and neither is a closer; an opener is, unless its entry says otherwise.
Entry inner(std::string type, Sentence sentence) {
    return Entry{std::move(type), std::move(sentence), {}, BlockKind::block, NestFlag::inner}.notOffered();
}

Entry closer(std::string type, Sentence sentence) {
    return Entry{std::move(type), std::move(sentence), {}, BlockKind::block, NestFlag::closer}.notOffered();
}

// Built on the first call and kept until the program ends, so references into it stay valid.
const std::vector<BlockGroup>& allGroups() {
    static const std::vector<BlockGroup> groups{
        eventBlocks(),     messageBlocks(),   controlBlocks(), motionBlocks(), physicsBlocks(), soundBlocks(),
        looksBlocks(),     particleBlocks(),  penBlocks(),     dataBlocks(),   deviceBlocks(),  joystickBlocks(),
        textFieldBlocks(), miniSceneBlocks(), webViewBlocks(), videoBlocks(),
    };
    return groups;
}

}  // namespace brimlake::catalogue
