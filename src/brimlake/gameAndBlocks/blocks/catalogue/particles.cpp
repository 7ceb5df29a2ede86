// Particle emitters.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"
#include "words/palette.h"

namespace brimlake::catalogue {

namespace {

// Both emitters take the same parameters before and after those that say how their particles move.
std::vector<Slot> emitter(std::initializer_list<double> movement) {
    // The name is the same sample that particleBlocks() gives to the move and delete blocks, so
    // those fit a fresh emitter at once.
    std::vector<Slot> slots{text(Word::sampleParticles), image, number(50), formula({{"function", "true"}})};
    // Only this stretch differs in length. The linear emitter passes 12 numbers and the radial one
    // 8, so the shared values after it start at index 16 or 12, and the lists end with 32 or 28
    // slots.
    for (const double sample : movement) slots.push_back(number(sample));
    // Lifespan, start and end size, start and end rotation, each with its variance.
    for (const double sample : {2, 0, 60, 10, 10, 0, 0, 0, 180, 0}) slots.push_back(number(sample));
    for (const char* colour : {"#FFFFFF", "#000000", "#F9921C", "#000000"}) slots.push_back(text(colour));
    // These have to be values that blendFactors() offers. As source and destination factors in
    // OpenGL, the pair gives ordinary transparency.
    for (const char* blend : {"GL_SRC_ALPHA", "GL_ONE_MINUS_SRC_ALPHA"}) slots.push_back(option(PartKind::GL, blend));
    return slots;
}

}  // namespace

// Both create entries take two Words, the second shared between them, and leave their long slot
// lists to emitter(). The other blocks name the emitter first, except deleteAllParticles, which
// needs no name.
BlockGroup particleBlocks() {
    const Slot name = text(Word::sampleParticles);
    Entries entries{
        block("createLinearParticle", {Word::blockCreateLinearParticle, Word::blockParticleLooks},
              emitter({-90, 30, 250, 50, 10, 10, 0, -100, 0, 0, 0, 0})),
        block("createRadialParticle", {Word::blockCreateRadialParticle, Word::blockParticleLooks},
              emitter({0, 360, 200, 20, 0, 0, 90, 0})),
        block("setPositionParticle", Word::blockSetPositionParticle, {name, number(100), number(200)}),
        block("editPositionXParticle", Word::blockEditPositionXParticle, {name, number(10)}),
        block("editPositionYParticle", Word::blockEditPositionYParticle, {name, number(10)}),
        block("deleteParticle", Word::blockDeleteParticle, {name}),
        block("deleteAllParticles", Word::blockDeleteAllParticles),
    };
    return {"particles", "green", std::move(entries)};
}

}  // namespace brimlake::catalogue
