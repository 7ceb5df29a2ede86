/*
 * Writes projects through the application's own storage functions, so a test finds them in the
 * form those functions give. A builder holds little more than a folder name: its calls read or
 * change what is stored there, and a copy of it works on the same object or scene. Formulas are
 * flat lists of key and value pairs that `+` joins end to end.
 */
#include "support/projectBuilder.h"

#include "brimlake/modules/folderParts.h"
#include "brimlake/settings/settings.h"
#include "support/appTest.h"

namespace brimlake {

namespace {

void addVariable(const std::string& owner, VariableKind kind, Id id, const std::string& name) {
    std::vector<VariableEntry> entries = funsP::readVariables(owner, kind);
    // At the front, so the variable added last is listed first.
    entries.insert(entries.begin(), {id, name});
    funsP::writeVariables(owner, kind, entries);
}

}  // namespace

Formula num(double number) {
    return {{"number", number}};
}

Formula text(const std::string& text) {
    return {{"text", text}};
}

Formula fn(const std::string& name) {
    return {{"function", name}};
}

Formula op(const std::string& symbol) {
    return {{symbol, symbol}};
}

// `call("max", {num(1), num(2)})` gives six elements: max, the opening bracket, 1, a comma, 2 and
// the closing bracket. Without arguments the loop is skipped and the brackets stay empty.
Formula call(const std::string& name, const std::vector<Formula>& arguments) {
    Formula formula = fn(name) + fn("(");
    for (const Formula& argument : arguments) {
        // The first argument is known by its address, not its value, so equal arguments still get
        // their commas.
        formula = formula + (&argument == &arguments.front() ? Formula{} : fn(",")) + argument;
    }
    return formula + fn(")");
}

Formula globalVariable(Id id) {
    return {{"globalVariable", id}};
}

Formula localVariable(Id id) {
    return {{"localVariable", id}};
}

Formula globalArray(Id id) {
    return {{"globalArray", id}};
}

Formula localArray(Id id) {
    return {{"localArray", id}};
}

// `left` is a copy, so a formula kept in a test can be reused. Joining adds no grouping: a sum
// followed by `op("×")` needs its brackets written out.
Formula operator+(Formula left, const Formula& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Selector pick(const std::string& kind, Value value) {
    return {kind, std::move(value)};
}

BlockRecord block(const std::string& type, std::vector<Parameter> params) {
    return {type, std::move(params)};
}

BlockRecord switchedOff(BlockRecord record) {
    record.isOn = false;
    return record;
}

ObjectBuilder& ObjectBuilder::script(const Script& records) {
    funsP::writeScript(folder, records);
    return *this;
}

ObjectBuilder& ObjectBuilder::image(const std::string& name, int width, int height) {
    return image(name, plainPng(width, height, Color{1, 0.5, 0}));
}

ObjectBuilder& ObjectBuilder::image(const std::string& name, const std::string& bytes) {
    funsP::addMedium(folder, MediaKind::image, name, bytes);
    return *this;
}

ObjectBuilder& ObjectBuilder::sound(const std::string& name, const std::string& bytes) {
    funsP::addMedium(folder, MediaKind::sound, name, bytes);
    return *this;
}

ObjectBuilder& ObjectBuilder::video(const std::string& name, const std::string& bytes) {
    funsP::addMedium(folder, MediaKind::video, name, bytes);
    return *this;
}

ObjectBuilder& ObjectBuilder::variable(Id variableId, const std::string& name) {
    addVariable(folder, VariableKind::variable, variableId, name);
    return *this;
}

ObjectBuilder& ObjectBuilder::array(Id arrayId, const std::string& name) {
    addVariable(folder, VariableKind::array, arrayId, name);
    return *this;
}

ObjectBuilder SceneBuilder::background() const {
    // The background is the first entry of the scene's list; `at` throws if the list is empty.
    const Id id = funsP::readObjects(folder).at(0).id;
    return {id, funsP::objectFolder(folder, id)};
}

ObjectBuilder SceneBuilder::object(const std::string& name) const {
    const ObjectEntry object = funsP::appendObject(folder, {name}, [](const std::string& path) {
        // The folder is filled before it is committed.
        disk::NewFolder made(funsP::onDisk(path));
        funsP::putObject(made, "");
        made.commit();
    });
    return {object.id, funsP::objectFolder(folder, object.id)};
}

void SceneBuilder::groupHeader(const std::string& name, GroupState state) const {
    std::vector<ObjectEntry> objects = funsP::readObjects(folder);
    // Only the list entry is written; no folder is made for a header, so there is no builder to
    // return.
    objects.push_back({.name = name, .group = state});
    funsP::writeObjects(folder, objects);
}

void SceneBuilder::function(Id functionId, const std::string& name, int useCount) const {
    std::vector<FunctionEntry> functions = funsP::readFunctions(folder);
    functions.insert(functions.begin(), {functionId, name, useCount});
    funsP::writeFunctions(folder, functions);
}

// `folder` is declared before `firstScene` and so is set first, which reading the scene needs. A
// later builder takes over `app`, so the project made last is the open one until something else
// sets it.
ProjectBuilder::ProjectBuilder(const std::string& name)
    : folder(funsP::addProject(name, false).id),
      firstScene{funsP::readScenes(folder).at(0), funsP::sceneFolder(folder, 1)} {
    app.idProject = folder;
    app.nmProject = name;
}

SceneBuilder ProjectBuilder::scene(const std::string& name) const {
    const SceneEntry entry = funsP::addScene(folder, name);
    return {entry, funsP::sceneFolder(folder, entry.id)};
}

void ProjectBuilder::variable(Id variableId, const std::string& name) const {
    addVariable(folder, VariableKind::variable, variableId, name);
}

void ProjectBuilder::array(Id arrayId, const std::string& name) const {
    addVariable(folder, VariableKind::array, arrayId, name);
}

}  // namespace brimlake
