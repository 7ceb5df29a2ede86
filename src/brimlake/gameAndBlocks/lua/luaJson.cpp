/*
 * Turns a Lua value into JSON text and back. `encodeJson` runs an Encoder, which walks the value
 * recursively on the Lua stack and appends to one string; `pushDecodedJson` runs the SAX parser of
 * nlohmann, whose events a Decoder turns into tables on the stack. Both call `checkpoint` as they
 * go, and throw when the nesting or the text passes the limits. A text that is not valid JSON
 * gives nil.
 */
#include "brimlake/gameAndBlocks/lua/luaJson.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <lua.hpp>
#include <nlohmann/json.hpp>

#include "brimlake/gameAndBlocks/lua/luaState.h"
#include "platform/core/utf8.h"

namespace brimlake {
namespace {

using Json = nlohmann::json;

// For the encoder the outermost value has depth 0, so depth 50 still passes and 51 throws. This
// also ends the walk of a table that contains itself.
constexpr std::size_t deepestNesting = 50;
// The text is outside the interpreter's capped memory.
constexpr std::size_t longestText = 32 << 20;
// Walking an object needs three at once: the key, its value and a copy of the key.
constexpr int slotsPerLevel = 4;
// Quoting and reading a long text take seconds, so they go in pieces of this many bytes, with a checkpoint between.
constexpr std::size_t pieceBytes = 1 << 20;

void requireWithinLimits(std::size_t depth, std::size_t length) {
    if (depth > deepestNesting) throw std::runtime_error("too deeply nested for JSON");
    if (length > longestText) throw std::runtime_error("too large for JSON");
}

class Encoder {
public:
    explicit Encoder(LuaStack stack) : stack_(stack), thread_(stack.raw()) {}

    // Takes the value off the top.
    void value(std::size_t depth) {
        // The text grows with each value, so its length is checked here too, not just at the
        // start.
        requireWithinLimits(depth, text.size());
        LuaState::of(stack_).checkpoint();
        switch (lua_type(thread_, -1)) {
            case LUA_TBOOLEAN: text += stack_.get<bool>(-1) ? "true" : "false"; break;
            case LUA_TNUMBER: number(stack_.get<double>(-1)); break;
            case LUA_TSTRING: quoted(stack_.get<std::string_view>(-1)); break;
            case LUA_TTABLE: table(depth); break;
            default: text += "null";
        }
        // Takes the value off for every kind, so `table` has to leave the stack as it found it.
        stack_.pop();
    }

    std::string text;

private:
    // JSON has no infinity and no NaN, so they become null. fmt writes the shortest digits that
    // read back as the same number, so 0.1 stays 0.1.
    void number(double value) { text += std::isfinite(value) ? fmt::format("{}", value) : "null"; }

    // Cut between characters, each piece quotes as it would within the whole.
    void quoted(std::string_view value) {
        requireWithinLimits(0, value.size());
        text += '"';
        while (!value.empty()) {
            const std::string_view piece = utf8::prefixWithin(value, pieceBytes);
            // Bytes that are not valid UTF-8 are replaced instead of making `dump` throw.
            const std::string quotedPiece = Json(piece).dump(-1, ' ', false, Json::error_handler_t::replace);
            // The piece comes with its own quotes, which are left out: of the four characters of
            // "ab", two are taken from position 1.
            text.append(quotedPiece, 1, quotedPiece.size() - 2);
            value.remove_prefix(piece.size());
            LuaState::of(stack_).checkpoint();
            requireWithinLimits(0, text.size());
        }
        text += '"';
    }

    void table(std::size_t depth) {
        luaL_checkstack(thread_, slotsPerLevel, "JSON");
        const auto length = arrayLength();
        if (!length) return object(depth);
        text += '[';
        for (int position = 1; position <= *length; ++position) {
            if (position > 1) text += ',';
            // A hole is read as nil and written as null, so a table with 1 at key 1 and 3 at key 3
            // becomes [1,null,3].
            lua_rawgeti(thread_, -1, position);
            value(depth + 1);
        }
        text += ']';
    }

    void object(std::size_t depth) {
        // The first pass writes the brace where later ones write a comma, which needs at least one
        // pair. That holds, as `arrayLength` gives 0 for an empty table and it is written as [].
        char separator = '{';
        for (stack_.pushNil(); lua_next(thread_, -2);) {
            text += std::exchange(separator, ',');
            // Reading a number as a text changes it in place, which would derail the traversal.
            lua_pushvalue(thread_, -2);
            quoted(stack_.get<std::string_view>(-1));
            stack_.pop();
            text += ':';
            value(depth + 1);
        }
        text += '}';
    }

