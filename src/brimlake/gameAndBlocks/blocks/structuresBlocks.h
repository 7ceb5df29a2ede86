// The block catalogue: which types of block exist, what parameters each takes, how it reads and how it nests.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "brimlake/modules/records.h"
#include "brimlake/settings/words.h"

namespace brimlake {

enum class BlockKind { block, event };

// Only a plain block or an opener can be taken by itself. An `inner` one (`else`) and a closer go with their opener.
enum class NestFlag { plain, opener, inner, closer };

enum class PartKind {
    text,
    cell,  // a formula
    shapeHitbox,
    // Selectors of the project's own things.
    function,
    objects,
    backgrounds,
    variables,
    arrays,
    scenes,
    images,
    sounds,
    videos,
    goTo,
    // Selectors with a fixed list.
    scripts,
    typeRotate,
    effectParticle,
    onOrOff,
    alignText,
    isDeleteFile,
    typeBody,
    GL,
    inputType,
};

// The kind as a selector pair stores it. Variables and arrays store their scope instead.
std::string kindName(PartKind kind);

struct LayoutPart {
    PartKind kind = PartKind::text;
    double widthFactor = 1;  // of a formula cell, in tenths of the content width
    std::string label;       // of a text
};

using LayoutRow = std::vector<LayoutPart>;

struct BlockLayout {
    // Joined, these texts are the block's sentence: "_" stands for the next parameter and a line break starts a row.
    // A parameter that the sentence has no mark for gets a row of its own.
    std::vector<WordId> sentence;
    std::vector<LayoutPart> parameters;
    NestFlag nest = NestFlag::plain;
    BlockKind kind = BlockKind::block;
    std::string colour;

    // In the current language.
    std::vector<LayoutRow> rows() const;
};

const std::map<std::string, BlockLayout, std::less<>>& allBlocks();

// Null for a type that the catalogue lacks.
const BlockLayout* findLayout(std::string_view type);

// An unknown type is no event, and plain.
bool isEvent(std::string_view type);
NestFlag nestFlag(std::string_view type);

// The types that are added right after a block of this palette type, in order.
const std::map<std::string, std::vector<std::string>, std::less<>>& additionallyBlocks();

// What enters a script when a palette record is picked: the block, with an alias resolved, and then its companions.
Script withCompanions(const BlockRecord& picked);

}  // namespace brimlake
