// Short ways to write formulas, blocks and whole projects in a test or a benchmark.
//
//     ProjectBuilder project;
//     project.variable(1, "score");
//     project.object("Cat").image("cat").script({block("start"), block("wait", {num(2)})});
//
// Every call writes to the documents directory at once.
#pragma once

#include <string>
#include <vector>

#include "brimlake/modules/funsP.h"

namespace brimlake {

// Formulas, joined with +: `fn("sin") + op("(") + num(90) + op(")")`.
Formula num(double number);
Formula text(const std::string& text);
// A function, constant, comparison, bracket or comma from the palettes.
Formula fn(const std::string& name);
// A key of the formula keyboard: ( ) + - × ÷ =
Formula op(const std::string& symbol);
// The name, then the arguments in brackets.
Formula call(const std::string& name, const std::vector<Formula>& arguments);
Formula globalVariable(Id id);
Formula localVariable(Id id);
Formula globalArray(Id id);
Formula localArray(Id id);
Formula operator+(Formula left, const Formula& right);

// A selector pair: `pick("images", 3)`, `pick("typeBody", "dynamic")`, or `pick("sounds")` with nothing chosen.
Selector pick(const std::string& kind, Value value = {});

BlockRecord block(const std::string& type, std::vector<Parameter> params = {});
BlockRecord switchedOff(BlockRecord record);

// The first of each kind of medium in a project gets id 1, the next 2, and so on.
class ObjectBuilder {
public:
    Id id = 0;
    std::string folder;

    ObjectBuilder& script(const Script& records);
    // An opaque picture of one colour.
    ObjectBuilder& image(const std::string& name, int width = 100, int height = 100);
    ObjectBuilder& image(const std::string& name, const std::string& bytes);
    ObjectBuilder& sound(const std::string& name, const std::string& bytes);
    ObjectBuilder& video(const std::string& name, const std::string& bytes);
    ObjectBuilder& variable(Id variableId, const std::string& name);
    ObjectBuilder& array(Id arrayId, const std::string& name);
};

class SceneBuilder {
public:
    SceneEntry entry;
    std::string folder;

    ObjectBuilder background() const;
    // Without images. The first scene's background is object 1, so the first of these is object 2.
    ObjectBuilder object(const std::string& name) const;
    void groupHeader(const std::string& name, GroupState state = GroupState::open) const;
    void function(Id functionId, const std::string& name, int useCount = 1) const;
};

// A new listed project with one scene, whose design size is the content size.
class ProjectBuilder {
public:
    // Also makes it the open project: `app.idProject` and `app.nmProject`.
    explicit ProjectBuilder(const std::string& name = "Game");

    std::string folder;  // "project_N"
    SceneBuilder firstScene;

    SceneBuilder scene(const std::string& name) const;
    ObjectBuilder background() const { return firstScene.background(); }
    ObjectBuilder object(const std::string& name) const { return firstScene.object(name); }
    void variable(Id variableId, const std::string& name) const;
    void array(Id arrayId, const std::string& name) const;
};

}  // namespace brimlake
