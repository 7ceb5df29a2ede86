/*
 * Offers scripts helpers for colours, JSON, UTF-8 text and noise, along with a few fixed values.
 * Most are plain functions with typed arguments, while JSON and noise work on the Lua stack
 * directly. The UTF-8 functions share one pause callback that reaches the Lua state's checkpoint,
 * so the state must outlive them.
 */
#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/gameAndBlocks/lua/luaJson.h"
#include "brimlake/settings/hexColors.h"
#include "brimlake/settings/settings.h"
#include "platform/core/utf8.h"
#include "plugins/noise.h"
#include "words/common.h"

namespace brimlake {
namespace {

// Positions count from 1, or from -1 at the end, as in `string.sub`.
std::string_view characters(std::string_view text, std::int64_t first, std::optional<std::int64_t> last,
                            const utf8::Pause& pause) {
    // Counting goes through the text once and `substring` goes through it again, so both are given
    // the pause.
    const auto length = static_cast<std::int64_t>(utf8::length(text, pause));
    // With a length of 5, -1 becomes 5 and -5 becomes 1.
    const auto fromStart = [length](std::int64_t position) { return position < 0 ? length + position + 1 : position; };
    // A start of 0, or one before the text, counts as 1: with a length of 5, -9 becomes -3 and
    // then 1.
    const std::int64_t from = std::max<std::int64_t>(fromStart(first), 1);
    // Without a last position, -1 stands for the end. Only the upper side is capped, so a last of
    // 0 stays 0 and gives an empty result below.
    const std::int64_t to = std::min(fromStart(last.value_or(-1)), length);
    // For "hello" from 2 to -2, `from` is 2 and `to` is 4, so 3 characters are taken after
    // skipping 1: "ell". The test comes first because a reversed range would give a length of zero
    // or less.
    return from > to ? std::string_view() : utf8::substring(text, from - 1, to - from + 1, pause);
}

}  // namespace

void bindUtilities(LuaState& lua) {
    lua.library("utils")
        .value("isWin", utils.isWin)
        .value("isSim", utils.isSim)
        .value("shownTrue", app.words[Word::shownTrue])
        .value("shownFalse", app.words[Word::shownFalse])
        .function("isCorrectHex", [](std::string_view text) { return isCorrectHex(text); })
        .function("hexToRgb",
                  [](std::string_view text) {
                      const auto components = hexComponents(text);
                      return std::vector(components.begin(), components.end());
                  })
        .function("rgbToHex", [](const std::vector<double>& components) { return rgbToHex(components); });
    // A global function with three separate results, where `utils.hexToRgb` returns one list.
    lua.library("_G").function("hex2rgb", [](std::string_view text) {
        const auto [red, green, blue] = hexGroups(text);
        return std::tuple(red, green, blue);
    });
    lua.library("plugins.json")
        .function("encode", [](LuaStack stack) { return stack.push(encodeJson(stack, 1)); })
        .function("decode", [](LuaStack stack) {
            // Leaves the decoded value on the stack; the 1 returned tells Lua that there is one
            // result.
            pushDecodedJson(stack, stack.get<std::string_view>(1));
            return 1;
        });
    // A long text is gone through in pieces, between which Back can end the game.
    const utf8::Pause pause = [&lua] { lua.checkpoint(); };
    lua.library("plugins.utf8")
        .function("len", [pause](std::string_view text) { return utf8::length(text, pause); })
        .function("sub", [pause](std::string_view text, std::int64_t first, std::optional<std::int64_t> last) {
            return characters(text, first, last, pause);
        });
    lua.library("plugins.perlin").function("new", [](LuaStack stack) {
        // A missing coordinate counts as 0, so `new(1.5)` asks for the noise at 1.5, 0. The third
        // argument is read as a bool first, and only when that is true is it read again as the
        // seed.
        const auto coordinate = [&](int index) { return stack.get<std::optional<double>>(index).value_or(0); };
        const auto seed = stack.get<bool>(3) ? std::optional(stack.get<double>(3)) : std::nullopt;
        return stack.push(noise(coordinate(1), coordinate(2), seed));
    });
}

}  // namespace brimlake
