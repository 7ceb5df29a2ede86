// `plugins.physics`, and an image's body as its properties. Without a body they read nil and ignore writes.
#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "platform/display/image.h"
#include "platform/physics/outline.h"
#include "platform/physics/physicsWorld.h"

namespace brimlake {
namespace {

using Numbers = std::vector<double>;

// An outline comes first: the blocks that set the other two clear it, so it is the latest whenever it is there.
ShapeRequest shapeFrom(const LuaValue& table) {
    // The radius is read whichever branch runs below, so a shape can carry a radius and paths at
    // once; without one the optional stays empty.
    ShapeRequest shape{.radius = table.field<std::optional<double>>("radius")};
    // Presence decides, not content: an outline with no paths in it still wins over `shape` and
    // leaves `paths` empty. Each inner list becomes one polygon, whereas `shape` is a single flat
    // list and gives exactly one.
    if (const auto outline = table.field<std::optional<std::vector<Numbers>>>("outline")) {
        for (const Numbers& path : *outline) shape.paths.push_back(polygonFromNumbers(path));
    } else if (const auto corners = table.field<std::optional<Numbers>>("shape")) {
        shape.paths = {polygonFromNumbers(*corners)};
    }
    return shape;
}

// Any type other than "dynamic", a misspelt one included, gives a fixed body. Density, friction
// and bounce are not read as optionals, unlike the shape's fields, so the table is expected to
// hold all three.
BodySettings settingsFrom(std::string_view type, const LuaValue& table) {
    return {.type = type == "dynamic" ? BodyType::dynamic : BodyType::fixed,
            .shape = shapeFrom(table),
            .density = table.field<double>("density"),
            .friction = table.field<double>("friction"),
            .bounce = table.field<double>("bounce")};
}

// The functions hold the world by reference and run long after this returns, so the world has to
// outlive them; `bindPhysics` has the run keep it.
void bindWorld(LuaState& lua, PhysicsWorld& world) {
    lua.library("plugins.physics")
        .function("addBody",
                  [&world](LuaValue image, std::string type, LuaValue table, LuaValue onContact) {
                      Body& body = world.addBody(image.as<Ref<Image>>(), settingsFrom(type, table));
                      // A removed object would go to Lua as nil, and its contacts still have to end.
                      body.tag = image;
                      // Image and listener are captured by value because the parameters end with
                      // this call. The cast throws `std::bad_any_cast` if the other body's tag is
                      // not a `LuaValue`, so whatever adds a body to this world has to tag it as
                      // above. Lua gets true when the contact began and false for any other phase.
                      body.onContact = [image, onContact](ContactPhase phase, const Body& other) {
                          onContact(image, std::any_cast<const LuaValue&>(other.tag), phase == ContactPhase::began);
                      };
                  })
        .function("removeBody", [&world](Image& image) { world.removeBody(image); })
        .function("setGravity",
                  [&world](double x, double y) {
                      world.setGravity({x, y});
                  })
        .function("showHitboxes", [&world](bool shown) { world.showHitboxes(shown); })
        .function("traceOutline", [](Image& image, double coarseness) {
            // One flat list of numbers for each path, the nested form that `shapeFrom` reads from
            // `outline`, so a script can hand the result on to `addBody`. Only the picture is
            // used, so the image needs no body yet.
            std::vector<Numbers> outline;
            for (const Polygon& path : traceOutline(*image.picture(), coarseness)) {
                outline.push_back(numbersOfPolygon(path));
            }
            return outline;
        });
}

// `Value` is deduced from getter and setter together, so both must use exactly the same type or
// the call does not compile.
template <typename Value>
void bindBodyProperty(LuaState& lua, PhysicsWorld& world, const char* name, Value (Body::*get)() const,
                      void (Body::*set)(Value)) {
    lua.displayClass<Image>().property(
        name,
        [&world, get](Image& image) {
            // Looked up on each access rather than captured, since a script can add or remove the
            // body at any time.
            const Body* body = world.bodyOf(image);
            return body ? std::optional((body->*get)()) : std::nullopt;
        },
        [&world, set](Image& image, std::optional<Value> value) {
            // Assigning nil gives an empty optional, which is ignored even when there is a body:
            // the old value stays.
            if (Body* body = world.bodyOf(image); body && value) (body->*set)(*value);
        });
}

// Single values become properties. A velocity has two components, so it is a pair of methods that
// return and take two numbers.
void bindBodies(LuaState& lua, PhysicsWorld& world) {
    bindBodyProperty(lua, world, "angularVelocity", &Body::angularVelocity, &Body::setAngularVelocity);
    bindBodyProperty(lua, world, "gravityScale", &Body::gravityScale, &Body::setGravityScale);
    bindBodyProperty(lua, world, "isSensor", &Body::isSensor, &Body::setSensor);
    bindBodyProperty(lua, world, "keepsAngle", &Body::keepsAngle, &Body::setKeepsAngle);
    lua.displayClass<Image>()
        .method("linearVelocity",
                [&world](Image& image) {
                    const Body* body = world.bodyOf(image);
                    // Without a body this gives 0, 0 instead of the nil that the properties give,
                    // so scripts can calculate with the result unchecked.
                    const Point velocity = body ? body->velocity() : Point{};
                    return std::tuple(velocity.x, velocity.y);
                })
        .method("setVelocity",
                [&world](Image& image, double x, double y) {
                    // Both components are replaced. To change only x, a script reads
                    // `linearVelocity` first and passes the old y back.
                    if (Body* body = world.bodyOf(image)) body->setVelocity({x, y});
                })
        .method("twist", [&world](Image& image, double torque) {
            if (Body* body = world.bodyOf(image)) body->twist(torque);
        });
}

}  // namespace

void bindPhysics(GameRun& run) {
    auto& world = run.keep<PhysicsWorld>();
    world.setGiveUp([&run](double stepMs) { return run.endIfStuck(stepMs); });
    // Whatever a script last passed to `showHitboxes`, they are off once the run has ended.
    run.onEnd([&world] { world.showHitboxes(false); });
    bindWorld(run.lua(), world);
    bindBodies(run.lua(), world);
}

}  // namespace brimlake