    // A list may have a few holes.
    std::optional<int> arrayLength() const {
        double last = 0;
        double count = 0;
        for (stack_.pushNil(); lua_next(thread_, -2); ++count) {
            stack_.pop();
            // A key that is no number counts as 0, which the next test refuses, as it does
            // fractions and negative numbers.
            const double key = lua_type(thread_, -1) == LUA_TNUMBER ? stack_.get<double>(-1) : 0;
            if (key < 1 || key != std::floor(key)) {
                // Leaving the traversal early leaves its key on the stack, so it is taken off
                // here.
                stack_.pop();
                return std::nullopt;
            }
            last = std::max(last, key);
        }
        // The limit keeps a sparse table from filling the text with nulls. Keys 1, 2 and 12 are
        // three, and 12 <= 2 * 3 + 10, so they make a list; a lone key 13 exceeds 2 * 1 + 10 = 12
        // and makes an object.
        return last <= 2 * count + 10 ? std::optional(static_cast<int>(last)) : std::nullopt;
    }

    LuaStack stack_;
    lua_State* thread_;
};

// Reads a text for the parser, with a checkpoint after each piece: a long text within quotes is one step of it.
class CheckedReader {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CheckedReader(const char* at, LuaState* lua) : at_(at), lua_(lua) {}

    reference operator*() const { return *at_; }
    CheckedReader& operator++() {
        ++at_;
        // Testing the address needs no counter, and comes true once in each piece. The end marker
        // has no state and makes no checkpoint.
        if (lua_ && reinterpret_cast<std::uintptr_t>(at_) % pieceBytes == 0) lua_->checkpoint();
        return *this;
    }
    CheckedReader operator++(int) {
        CheckedReader before = *this;
        ++*this;
        return before;
    }
    // Only the position counts, since the start and the end marker differ in `lua_`.
    bool operator==(const CheckedReader& other) const { return at_ == other.at_; }

private:
    const char* at_;
    LuaState* lua_;
};

// Builds the value on the stack as the parser meets its parts, where the memory cap sees it.
class Decoder : public Json::json_sax_t {
public:
    explicit Decoder(LuaStack stack) : stack_(stack) {}

    bool null() override { return add(LuaValue()); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    bool binary(binary_t&) override { return false; }
    // The name waits on the stack until its value lies above it, and `store` then takes both.
    bool key(string_t& name) override { return stack_.push(name); }
    bool start_object(std::size_t) override { return open(inObject); }
    bool start_array(std::size_t) override { return open(0); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    // False makes the parser stop and report failure, where an exception would otherwise be
    // thrown.
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    static constexpr int inObject = -1;

    template <typename T>
    bool add(const T& value) {
        stack_.push(value);
        return store();
    }

    bool open(int length) {
        requireWithinLimits(lengths_.size(), 0);
        luaL_checkstack(stack_.raw(), slotsPerLevel, "JSON");
        lua_newtable(stack_.raw());
        lengths_.push_back(length);
        return true;
    }

    bool close() {
        // The finished table is on top, and with its own entry gone `store` puts it into its
        // parent like any other value.
        lengths_.pop_back();
        return store();
    }

    bool store() {
        LuaState::of(stack_).checkpoint();
        // With no table open, the value is the whole result and stays on the stack.
        if (lengths_.empty()) return true;
        if (lengths_.back() == inObject) {
            lua_rawset(stack_.raw(), -3);
        } else {
            // The count goes up for a null as well, so in [1,null,3] the 3 still lands at position
            // 3.
            lua_rawseti(stack_.raw(), -2, ++lengths_.back());
        }
        return true;
    }

    LuaStack stack_;
    // One entry for each open table, innermost last: the number of items so far in a list, or
    // `inObject`.
    std::vector<int> lengths_;
};

}  // namespace

std::string encodeJson(LuaStack stack, int index) {
    if (stack.isNil(index)) return "null";
    // The encoder takes its value off the stack, so it gets a copy and the caller's stays in
    // place.
    lua_pushvalue(stack.raw(), index);
    Encoder encoder(stack);
    encoder.value(0);
    return std::move(encoder.text);
}

void pushDecodedJson(LuaStack stack, std::string_view text) {
    requireWithinLimits(0, text.size());
    const int before = stack.size();
    Decoder decoder(stack);
    LuaState* lua = &LuaState::of(stack);
    const CheckedReader first(text.data(), lua), last(text.data() + text.size(), nullptr);
    // The parser is strict by default, so anything but white space after the value counts as
    // failure too.
    if (Json::sax_parse(first, last, &decoder)) return;
    // A failed parse can leave half-built tables and names behind, so the stack is cut back before
    // the nil goes on. Either way, a return leaves exactly one new value.
    lua_settop(stack.raw(), before);
    stack.pushNil();
}

}  // namespace brimlake
