// A particle emitter. It emits for as long as it lives, and stands still while it is not shown.
// Lengths are units, times seconds and angles degrees clockwise from the right.
#pragma once

#include <random>

#include "platform/core/signal.h"
#include "platform/display/displayObject.h"
#include "platform/render/drawList.h"

namespace brimlake {

// Each particle gets its own value, up to `variance` away on either side.
template <typename Value = double>
struct Varied {
    Value value{};
    Value variance{};
};

enum class EmitterType {
    gravity,  // particles are thrown, and then pushed by the accelerations
    radial,   // particles circle the emitter, from `maxRadius` to `minRadius`
};

struct EmitterSettings {
    EmitterType type = EmitterType::gravity;
    double maxParticles = 0;
    // Particles already emitted stay behind when the emitter moves.
    bool absolutePosition = false;
    Varied<> angle, lifespan, startSize, finishSize, startRotation, endRotation;
    Varied<Color> startColor{Color::white(), Color::clear()};
    Varied<Color> finishColor{Color::white(), Color::clear()};
    // As for a source that is not premultiplied.
    Blend blend{BlendFactor::sourceAlpha, BlendFactor::oneMinusSourceAlpha};

    Varied<> speed, radialAcceleration, tangentialAcceleration;
    Point sourceVariance;
    Point gravity;

    Varied<> maxRadius, minRadius, rotationPerSecond;
};

class Emitter : public DisplayObject {
public:
    // An emitter gets fewer particles than it asks for rather than go beyond these.
    static constexpr std::size_t maxParticlesOfOne = 20'000;
    static constexpr std::size_t maxParticlesOfAll = 200'000;

    Emitter(Picture texture, const EmitterSettings& settings);
    ~Emitter() override { Emitter::release(); }

    std::size_t particleCount() const { return particles_.size(); }

protected:
    void draw(Painter& painter, const Placement& at) const override;
    bool hitTest(Point, std::vector<Ref<DisplayObject>>&) override { return false; }
    void release() override;

private:
    // From a particle's birth to its death.
    template <typename Value>
    struct Course {
        Value from, to;
    };

    struct Particle {
        double age = 0;
        double lifespan;
        Point birthplace;  // the emitter's position then
        Course<double> size, rotation;
        Course<Color> color;

        Point offset, velocity;
        double radialAcceleration, tangentialAcceleration;

        Course<double> radius;
        double angle, rotationPerSecond;
    };

    void step();
    void accelerate(Particle& particle) const;
    Point offsetOf(const Particle& particle) const;
    Particle newParticle();
    double pick(Varied<> varied);
    Color pick(Varied<Color> varied);

    Picture texture_;
    EmitterSettings settings_;
    std::size_t capacity_;
    std::vector<Particle> particles_;
    double particlesDue_ = 0;
    std::minstd_rand random_;
    Subscription stepping_;
};

}  // namespace brimlake
