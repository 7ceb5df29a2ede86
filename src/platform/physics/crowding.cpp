#include "platform/physics/crowding.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "platform/core/geometry.h"
#include "platform/physics/body.h"

namespace brimlake {
namespace {

// A shape in a heap overlaps up to eight neighbours, and a fast one a few more ahead of it.
constexpr int ownRoomPerShape = 16;
// All crowded bodies together: a pile of some hundred and fifty bodies at one spot.
constexpr int mostCrowdedOverlaps = 1 << 14;
// Of all the looks between two steps, so that the bodies that wait at a crowd cost little.
constexpr int mostOverlapsCountedInAStep = 1 << 16;

// In metres.
Box boxOf(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y};
}

// As the solver fattens a box when it looks for pairs: by a margin, and ahead of the body by a few steps' way.
Box fatBoxOf(const b2Fixture& fixture) {
    const b2Vec2 ahead =
        b2_aabbMultiplier * static_cast<float>(secondsPerStep) * fixture.GetBody()->GetLinearVelocity();
    const Box box = boxOf(fixture).grownBy(b2_aabbExtension);
    return {box.left + std::min(ahead.x, 0.f), box.top + std::min(ahead.y, 0.f), box.right + std::max(ahead.x, 0.f),
            box.bottom + std::max(ahead.y, 0.f)};
}

int shapeCount(const b2Body& body) {
    int count = 0;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) ++count;
    return count;
}

int ownRoomOf(const b2Body& body) {
    return ownRoomPerShape * shapeCount(body);
}

bool hasMoreContacts(const b2Body& body, int than) {
    int count = 0;
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (++count > than) return true;
    }
    return false;
}

// The shapes of other bodies in the solver whose boxes overlap this body's, as the solver would pair them, up to a
// limit.
int overlapsOf(const b2Body& body, int limit) {
    class Count : public b2QueryCallback {
    public:
        Count(const b2Body& body, int limit) : body_(body), limit_(limit) {}

        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetBody() != &body_) ++found;
            return found < limit_;
        }

        int found = 0;

    private:
        const b2Body& body_;
        int limit_;
    } count(body, limit);

    for (const b2Fixture* fixture = body.GetFixtureList(); fixture && count.found < limit;
         fixture = fixture->GetNext()) {
        const Box box = fatBoxOf(*fixture);
        body.GetWorld()->QueryAABB(&count, {{static_cast<float>(box.left), static_cast<float>(box.top)},
                                            {static_cast<float>(box.right), static_cast<float>(box.bottom)}});
    }
    return count.found;
}

}  // namespace

Crowding::Crowding() {
    stepped();
}

void Crowding::look(b2Body& body, Seat& seat) {
    leave(seat);
    const int ownRoom = ownRoomOf(body);
    // Once enough has been counted since the last step, a body joins only where it has room of its own.
    const int crowdRoom = workLeft_ > 0 ? mostCrowdedOverlaps - crowdedOverlaps_ : 0;
    const int room = std::max(ownRoom, crowdRoom);
    const int overlaps = overlapsOf(body, room + 1);
    workLeft_ -= overlaps;
    const bool fits = overlaps <= room;
    seat.overlaps = fits && overlaps > ownRoom ? overlaps : 0;
    crowdedOverlaps_ += seat.overlaps;
    if (body.IsEnabled() != fits) body.SetEnabled(fits);
}

void Crowding::lookIfNeeded(b2Body& body, Seat& seat) {
    // A fixed body goes only where it is put, and the solver makes no contact between two of them.
    const bool mayBeGathered = body.GetType() == b2_dynamicBody && hasMoreContacts(body, ownRoomOf(body));
    if (!body.IsEnabled() || seat.wasMoved || mayBeGathered) look(body, seat);
}

void Crowding::leave(Seat& seat) {
    crowdedOverlaps_ -= std::exchange(seat.overlaps, 0);
    seat.wasMoved = false;
}

void Crowding::stepped() {
    workLeft_ = mostOverlapsCountedInAStep;
}

}  // namespace brimlake
