#include "brimlake/gameAndBlocks/lua/sandbox.h"

#include <cstring>
#include <iostream>
#include <lua.hpp>
#include <random>

#include "brimlake/gameAndBlocks/lua/luaState.h"
#include "brimlake/gameAndBlocks/lua/luaText.h"
#include "brimlake/gameAndBlocks/lua/pattern.h"
#include "brimlake/settings/settings.h"
#include "platform/core/files.h"
#include "platform/core/strings.h"
#include "platform/core/utf8.h"

namespace brimlake {
namespace {

constexpr std::size_t compiledBetweenCheckpoints = 4096;
constexpr std::size_t searchedBetweenCheckpoints = 1 << 20;
constexpr std::size_t longestPlainSought = 16 << 20;
// What a script compiles is copied outside the capped memory first.
constexpr std::size_t longestLoadedText = 16 << 20;

// A game's own text runs interpreted: the watchdog's hook never runs in compiled code, and nothing there would give
// it a way in.
int loadText(LuaStack stack) {
    const auto source = stack.get<std::string_view>(1);
    if (source.size() > longestLoadedText) return stack.push(std::tuple(LuaValue(), "the text is too long"));
    const std::string name = stack.get<std::optional<std::string>>(2).value_or("=text");
    if (!compileText(stack, withoutUnknownEscapes(source), name))
        return stack.push(std::tuple(LuaValue(), LuaValue(stack, -1)));
    luaJIT_setmode(stack.raw(), -1, LUAJIT_MODE_ALLFUNC | LUAJIT_MODE_OFF);
    return 1;
}

// As LuaJIT begins its messages.
std::string shownChunkName(std::string_view chunkName) {
    constexpr std::size_t longestShownName = 40;
    if (chunkName.starts_with('=') || chunkName.starts_with('@')) return std::string(chunkName.substr(1));
    const std::string_view line = chunkName.substr(0, chunkName.find_first_of("\r\n"));
    const bool isCut = line.size() < chunkName.size() || line.size() > longestShownName;
    return "[string \"" + std::string(line.substr(0, longestShownName)) + (isCut ? "...\"]" : "\"]");
}

// Pushes the chunk of one of the parts of the sandbox that are written in Lua.
void compileLuaPart(LuaStack stack, const std::string& file) {
    if (!compileText(stack, findResource("lua/brimlake/gameAndBlocks/lua/" + file).value(), "=sandbox")) {
        lua_error(stack.raw());
    }
}

int loadModule(LuaStack stack) {
    const auto name = stack.get<std::string>(1);
    const std::string folder = name.starts_with("plugins.") ? "lua/" : "lua/brimlake/gameAndBlocks/";
    const bool isOwn = name.starts_with("plugins.") || name.starts_with("script.");
    const auto source = isOwn ? findResource(folder + replaceAll(name, ".", "/") + ".lua") : std::nullopt;
    if (!source) throw std::runtime_error("module '" + name + "' not found");
    if (!compileText(stack, *source, "=" + name)) lua_error(stack.raw());
    return 1;
}

// `string.find`, on which sandbox.lua builds the other pattern functions.
class Finder {
public:
    Finder(Pattern::Unit unit, LuaState& lua) : unit_(unit), pause_([&lua] { lua.checkpoint(); }), last_("", unit) {}

    int operator()(LuaStack stack) {
        const auto text = stack.get<std::string_view>(1);
        const auto source = stack.get<std::string_view>(2);
        const auto length = static_cast<std::int64_t>(text.size());
        const auto start = stack.get<std::optional<std::int64_t>>(3).value_or(1);
        const std::size_t from = std::clamp<std::int64_t>(start < 0 ? length + start : start - 1, 0, length);
        if (stack.get<bool>(4) || source.find_first_of("^$*+?.([%-") == std::string_view::npos) {
            return findPlain(stack, text, source, from);
        }

        // Going through a text asks for the same pattern again and again.
        if (source != lastSource_) {
            last_ = Pattern(source, unit_);
            lastSource_ = source;
        }
        const auto captures = last_.find(text, from, pause_);
        if (!captures) return stack.push(LuaValue());
        luaL_checkstack(stack.raw(), static_cast<int>(captures->size()) + 1, "captures");
        int count = stack.push(std::tuple(captures->front().begin + 1, captures->front().end));
        for (auto capture = captures->begin() + 1; capture != captures->end(); ++capture) {
            count += capture->isPosition ? stack.push(unitsIn(text.substr(0, capture->begin)) + 1)
                                         : stack.push(text.substr(capture->begin, capture->end - capture->begin));
        }
        return count;
    }

private:
    std::size_t unitsIn(std::string_view text) const {
        return unit_ == Pattern::Unit::byte ? text.size() : utf8::length(text, pause_);
    }

