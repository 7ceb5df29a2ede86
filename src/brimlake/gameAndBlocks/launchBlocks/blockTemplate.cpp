/*
 * Turns template texts into handlers, and handlers into code fragments for one block. A handler
 * expands its text against the block's record: each placeholder is looked up by form and number
 * and replaced by Lua. A required choice that is missing travels up as an empty optional and ends
 * as empty code, which also empties any sum of handlers it belongs to.
 */
#include "brimlake/gameAndBlocks/launchBlocks/blockTemplate.h"

#include <fmt/format.h>

#include <stdexcept>

#include "brimlake/gameAndBlocks/formulas/compileFormula.h"
#include "brimlake/gameAndBlocks/formulas/safeFormula.h"
#include "brimlake/gameAndBlocks/lua/luaText.h"
#include "brimlake/modules/projectPaths.h"

namespace brimlake {
namespace {

std::string chosenCode(std::string_view form, const Selector& selector, Id id, const ObjectContext& object) {
    const auto medium = [&](MediaKind kind) { return luaText(funsP::mediaFile(object.objectPath, kind, id)); };
    // Global data is written as bare names and the rest as fields of the target: variable 7
    // becomes var_7 or target.var_7.
    const char* owner = selector.kind == "globalVariable" || selector.kind == "globalArray" ? "" : "target.";
    if (form == "var" || form == "list") return fmt::format("{}{}_{}", owner, form, id);
    if (form == "shown") return fmt::format("{}varText_{}", owner, id);
    if (form == "id") return std::to_string(id);
    if (form == "object") return fmt::format("objects.object_{}", id);
    if (form == "fun") return fmt::format("'fun_{}'", id);
    if (form == "image") return medium(MediaKind::image);
    if (form == "sound") return medium(MediaKind::sound);
    if (form == "video") return medium(MediaKind::video);
    if (form == "store") {
        return fmt::format("function(value) {0}var_{1} = value blocks.variables.refresh({0}varText_{1}, value) end",
                           owner, id);
    }
    throw std::logic_error(fmt::format("no such placeholder: ${}", form));
}

std::optional<std::string> placeholderCode(const BlockContext& context, std::string_view form, std::size_t number) {
    // Placeholders count from 1 and the record from 0. This form and the text form return before
    // the id is looked at, so neither can leave the block without code.
    if (form.empty()) return compileFormula(context.block.formula(number - 1), context.object.project.formulas);
    const Selector& selector = context.selector(number);
    if (form == "text") return selector.value.text() ? luaText(*selector.value.text()) : "nil";
    const auto id = selector.value.id();
    return id ? std::optional(chosenCode(form, selector, *id, context.object)) : std::nullopt;
}

// Takes the longest start of `text` that lies between the two characters.
std::string_view takeRun(std::string_view& text, char first, char last) {
    const auto end = std::ranges::find_if(text, [&](char c) { return c < first || c > last; });
    const std::string_view run(text.begin(), end);
    text.remove_prefix(run.size());
    return run;
}

BlockHandler fragment(Fragment::Kind kind, std::string text) {
    return [kind, text = std::move(text)](const BlockContext& context) {
        auto lua = context.expand(text);
        return lua ? Code{{kind, std::move(*lua)}} : Code{};
    };
}

}  // namespace

std::optional<std::string> BlockContext::expand(std::string_view text) const {
    std::string lua;
    // For "$var1 = $2" the first pass takes form "var" and number 1, the second an empty form and
    // number 2. The view shrinks as it is read, and what follows the last mark is added at the
    // end.
    for (std::size_t mark; (mark = text.find('$')) != std::string_view::npos;) {
        lua += text.substr(0, mark);
        text.remove_prefix(mark + 1);
        const std::string_view form = takeRun(text, 'a', 'z');
        // The digits are required: std::stoul throws when there are none.
        const auto code = placeholderCode(*this, form, std::stoul(std::string(takeRun(text, '0', '9'))));
        const bool isOptional = !takeRun(text, '?', '?').empty();
        if (!code && !isOptional) return std::nullopt;
        lua += code.value_or("nil");
    }
    return lua += text;
}

BlockHandler guarded(std::string text) {
    return fragment(Fragment::Kind::guarded, std::move(text));
}

BlockHandler plain(std::string text) {
    return fragment(Fragment::Kind::plain, std::move(text));
}

BlockHandler opening(std::string text) {
    return fragment(Fragment::Kind::opening, std::move(text));
}

BlockHandler dividing(std::string text) {
    return fragment(Fragment::Kind::dividing, std::move(text));
}

BlockHandler closing(std::string text) {
    return fragment(Fragment::Kind::closing, std::move(text));
}

BlockHandler unprotectedWhere(BlockHandler guardedBlock, std::size_t number, std::string test, std::string lua,
                              bool isSum) {
    return [=, guardedBlock = std::move(guardedBlock)](const BlockContext& context) {
        Code code = guardedBlock(context);
        const auto formula = safeFormula(context.block.formula(number - 1));
        // Code is empty when a choice is missing, so this check must come before front() is used.
        // Returning the code unchanged keeps the block under protection.
        if (code.size() != 1 || !formula || (isSum && !formula->isNumber)) return code;
        std::string fullTest;
        for (const Formula& variable : formula->variables) {
            // A compiled formula brings its own brackets, so "type" in front of it makes a call,
            // such as type(target.var_7) == 'number'. Each part ends in "and", which joins it to
            // the next one or to the test.
            fullTest += "type" + compileFormula(variable, context.object.project.formulas) + " == 'number' and ";
        }
        const auto expandedTest = context.expand(fullTest + test);
        const auto expandedLua = context.expand(lua);
        if (expandedTest && expandedLua) code.front().unprotected = {*expandedTest, *expandedLua};
        return code;
    };
}

BlockHandler operator+(BlockHandler first, BlockHandler second) {
    return [first = std::move(first), second = std::move(second)](const BlockContext& context) {
        Code code = first(context);
        const Code rest = second(context);
        // Half a block must not run: a scene switch without a chosen scene would otherwise still
        // stop the thread.
        if (code.empty() || rest.empty()) return Code{};
        code.insert(code.end(), rest.begin(), rest.end());
        return code;
    };
}

}  // namespace brimlake
