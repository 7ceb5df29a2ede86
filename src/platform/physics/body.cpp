/*
 * Keeps a display object and its solver body in agreement, turning units and degrees into metres
 * and radians and back. Building makes a body of weightless fixtures and then sets one mass,
 * worked out from the hitbox. Two remembered poses join the sides: followObject carries outside
 * moves into the solver, and moveObject adds the solver's movement to the object. followObject has
 * to run before a step and moveObject after it, since moveObject overwrites the remembered object
 * pose and an outside move not yet followed would never reach the solver.
 */
#include "platform/physics/body.h"

#include <box2d/box2d.h>

#include <numbers>

#include "platform/core/bounded.h"

namespace brimlake {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr double worldReach = 1e8;
// With Box2D's usual 2 metres a step this is 2 * 60 * 30 = 3600 units a second.
constexpr double topSpeed = b2_maxTranslation / secondsPerStep * unitsPerMetre;
constexpr double topSpin = b2_maxRotation / secondsPerStep / radiansPerDegree;
// Above 0, because twist divides by an inertia that grows with the density.
constexpr double lowestDensity = 1e-3;
constexpr double highestDensity = 1e6;
constexpr double highestFriction = 1e3;
constexpr double highestBounce = 10;
constexpr double highestGravityScale = 1e3;
// The solver takes the inertia about the origin and subtracts the centre's share in single precision. Something has
// to be left of a small shape far from its origin.
constexpr double leastInertiaShare = 1e-4;

b2Vec2 inMetres(Point units) {
    return {static_cast<float>(units.x / unitsPerMetre), static_cast<float>(units.y / unitsPerMetre)};
}

Point inUnits(b2Vec2 metres) {
    return Point{metres.x, metres.y} * unitsPerMetre;
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

// A body at rest never quite stops in the solver, and games ask whether a speed is exactly 0.
double withoutJitter(double speed) {
    // Adding 0.0 turns a negative zero into a plain one: -0.004 rounds to -0.0 and comes out as
    // 0.0.
    return std::round(speed * 100) / 100 + 0.0;
}

// Filled in by hand: the shape's own set-up aborts on corners that lie close together.
b2PolygonShape polygonShape(const Polygon& piece) {
    b2PolygonShape shape;
    shape.m_count = static_cast<int32>(piece.size());
    Point sum;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Point edge = piece[(i + 1) % piece.size()] - piece[i];
        const double length = std::hypot(edge.x, edge.y);
        shape.m_vertices[i] = inMetres(piece[i]);
        // Points outwards only for corners of positive signed area, such as (0, 0), (1, 0), (1,
        // 1), whose first edge gives (0, -1). Equal neighbouring corners would divide by 0.
        shape.m_normals[i].Set(static_cast<float>(edge.y / length), static_cast<float>(-edge.x / length));
        sum = sum + piece[i];
    }
    shape.m_centroid = inMetres(sum * (1.0 / shape.m_count));
    return shape;
}

// How a shape's area is spread, in units.
struct Spread {
    double area = 0;
    Point centre;
    double meanSquaredRadius = 0;  // about that centre
};

// Adds up signed triangles fanned out from one corner, then moves the second moment to the centre.
// A square of side 30 has area 900 and a mean squared distance of 600 from its corner; taking off
// 15 * 15 + 15 * 15 = 450 leaves 150.
Spread spreadOf(const Hitbox& hitbox) {
    if (hitbox.pieces.empty()) {
        const double squaredRadius = hitbox.radius * hitbox.radius;
        return {std::numbers::pi * squaredRadius, hitbox.centre, squaredRadius / 2};
    }
    const Point origin = hitbox.pieces.front().front();
    double area = 0;
    Point firstMoment;
    double secondMoment = 0;
    for (const Polygon& piece : hitbox.pieces) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Point a = piece[i] - origin;
            const Point b = piece[(i + 1) % piece.size()] - origin;
            const double triangle = (a.x * b.y - a.y * b.x) / 2;
            area += triangle;
            firstMoment = firstMoment + (a + b) * (triangle / 3);
            secondMoment += (dot(a, a) + dot(a, b) + dot(b, b)) * triangle / 6;
        }
    }
    const Point offset = firstMoment * (1 / area);
    return {area, origin + offset, secondMoment / area - dot(offset, offset)};
}

// Without density: `applyMass` weighs the body as a whole.
void addFixtures(b2Body& body, const Hitbox& hitbox, const BodySettings& settings) {
    b2FixtureDef fixture;
    fixture.friction = static_cast<float>(bounded(settings.friction, 0, highestFriction));
    fixture.restitution = static_cast<float>(bounded(settings.bounce, 0, highestBounce));
    const auto add = [&](const b2Shape& shape) {
        fixture.shape = &shape;
        body.CreateFixture(&fixture);
    };
    for (const Polygon& piece : hitbox.pieces) add(polygonShape(piece));
    if (hitbox.pieces.empty()) {
        b2CircleShape circle;
        circle.m_p = inMetres(hitbox.centre);
        circle.m_radius = static_cast<float>(hitbox.radius / unitsPerMetre);
        add(circle);
    }
}

}  // namespace

Body::Body(b2World& world, Ref<DisplayObject> object, const BodySettings& settings)
    : world_(world), object_(std::move(object)) {
    build(settings);
}

