// How a block record becomes Lua. Most templates are one line of a table:
//
//   {"setPositionX", guarded("target.x = $1")},
//   {"toFrontLayer", plain("target:toFront()")},
//   {"playSoundAndWait", guarded("blocks.sounds.play(scene, $sound1)") + plain("blocks.sounds.await(scene, $sound1)")},
//
// A placeholder names a parameter by its number, from 1:
//
//   $1         the formula's expression, in brackets
//   $text1     the selector's value as a text literal; nil when it is no text
//   $id1       the selector's id
//   $object1   the chosen scene object, which is nil when the scene lacks it
//   $fun1      the chosen function's name, 'fun_<id>'
//   $image1, $sound1, $video1   the path of the chosen medium of this object, as a text literal
//   $var1      the chosen variable, to read or assign
//   $shown1    its shown text, to read or assign
//   $store1    a function of one value that assigns the variable and refreshes its shown text
//   $list1     the chosen array, to read or assign
//
// All but the first two need a choice, and without one the block has no code. With a "?" after it ($id1?) such a
// placeholder is nil instead. docs/gameScript.md lists the names that the code can use.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "brimlake/gameAndBlocks/formulas/allFormulas.h"
#include "platform/core/geometry.h"

namespace brimlake {

// What is the same for every block of a run.
struct ProjectContext {
    std::string projectPath;  // "project_N"
    ProjectOptions options;   // with the orientation in which the game really runs
    Point displayScale;       // content size over design size
    FormulaTable formulas;
};

// The object whose script holds the block.
struct ObjectContext {
    const ProjectContext& project;
    Id objectId = 0;
    std::string objectPath;
    std::size_t objectIndex = 0;  // its row in the scene's list, from 1, group headers counted
    std::vector<MediaEntry> images;
};

struct BlockContext {
    const BlockRecord& block;
    const ObjectContext& object;

    // Parameters are numbered from 1 here, as in placeholders.
    const Selector& selector(std::size_t number) const { return block.selector(number - 1); }
    // The text with its placeholders filled in. Nothing when a choice that it needs has not been made.
    std::optional<std::string> expand(std::string_view text) const;
};

struct Fragment {
    enum class Kind { guarded, plain, opening, dividing, closing };

    // Statements that do what a guarded fragment does, and cannot fail while `test` holds.
    struct Unprotected {
        std::string test;
        std::string lua;
    };

    Kind kind;
    std::string lua;
    // A guarded fragment may run these instead, without its protected call, which costs more than most blocks.
    std::optional<Unprotected> unprotected;
};

using Code = std::vector<Fragment>;
// A template that has to choose its text is a lambda that ends in `return guarded(text)(context);`.
using BlockHandler = std::function<Code(const BlockContext&)>;
using BlockHandlers = std::map<std::string, BlockHandler, std::less<>>;

// Statements whose failure ends only this block. They must not wait. Their locals are their own.
BlockHandler guarded(std::string text);
// Statements that may wait, and whose failure ends the event thread. Their locals are their own.
BlockHandler plain(std::string text);

// The start of a loop or condition, its `else`, and its end.
BlockHandler opening(std::string text);
BlockHandler dividing(std::string text);
BlockHandler closing(std::string text);

// A guarded block whose failure can come only from formula `number` and from what `test` rules out: where the formula
// cannot fail while its variables hold numbers (formulas/safeFormula.h), `lua` runs instead of the block while they do
// and `test` holds. With `isSum` the formula must also give a number, and never a truth.
BlockHandler unprotectedWhere(BlockHandler guardedBlock, std::size_t number, std::string test, std::string lua,
                              bool isSum = false);

// One after the other; no code at all if either has none.
BlockHandler operator+(BlockHandler first, BlockHandler second);

}  // namespace brimlake
