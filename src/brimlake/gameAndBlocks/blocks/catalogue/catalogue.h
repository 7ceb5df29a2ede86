// The vocabulary in which the groups of blocks are written down. One line gives a block's type, its sentence and its
// parameters with the values that the palette offers, so the catalogue and the palette cannot disagree.
#pragma once

#include <variant>

#include "brimlake/gameAndBlocks/blocks/structuresBlocks.h"

namespace brimlake::catalogue {

// A parameter and its value in the palette. A selector of the project's own things has none: the project decides.
struct Slot {
    PartKind kind = PartKind::cell;
    double widthFactor = 1;
    std::variant<std::monostate, Formula, WordId, Selector> sample;
};

// A narrow formula cell.
Slot number(double sample);
// Wide formula cells.
Slot formula(Formula sample);
Slot value(double sample);
Slot text(const char* sample);
Slot text(WordId sample);
Slot condition();

Slot option(PartKind kind, const char* sample);
Slot onOrOff(const char* sample);
Slot shape(const char* corners);

inline const Slot message{PartKind::function};
inline const Slot object{PartKind::objects};
inline const Slot background{PartKind::backgrounds};
inline const Slot variable{PartKind::variables};
inline const Slot array{PartKind::arrays};
inline const Slot scene{PartKind::scenes};
inline const Slot image{PartKind::images};
inline const Slot sound{PartKind::sounds};
inline const Slot video{PartKind::videos};
inline const Slot alignment{PartKind::alignText, 1, Selector{"alignText", "center"}};

struct Sentence {
    Sentence(WordId word) : words{word} {}
    Sentence(WordId first, WordId second) : words{first, second} {}

    std::vector<WordId> words;
};

struct Entry {
    std::string type;
    Sentence sentence;
    std::vector<Slot> slots;
    BlockKind kind = BlockKind::block;
    NestFlag nest = NestFlag::plain;
    bool isOffered = true;
    std::string colour;  // when it is not the group's

    Entry coloured(std::string other) &&;
    Entry notOffered() &&;
};

Entry block(std::string type, Sentence sentence, std::vector<Slot> slots = {});
Entry event(std::string type, Sentence sentence, std::vector<Slot> slots = {});
Entry opener(std::string type, Sentence sentence, std::vector<Slot> slots = {});
// These two enter a script only with their opener.
Entry inner(std::string type, Sentence sentence);
Entry closer(std::string type, Sentence sentence);

using Entries = std::vector<Entry>;

struct BlockGroup {
    std::string category;  // where the picker offers it
    std::string colour;
    Entries entries;
};

// In the picker's order.
const std::vector<BlockGroup>& allGroups();

BlockGroup eventBlocks();
BlockGroup messageBlocks();
BlockGroup controlBlocks();
BlockGroup motionBlocks();
BlockGroup physicsBlocks();
BlockGroup soundBlocks();
BlockGroup looksBlocks();
BlockGroup particleBlocks();
BlockGroup penBlocks();
BlockGroup dataBlocks();
BlockGroup deviceBlocks();
BlockGroup joystickBlocks();
BlockGroup textFieldBlocks();
BlockGroup miniSceneBlocks();
BlockGroup webViewBlocks();
BlockGroup videoBlocks();

}  // namespace brimlake::catalogue