    // memmem goes through a text at up to a few milliseconds a megabyte, so a long one is searched in pieces that
    // overlap by the text sought less a byte, with a checkpoint between them. A piece is at least as long as what is
    // sought, which is why that is bounded too.
    int findPlain(LuaStack stack, std::string_view text, std::string_view wanted, std::size_t from) const {
        if (wanted.size() > longestPlainSought) {
            throw std::runtime_error("bad argument #2 to 'find' (the text to find is longer than " +
                                     std::to_string(longestPlainSought >> 20) + " MB)");
        }
        const std::size_t piece = std::max(searchedBetweenCheckpoints, wanted.size());
        for (std::size_t at = from; at + wanted.size() <= text.size(); at += piece) {
            if (at != from) pause_();
            const std::string_view window = text.substr(at, piece + wanted.size() - 1);
            if (const void* found = memmem(window.data(), window.size(), wanted.data(), wanted.size())) {
                const auto first = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
                return stack.push(std::tuple(first + 1, first + wanted.size()));
            }
        }
        return stack.push(LuaValue());
    }

    Pattern::Unit unit_;
    utf8::Pause pause_;
    std::string lastSource_;
    Pattern last_;
};

// sandbox.lua wraps LuaJIT's generator, which the compiler takes. Seeded thus, no two games draw alike.
void seedRandom(LuaStack stack) {
    lua_getglobal(stack.raw(), "math");
    lua_getfield(stack.raw(), -1, "randomseed");
    lua_pushnumber(stack.raw(), static_cast<double>(std::random_device()()));
    lua_call(stack.raw(), 1, 0);
    stack.pop();
}

// These call back into Lua from C, so they go through `serve`, which limits how deep that can go.
void limitNesting(LuaState& lua, const char* library, const char* name) {
    const LuaStack stack = lua.current();
    lua_getglobal(stack.raw(), library);
    const LuaValue original = LuaValue(stack, -1).field<LuaValue>(name);
    stack.pop();
    lua.library(library).native(name, [original](LuaStack call) {
        call.push(original);
        lua_insert(call.raw(), 1);
        lua_call(call.raw(), call.size() - 1, LUA_MULTRET);
        return call.size();
    });
}

}  // namespace

void openSandbox(LuaStack stack) {
    // Opening `jit` is what sets the compiler's parameters up; without it the compiler never starts. Games get
    // neither it nor `ffi`.
    for (const lua_CFunction open :
         {luaopen_base, luaopen_math, luaopen_string, luaopen_table, luaopen_os, luaopen_jit}) {
        lua_pushcfunction(stack.raw(), open);
        lua_call(stack.raw(), 0, 0);
    }
    lua_pushnil(stack.raw());
    lua_setglobal(stack.raw(), "jit");
    LuaState& lua = LuaState::of(stack);
    lua.library("_G").native("loadstring", loadText);
    lua.library("string").native("find", Finder(Pattern::Unit::byte, lua));
    seedRandom(stack);
    limitNesting(lua, "table", "sort");
    limitNesting(lua, "string", "format");
    limitNesting(lua, "os", "time");

    // Being C, a call of it leaves compiled code, where the watchdog's hook can run again.
    const auto rest = [](LuaStack call) {
        LuaState::of(call).checkpoint();
        return 0;
    };
    compileLuaPart(stack, "sandbox.lua");
    lua.pushFunction(stack, loadModule);
    lua.pushFunction(stack, [](LuaStack call) {
        printForDebugging(call.get<std::string_view>(1));
        return 0;
    });
    lua.pushFunction(stack, Finder(Pattern::Unit::character, lua));
    lua.pushFunction(stack, rest);
    // It answers how it takes a whole number from a number, which the long calls need too.
    lua_call(stack.raw(), 4, 1);
    compileLuaPart(stack, "longCalls.lua");
    lua_insert(stack.raw(), -2);
    lua.pushFunction(stack, rest);
    lua_call(stack.raw(), 2, 0);
}

bool compileText(LuaStack stack, std::string_view source, const std::string& chunkName) {
    if (const auto numeral = foreignNumeralIn(source)) {
        stack.push(shownChunkName(chunkName) + ": the number " + *numeral +
                   " is 64-bit or complex, which games cannot use");
        return false;
    }
    const lua_Reader nextPiece = [](lua_State* thread, void* unread, std::size_t* size) -> const char* {
        auto& rest = *static_cast<std::string_view*>(unread);
        LuaState& lua = LuaState::of(LuaStack(thread));
        lua.serve(thread, [&](LuaStack) {
            lua.checkpoint();
            return 0;
        });
        const std::string_view piece = rest.substr(0, compiledBetweenCheckpoints);
        rest.remove_prefix(piece.size());
        *size = piece.size();
        return piece.data();
    };
    return lua_loadx(stack.raw(), nextPiece, &source, chunkName.c_str(), "t") == 0;
}

void printForDebugging(std::string_view line) {
    if (utils.isSim) std::cerr << line << '\n';
}

}  // namespace brimlake
