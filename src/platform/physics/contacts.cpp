/*
 * Counts touching fixture pairs for each pair of bodies as the solver reports them, and lists each
 * pair whose count changed. takeChanges later compares the counts with what was announced, so
 * listeners need not run inside the solver's callbacks.
 */
#include "platform/physics/contacts.h"

#include <box2d/box2d.h>

#include <utility>

#include "platform/physics/stepWatch.h"

namespace brimlake {
namespace {

Body* bodyOf(b2Fixture* fixture) {
    return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

void Contacts::BeginContact(b2Contact* contact) {
    watch_.heard(*contact);
    count(*contact, 1);
}

void Contacts::EndContact(b2Contact* contact) {
    watch_.heard(*contact);
    count(*contact, -1);
}

void Contacts::PreSolve(b2Contact* contact, const b2Manifold*) {
    watch_.heard(*contact);
}

void Contacts::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    watch_.heard(*contact);
}

void Contacts::count(b2Contact& contact, int difference) {
    Body* first = bodyOf(contact.GetFixtureA());
    Body* second = bodyOf(contact.GetFixtureB());
    // The solver may name two bodies in either order, so the key is sorted.
    const auto entry = touches_.try_emplace(std::minmax(first, second, std::less())).first;
    // Two pieces touching one body count 2; when one lets go, 1 is left and the contact goes on.
    entry->second.fixturePairs += difference;
    if (!std::exchange(entry->second.isListed, true)) listed_.push_back({entry, first, second});
}

std::vector<Contacts::Change> Contacts::takeChanges() {
    std::vector<Change> changes;
    for (const auto& [entry, first, second] : listed_) {
        Touch& touch = entry->second;
        touch.isListed = false;
        // A bounce can begin and end within one step.
        if (!std::exchange(touch.isAnnounced, true)) changes.push_back({ContactPhase::began, first, second});
        if (touch.fixturePairs > 0) continue;
        changes.push_back({ContactPhase::ended, first, second});
        // Safe for the other listed iterators, as a map keeps them valid and isListed lets no
        // entry in twice.
        touches_.erase(entry);
    }
    listed_.clear();
    return changes;
}

}  // namespace brimlake
