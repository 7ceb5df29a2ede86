// The physics body of a display object. It lives in the coordinates of the object's parent and ignores its scale.
// The solver aborts the process on numbers that it dislikes, so every number is brought into a safe range here, and
// NaN changes nothing.
#pragma once

#include <any>

#include "platform/display/displayObject.h"
#include "platform/physics/crowding.h"
#include "platform/physics/hitbox.h"

class b2Body;
class b2World;

namespace brimlake {

inline constexpr double unitsPerMetre = 30;
inline constexpr double secondsPerStep = 1.0 / 60;

enum class BodyType { fixed, dynamic };
enum class ContactPhase { began, ended };

struct BodySettings {
    BodyType type = BodyType::dynamic;
    ShapeRequest shape;
    double density = 1;  // kilograms a square metre
    double friction = 0.3;
    double bounce = 0.3;
};

class Body {
public:
    // When a contact ends `other` may be gone already, with only its object and its tag left to ask for.
    using ContactListener = std::function<void(ContactPhase phase, const Body& other)>;

    Body(b2World& world, Ref<DisplayObject> object, const BodySettings& settings);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body() { destroy(); }

    const Ref<DisplayObject>& object() const { return object_; }
    const Hitbox& hitbox() const { return hitbox_; }
    BodyType type() const { return type_; }

    // Units a second.
    Point velocity() const;
    void setVelocity(Point velocity);
    // Degrees a second.
    double angularVelocity() const;
    void setAngularVelocity(double degreesPerSecond);
    // Newton metres, for the length of one step.
    void twist(double torque);

    double gravityScale() const;
    void setGravityScale(double scale);
    bool keepsAngle() const;
    void setKeepsAngle(bool keeps);
    // A sensor passes through other bodies and still reports its contacts.
    bool isSensor() const;
    void setSensor(bool sensor);

    // Hears once when another body comes into contact and once when it leaves, after the step.
    ContactListener onContact;
    // Whatever its maker wants the listeners of other bodies to know it by.
    std::any tag;

private:
    friend class PhysicsWorld;

    struct Pose {
        Point position;
        double rotation = 0;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    // Starts afresh, at rest.
    void build(const BodySettings& settings);
    void destroy();
    bool exists() const { return body_ && !object_->isRemoved(); }
    void applyMass();
    Pose objectPose() const { return {object_->position(), object_->rotation()}; }
    Pose solverPose() const;
    void followObject();
    void moveObject();

    b2World& world_;
    Ref<DisplayObject> object_;
    b2Body* body_ = nullptr;
    Hitbox hitbox_;
    BodyType type_ = BodyType::dynamic;
    double density_ = 1;
    double inertia_ = 1;
    // Where the two were when they last agreed.
    Pose objectWas_;
    Pose solverWas_;
    Crowding::Seat seat_;
};

}  // namespace brimlake
