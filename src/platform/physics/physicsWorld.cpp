/*
 * Steps the solver at each signal of the simulation and keeps display objects and bodies in line.
 * Objects lead before the step, bodies lead after it, and contact listeners are called at the very
 * end. `bodies_` owns the bodies, while `byObject_` finds the current one of an object. A removed
 * body leaves the map at once, but the list only when contacts are next announced.
 */
#include "platform/physics/physicsWorld.h"

#include <box2d/box2d.h>

#include "platform/core/bounded.h"
#include "platform/engine.h"
#include "platform/physics/contacts.h"
#include "platform/physics/stepWatch.h"
#include "platform/render/painter.h"

namespace brimlake {
namespace {

constexpr float earthGravity = 9.8f;
constexpr double strongestGravity = 1e4;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

Color colorOf(const Body& body) {
    // Tested first, so a dynamic sensor is blue too.
    if (body.isSensor()) return Color::hex(0x0080FF);
    return body.type() == BodyType::dynamic ? Color::hex(0xFF6D00) : Color::hex(0x00B83C);
}

}  // namespace

// A child of the stage.
class PhysicsWorld::Overlay : public DisplayObject {
public:
    explicit Overlay(const PhysicsWorld& world) : world_(world) {}

protected:
    void draw(Painter& painter, const Placement& at) const override {
        for (const auto& body : world_.bodies_) {
            const DisplayObject& object = *body->object();
            if (!body->exists() || !object.parent()) continue;
            // Leaves out the object's own scale, so the hitbox appears at the size it holds; the
            // parent's transform still applies.
            const Transform unscaled = Transform::placed(object.position(), object.rotation(), 1, 1);
            body->hitbox().paint(painter, {at.toPixels * object.parent()->toStage() * unscaled}, colorOf(*body));
        }
    }

    bool hitTest(Point, std::vector<Ref<DisplayObject>>&) override { return false; }

private:
    const PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_shared<b2World>(b2Vec2(0, earthGravity))),
      watch_(std::make_unique<StepWatch>(*world_)),
      contacts_(std::make_unique<Contacts>(*watch_)),
      stepping_(engine().simulation.listen([this] { step(); })) {
    world_->SetAllowSleeping(false);
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(watch_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The overlay refers to this world, so it has to leave the stage first.
    showHitboxes(false);
    // Members are destroyed in reverse order, so the contacts go before the solver's world, which
    // must not keep a pointer to them.
    world_->SetContactListener(nullptr);
}

Body& PhysicsWorld::addBody(const Ref<DisplayObject>& object, const BodySettings& settings) {
    if (Body* body = bodyOf(*object)) {
        body->build(settings);
        crowding_.look(*body->body_, body->seat_);
        return *body;
    }
    Body& body = *bodies_.emplace_back(std::make_unique<Body>(*world_, object, settings));
    // The map may still hold a body that no longer exists. It has to go before the new entry is
    // made, or this call would remove the new body.
    removeBody(*object);
    byObject_[object.get()] = &body;
    crowding_.look(*body.body_, body.seat_);
    return body;
}

void PhysicsWorld::removeBody(const DisplayObject& object) {
    // Without an entry nothing happens, so removing twice does no more than once. `bodies_` is
    // left alone, which lets `step` call this while looping over it.
    if (const auto entry = byObject_.extract(&object)) {
        crowding_.leave(entry.mapped()->seat_);
        entry.mapped()->destroy();
    }
}

Body* PhysicsWorld::bodyOf(const DisplayObject& object) const {
    const auto found = byObject_.find(&object);
    return found != byObject_.end() && found->second->exists() ? found->second : nullptr;
}

void PhysicsWorld::setGravity(Point gravity) {
    const auto usable = [](double wanted, float now) {
        return static_cast<float>(bounded(wanted, -strongestGravity, strongestGravity, now));
    };
    const b2Vec2 now = world_->GetGravity();
    world_->SetGravity({usable(gravity.x, now.x), usable(gravity.y, now.y)});
}

void PhysicsWorld::setGiveUp(std::function<bool(double stepMs)> giveUp) {
    watch_->shouldGiveUp = std::move(giveUp);
}

void PhysicsWorld::showHitboxes(bool shown) {
    // Taken away first, so that showing twice does not stack two overlays.
    if (overlay_) overlay_->remove();
    overlay_ = shown ? stage()->add<Overlay>(*this) : nullptr;
}

void PhysicsWorld::step() {
    for (const auto& body : bodies_) {
        if (body->exists()) {
            body->followObject();
        } else if (body->body_) {
            removeBody(*body->object());
        }
    }
    // Once every body has followed its object, so that each finds the others where they are.
    for (const auto& body : bodies_) {
        if (body->exists()) crowding_.lookIfNeeded(*body->body_, body->seat_);
    }
    // The watch counts calls only between its start and end, and the end restores the solver
    // settings that giving up changes.
    watch_->stepStarts();
    world_->Step(static_cast<float>(secondsPerStep), velocityIterations, positionIterations);
    watch_->stepEnded();
    crowding_.stepped();
    for (const auto& body : bodies_) {
        if (body->exists()) body->moveObject();
    }
    if (overlay_) {
        overlay_->toFront();
        displayChanged = true;
    }
    // Comes last, because a listener may destroy this world and nothing here may be touched after
    // that.
    announceContacts();
}

void PhysicsWorld::announceContacts() {
    const std::vector<Contacts::Change> changes = contacts_->takeChanges();
    // Keeps removed bodies alive until this function returns, since the changes may still point to
    // them.
    std::vector<std::unique_ptr<Body>> gone;
    for (auto& body : bodies_) {
        if (!body->body_) gone.push_back(std::move(body));
    }
    // Done before any listener runs, as one may add a body and so alter the list.
    std::erase(bodies_, nullptr);

    // A listener may do anything, even end the game and this world with it.
    const std::weak_ptr<b2World> alive = world_;
    for (const auto& [phase, first, second] : changes) {
        for (const auto& [body, other] : {std::pair(first, second), std::pair(second, first)}) {
            if (alive.expired()) return;
            // Asked anew for each call, as an earlier listener may have removed the body. The
            // other side still hears of the contact.
            if (!body->exists() || !body->onContact) continue;
            // Calls a copy, so that a listener may replace itself or remove its body while it
            // runs.
            engine().dispatch([&] { Body::ContactListener(body->onContact)(phase, *other); });
        }
    }
}

}  // namespace brimlake
