// Boils the solver's contacts between fixtures down to one beginning and one end for each pair of bodies.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <map>

#include "platform/physics/body.h"

namespace brimlake {

class StepWatch;

class Contacts : public b2ContactListener {
public:
    explicit Contacts(StepWatch& watch) : watch_(watch) {}

    struct Change {
        ContactPhase phase;
        Body* first;
        Body* second;
    };

    // What has changed since the last call, in the order of happening. A contact that broke and was made again
    // meanwhile, as when a body is rebuilt, has not changed.
    std::vector<Change> takeChanges();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    struct Touch {
        int fixturePairs = 0;
        bool isAnnounced = false;
        bool isListed = false;
    };
    using Touches = std::map<std::pair<Body*, Body*>, Touch>;
    struct Listed {
        Touches::iterator touch;
        // In the solver's order, which unlike the addresses is the same on every run.
        Body* first;
        Body* second;
    };

    void count(b2Contact& contact, int difference);

    StepWatch& watch_;
    Touches touches_;
    std::vector<Listed> listed_;
};

}  // namespace brimlake
