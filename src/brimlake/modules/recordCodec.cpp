/*
 * Turns the JSON texts of a project into records and back. decodeEntries parses a list and hands
 * each element to the fromJson overload for its type; encodeEntries goes the other way through
 * toJson. Records are lists read by index, and elements after the known ones travel as surplus
 * text that is appended again on writing. Options are an object instead, from which the known keys
 * are taken and the rest kept as other keys.
 */
#include "brimlake/modules/recordCodec.h"

#include <algorithm>

#include "brimlake/modules/jsonText.h"

namespace brimlake {

namespace {

// Null beyond the end.
const Json& element(const Json& list, std::size_t index) {
    static const Json null;
    // Also refuses a record that is not a list, so the overloads that read by index need no such
    // check of their own.
    requireShape(list.is_array());
    return index < list.size() ? list[index] : null;
}

Surplus surplusFrom(const Json& list, std::size_t first) {
    Surplus surplus;
    for (std::size_t index = first; index < list.size(); ++index) surplus.push_back({jsonText(list[index])});
    return surplus;
}

// Nulls at the end stand for elements that are absent.
Json withSurplus(Json::array_t known, const Surplus& surplus) {
    while (surplus.empty() && known.back().is_null()) known.pop_back();
    // With surplus present, nulls before it stay as placeholders: a variable without a saved value
    // is written as [5, "x", null, extra], since extra would otherwise be read back as the saved
    // value.
    for (const RawJson& extra : surplus) known.push_back(parseJson(extra.text));
    return known;
}

Value valueFrom(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return textFrom(json);
    return Value(RawJson{jsonText(json)});
}

Json toJson(const Value& value) {
    if (value.number()) return jsonNumber(*value.number());
    if (value.text()) return *value.text();
    return value.isAbsent() ? Json() : parseJson(std::get<RawJson>(value.held).text);
}

bool startsWithKind(const Json& json) {
    return json.is_array() && !json.empty() && json[0].is_string();
}

FormulaToken tokenFrom(const Json& json) {
    // A third element counts as an object id only if it is a whole number that is not negative. In
    // ["touchesObject2", "a", 7] the surplus starts at index 3; with "b" in place of 7 it starts
    // at index 2 and keeps "b".
    const std::optional<Id> objectId = valueFrom(element(json, 2)).id();
    return {textFrom(json[0]), valueFrom(element(json, 1)), objectId, surplusFrom(json, objectId ? 3 : 2)};
}

Json toJson(const FormulaToken& token) {
    Json::array_t known{token.kind, toJson(token.value)};
    if (token.objectId) known.push_back(*token.objectId);
    return withSurplus(std::move(known), token.surplus);
}

// Tells the forms apart by shape: a list that begins with a text is a selector, a list whose
// elements all are such lists is a formula, and anything else stays raw. An empty list passes
// all_of and becomes an empty formula. One element of another shape makes the whole parameter raw,
// so nothing in it is lost.
Parameter parameterFrom(const Json& json) {
    if (startsWithKind(json)) return Selector{textFrom(json[0]), valueFrom(element(json, 1)), surplusFrom(json, 2)};
    if (!json.is_array() || !std::all_of(json.begin(), json.end(), startsWithKind)) return RawJson{jsonText(json)};
    Formula formula;
    formula.reserve(json.size());
    for (const Json& token : json) formula.push_back(tokenFrom(token));
    return formula;
}

Json toJson(const Parameter& parameter) {
    if (const auto* other = std::get_if<RawJson>(&parameter)) return parseJson(other->text);
    if (const auto* pair = std::get_if<Selector>(&parameter)) {
        return withSurplus({pair->kind, toJson(pair->value)}, pair->surplus);
    }
    Json tokens = Json::array();
    for (const FormulaToken& token : std::get<Formula>(parameter)) tokens.push_back(toJson(token));
    return tokens;
}

void fromJson(const Json& json, BlockRecord& record) {
    record.type = textFrom(element(json, 0));
    const Json& params = element(json, 1);
    // Missing parameters arrive as null, which counts as empty, and the loop then adds nothing.
    requireShape(params.is_array() || params.empty());
    for (const Json& parameter : params) record.params.push_back(parameterFrom(parameter));
    const Json& state = element(json, 2);
    // Only the text "off" switches a block off; a missing state reads as on.
    record.isOn = !state.is_string() || textFrom(state) != "off";
    record.surplus = surplusFrom(json, 3);
}

Json toJson(const BlockRecord& record) {
    Json params = Json::array();
    for (const Parameter& parameter : record.params) params.push_back(toJson(parameter));
    return withSurplus({record.type, std::move(params), record.isOn ? "on" : "off"}, record.surplus);
}

void fromJson(const Json& json, NamedEntry& entry) {
    entry = {textFrom(element(json, 0)), idFrom(element(json, 1)), surplusFrom(json, 2)};
}

Json toJson(const NamedEntry& entry) {
    return withSurplus({entry.name, entry.id}, entry.surplus);
}

// Works on its own copy because reading changes it: [] on a missing key adds a null. A size or
// rotation that is not a number leaves the default, 1 or 0.
LastRunState lastRunFrom(Json json) {
    LastRunState state{.path = takeText(json, "path")};
    if (json["size"].is_number()) state.size = json["size"];
    if (json["rotation"].is_number()) state.rotation = json["rotation"];
    return state;
}

Json toJson(const LastRunState& state) {
    Json json{{"size", jsonNumber(state.size)}, {"rotation", jsonNumber(state.rotation)}};
    if (state.path) json["path"] = *state.path;
    return json;
}

void fromJson(const Json& json, ObjectEntry& entry) {
    entry.name = textFrom(element(json, 0));
    const Json& idOrState = element(json, 1);
    // A group header has its state where an object has its id, and its own id stays 0.
    if (idOrState == "open" || idOrState == "closed") {
        entry.group = idOrState == "open" ? GroupState::open : GroupState::closed;
    } else {
        entry.id = idFrom(idOrState);
        if (element(json, 2).is_object()) entry.lastRun = lastRunFrom(json[2]);
    }
    // Where no last run was read, the surplus begins at index 2, so a third element of another
    // form is kept.
    entry.surplus = surplusFrom(json, entry.lastRun ? 3 : 2);
}

Json toJson(const ObjectEntry& entry) {
    if (entry.group)
        return withSurplus({entry.name, entry.group == GroupState::open ? "open" : "closed"}, entry.surplus);
    Json::array_t known{entry.name, entry.id};
    if (entry.lastRun) known.push_back(toJson(*entry.lastRun));
    return withSurplus(std::move(known), entry.surplus);
}

void fromJson(const Json& json, VariableEntry& entry) {
    entry = {idFrom(element(json, 0)), textFrom(element(json, 1)), std::nullopt, surplusFrom(json, 3)};
    // Null counts as no saved value. The direct json[2] is reached only once element has found
    // something there.
    if (!element(json, 2).is_null()) entry.saved = RawJson{jsonText(json[2])};
}

Json toJson(const VariableEntry& entry) {
    return withSurplus({entry.id, entry.name, entry.saved ? parseJson(entry.saved->text) : Json()}, entry.surplus);
}

// A count that is missing or null stays 0. A negative one goes through idFrom without its sign,
// which is then put back: -2 becomes 2 and then -2.
void fromJson(const Json& json, FunctionEntry& entry) {
    entry = {idFrom(element(json, 0)), textFrom(element(json, 1)), 0, surplusFrom(json, 3)};
    const Json& uses = element(json, 2);
    if (uses.is_null()) return;
    requireShape(uses.is_number());
    // Deleting blocks can take a count below zero.
    entry.useCount = uses < 0 ? -idFrom(-uses.get<double>()) : idFrom(uses);
}

Json toJson(const FunctionEntry& entry) {
    return withSurplus({entry.id, entry.name, entry.useCount}, entry.surplus);
}

void fromJson(const Json& json, Id& id) {
    id = idFrom(json);
}

Json toJson(Id id) {
    return id;
}

// A missing key leaves the default size; one that is present must be a number above 0. Erasing it
// keeps it out of otherKeys.
void takeSize(Json& options, const std::string& key, double& size) {
    if (!options.contains(key)) return;
    requireShape(options[key].is_number() && options[key] > 0);
    size = options[key];
    options.erase(key);
}

}  // namespace

template <typename Entry>
std::vector<Entry> decodeEntries(std::string_view text) {
    const Json list = parseJson(text);
    requireShape(list.is_array());
    std::vector<Entry> entries(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) fromJson(list[index], entries[index]);
    return entries;
}

template <typename Entry>
std::string encodeEntries(const std::vector<Entry>& entries) {
    Json list = Json::array();
    for (const Entry& entry : entries) list.push_back(toJson(entry));
    return jsonText(list);
}

// The header only declares the templates, so other source files can use an entry type only if both
// of its lines stand here.
template std::vector<BlockRecord> decodeEntries(std::string_view);
template std::vector<NamedEntry> decodeEntries(std::string_view);
template std::vector<ObjectEntry> decodeEntries(std::string_view);
template std::vector<VariableEntry> decodeEntries(std::string_view);
template std::vector<FunctionEntry> decodeEntries(std::string_view);
template std::vector<Id> decodeEntries(std::string_view);
template std::string encodeEntries(const std::vector<BlockRecord>&);
template std::string encodeEntries(const std::vector<NamedEntry>&);
template std::string encodeEntries(const std::vector<ObjectEntry>&);
template std::string encodeEntries(const std::vector<VariableEntry>&);
template std::string encodeEntries(const std::vector<FunctionEntry>&);
template std::string encodeEntries(const std::vector<Id>&);

ProjectOptions decodeOptions(std::string_view text) {
    Json json = parseJson(text);
    if (json == Json::array()) return {};
    requireShape(json.is_object());

    ProjectOptions options{.isHorizontal = takeText(json, "orientation") == "horizontal",
                           .aspectRatio = json["aspectRatio"] == true,
                           .description = takeText(json, "description"),
                           .note = takeText(json, "note"),
                           .name = takeText(json, "name")};
    // The comparison above leaves this key in place, and even adds it as null where it was
    // missing, so it would otherwise end up in otherKeys.
    json.erase("aspectRatio");
    takeSize(json, "displayWidth", options.displayWidth);
    takeSize(json, "displayHeight", options.displayHeight);
    options.otherKeys = keysOf(json);
    return options;
}

std::string encodeOptions(const ProjectOptions& options) {
    // The known keys are set on top of the others, so they win if a name occurs in both.
    Json json = objectOf(options.otherKeys);
    json["orientation"] = options.isHorizontal ? "horizontal" : "vertical";
    json["aspectRatio"] = options.aspectRatio;
    json["displayWidth"] = jsonNumber(options.displayWidth);
    json["displayHeight"] = jsonNumber(options.displayHeight);
    if (options.description) json["description"] = *options.description;
    if (options.note) json["note"] = *options.note;
    if (options.name) json["name"] = *options.name;
    return jsonText(json);
}

}  // namespace brimlake
