// A world of bodies, stepped once a frame for as long as it lives. Bodies never sleep, and those that crowd one spot
// wait their turn (see `Crowding`). Moving or turning an object moves its body, and a dynamic body moves its object.
#pragma once

#include <unordered_map>

#include "platform/core/signal.h"
#include "platform/physics/body.h"

namespace brimlake {

class Contacts;
class StepWatch;

class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // A body that the object already has is rebuilt at rest. It keeps only its listener, its tag and those of its
    // contacts that still hold.
    Body& addBody(const Ref<DisplayObject>& object, const BodySettings& settings);
    // Removing an object removes its body too. Only the bodies that it touched hear of the contacts' end.
    void removeBody(const DisplayObject& object);
    // Null for an object without one.
    Body* bodyOf(const DisplayObject& object) const;

    // Metres a second squared; 9.8 downwards at first.
    void setGravity(Point gravity);

    // Draws every body's shape above all else.
    void showHitboxes(bool shown);

    // Asked from inside each step that calls back, and again every fiftieth of a second of a long one, with how long it
    // has run: true cuts the step short. See `StepWatch`.
    void setGiveUp(std::function<bool(double stepMs)> giveUp);

private:
    class Overlay;

    void step();
    void announceContacts();

    std::shared_ptr<b2World> world_;
    std::unique_ptr<StepWatch> watch_;
    std::unique_ptr<Contacts> contacts_;
    Crowding crowding_;
    // In the order of making. A removed body stays until its contacts have been announced.
    std::vector<std::unique_ptr<Body>> bodies_;
    std::unordered_map<const DisplayObject*, Body*> byObject_;
    Ref<DisplayObject> overlay_;
    Subscription stepping_;
};

}  // namespace brimlake