void Body::build(const BodySettings& settings) {
    hitbox_ = Hitbox::from(settings.shape, object_->localBounds().value_or(Box{}));
    type_ = settings.type;
    density_ = bounded(settings.density, lowestDensity, highestDensity, BodySettings{}.density);

    b2BodyDef definition;
    definition.type = type_ == BodyType::dynamic ? b2_dynamicBody : b2_staticBody;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // Ends the old body's contacts, whose callbacks find this Body through its user data pointer.
    destroy();
    body_ = world_.CreateBody(&definition);
    // A new solver body stands unturned at the origin, just as empty poses say, so followObject
    // may return early for an object that is there too.
    objectWas_ = solverWas_ = {};
    followObject();
    addFixtures(*body_, hitbox_, settings);
    applyMass();
}

void Body::destroy() {
    if (body_) world_.DestroyBody(body_);
    body_ = nullptr;
}

void Body::applyMass() {
    constexpr double squareMetre = unitsPerMetre * unitsPerMetre;
    const Spread spread = spreadOf(hitbox_);
    const double mass = density_ * spread.area / squareMetre;
    const double centreShare = mass * dot(spread.centre, spread.centre) / squareMetre;
    // About the centre of mass, while the solver is given the inertia about the origin. For 1
    // kilogram centred 100 metres away the centre's share is 10000, so anything below 1 is raised
    // to 1.
    inertia_ = std::max(mass * spread.meanSquaredRadius / squareMetre, centreShare * leastInertiaShare);
    const b2MassData data{static_cast<float>(mass), inMetres(spread.centre),
                          static_cast<float>(inertia_ + centreShare)};
    body_->SetMassData(&data);
}

Point Body::velocity() const {
    const Point exact = inUnits(body_->GetLinearVelocity());
    return {withoutJitter(exact.x), withoutJitter(exact.y)};
}

void Body::setVelocity(Point wanted) {
    const Point now = velocity();
    body_->SetLinearVelocity(
        inMetres({bounded(wanted.x, -topSpeed, topSpeed, now.x), bounded(wanted.y, -topSpeed, topSpeed, now.y)}));
}

double Body::angularVelocity() const {
    return withoutJitter(body_->GetAngularVelocity() / radiansPerDegree);
}

void Body::setAngularVelocity(double degreesPerSecond) {
    const double spin = bounded(degreesPerSecond, -topSpin, topSpin, angularVelocity());
    body_->SetAngularVelocity(static_cast<float>(spin * radiansPerDegree));
}

void Body::twist(double torque) {
    if (keepsAngle()) return;
    // Starts from the solver's exact spin, as the rounded one would swallow small torques. A
    // torque of 1 on an inertia of 0.5 adds 2 / 60 radians a second.
    setAngularVelocity((body_->GetAngularVelocity() + torque / inertia_ * secondsPerStep) / radiansPerDegree);
}

double Body::gravityScale() const {
    return body_->GetGravityScale();
}

void Body::setGravityScale(double scale) {
    const double usable = bounded(scale, -highestGravityScale, highestGravityScale, gravityScale());
    body_->SetGravityScale(static_cast<float>(usable));
}

bool Body::keepsAngle() const {
    return body_->IsFixedRotation();
}

void Body::setKeepsAngle(bool keeps) {
    body_->SetFixedRotation(keeps);
    // SetFixedRotation makes the solver work out the mass again from fixtures that have no
    // density, so ours is put back.
    applyMass();
}

bool Body::isSensor() const {
    // The first fixture speaks for all, as setSensor changes them together and addFixtures makes
    // at least one.
    return body_->GetFixtureList()->IsSensor();
}

void Body::setSensor(bool sensor) {
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetSensor(sensor);
}

Body::Pose Body::solverPose() const {
    return {inUnits(body_->GetPosition()), body_->GetAngle() / radiansPerDegree};
}

void Body::followObject() {
    const Pose pose = objectPose();
    if (pose == objectWas_) return;
    const Point position{bounded(pose.position.x, -worldReach, worldReach, solverWas_.position.x),
                         bounded(pose.position.y, -worldReach, worldReach, solverWas_.position.y)};
    // The solver gets 5 for an object turned to 725, while objectWas_ keeps the 725.
    const double rotation = std::isfinite(pose.rotation) ? std::fmod(pose.rotation, 360) : solverWas_.rotation;
    body_->SetTransform(inMetres(position), static_cast<float>(rotation * radiansPerDegree));
    seat_.wasMoved = true;
    objectWas_ = pose;
    // Read back rather than copied, so that clamping and single precision do not show up as
    // movement in moveObject.
    solverWas_ = solverPose();
}

// By the difference, so that an object which is not moving keeps exactly the numbers that it was given.
void Body::moveObject() {
    if (type_ == BodyType::fixed) return;
    const Pose pose = solverPose();
    object_->setPosition(object_->position() + (pose.position - solverWas_.position));
    object_->setRotation(object_->rotation() + (pose.rotation - solverWas_.rotation));
    // Taken after the move, so that followObject does not mistake it for one from outside.
    objectWas_ = objectPose();
    solverWas_ = pose;
}

}  // namespace brimlake
