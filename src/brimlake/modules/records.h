// The entries of a project's list files. They keep whatever they do not understand, so that reading a list and writing
// it back changes nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brimlake {

using Id = std::int64_t;

// A JSON value that is carried along unread, as its text.
struct RawJson {
    std::string text;

    friend bool operator==(const RawJson&, const RawJson&) = default;
};

// The elements of a JSON list after those that a record knows.
using Surplus = std::vector<RawJson>;

// The second element of a token or of a selector pair.
struct Value {
    std::variant<std::monostate, double, std::string, RawJson> held;

    Value() = default;
    Value(int number) : held(static_cast<double>(number)) {}
    Value(Id id) : held(static_cast<double>(id)) {}
    Value(double number) : held(number) {}
    Value(std::string text) : held(std::move(text)) {}
    Value(const char* text) : held(std::string(text)) {}
    Value(std::optional<Id> id) : Value(id ? Value(*id) : Value()) {}
    explicit Value(RawJson other) : held(std::move(other)) {}

    bool isAbsent() const { return std::holds_alternative<std::monostate>(held); }
    const double* number() const { return std::get_if<double>(&held); }
    const std::string* text() const { return std::get_if<std::string>(&held); }
    bool is(std::string_view wanted) const { return text() && *text() == wanted; }
    // Only a whole number that is not negative is an id, so an id is always safe inside a path or a Lua name.
    std::optional<Id> id() const;

    friend bool operator==(const Value&, const Value&) = default;
};

// [kind, value], or [kind, value, object id] for `touchesObject2`.
struct FormulaToken {
    std::string kind;
    Value value;
    std::optional<Id> objectId;
    Surplus surplus;

    friend bool operator==(const FormulaToken&, const FormulaToken&) = default;
};

using Formula = std::vector<FormulaToken>;

// [kind, value], or [kind] while nothing is chosen. A hit-box shape is ["shapeHitbox", its JSON text].
struct Selector {
    std::string kind;
    Value value;
    Surplus surplus;

    friend bool operator==(const Selector&, const Selector&) = default;
};

using Parameter = std::variant<Formula, Selector, RawJson>;

// [type, parameters, "on" or "off"].
struct BlockRecord {
    std::string type;
    std::vector<Parameter> params;
    bool isOn = true;
    Surplus surplus;

    // By zero-based index. A parameter that is missing or of another form reads as empty.
    const Formula& formula(std::size_t index) const;
    const Selector& selector(std::size_t index) const;

    friend bool operator==(const BlockRecord&, const BlockRecord&) = default;
};

using Script = std::vector<BlockRecord>;

// [name, id]: a scene, an image, a sound or a video.
struct NamedEntry {
    std::string name;
    Id id = 0;
    Surplus surplus;

    friend bool operator==(const NamedEntry&, const NamedEntry&) = default;
};

using SceneEntry = NamedEntry;
using MediaEntry = NamedEntry;

// How a running game last showed an object.
struct LastRunState {
    double size = 1;  // 1 is 100 percent
    double rotation = 0;
    std::optional<std::string> path;

    friend bool operator==(const LastRunState&, const LastRunState&) = default;
};

enum class GroupState { open, closed };

// [name, id, optional last run state], or the group header [name, "open" or "closed"].
struct ObjectEntry {
    std::string name;
    Id id = 0;
    std::optional<GroupState> group;
    std::optional<LastRunState> lastRun;
    Surplus surplus;

    bool isHeader() const { return group.has_value(); }

    friend bool operator==(const ObjectEntry&, const ObjectEntry&) = default;
};

// [id, name, optional saved value]: a variable or an array.
struct VariableEntry {
    Id id = 0;
    std::string name;
    std::optional<RawJson> saved;
    Surplus surplus;

    friend bool operator==(const VariableEntry&, const VariableEntry&) = default;
};

// [id, name, use count].
struct FunctionEntry {
    Id id = 0;
    std::string name;
    std::int64_t useCount = 0;
    Surplus surplus;

    friend bool operator==(const FunctionEntry&, const FunctionEntry&) = default;
};

struct ProjectOptions {
    bool isHorizontal = false;  // "orientation"
    bool aspectRatio = false;
    double displayWidth = 720;
    double displayHeight = 1280;
    std::optional<std::string> description;
    std::optional<std::string> note;
    std::optional<std::string> name;
    std::vector<std::pair<std::string, RawJson>> otherKeys;

    friend bool operator==(const ProjectOptions&, const ProjectOptions&) = default;
};

}  // namespace brimlake
