/*
 * Sprays textured particles from a display object. Each simulation step ages the particles, moves
 * those of the gravity type, drops the expired and adds new ones at a steady rate; `draw` then
 * works out size, turn and colour from each particle's share of life. All emitters draw on one
 * particle budget, which the constructor takes from and `release` gives back to.
 */
#include "platform/particles/emitter.h"

#include <numbers>
#include <utility>

#include "platform/core/bounded.h"
#include "platform/engine.h"
#include "platform/render/painter.h"

namespace brimlake {
namespace {

constexpr double stepSeconds = frameMs / 1000;
constexpr double largestValue = 1e6;

// The sum of what living emitters were granted. It stays within `maxParticlesOfAll`, so the
// unsigned subtraction in `grantedCapacity` cannot wrap.
std::size_t capacityOfAll = 0;
// Emitters made alike must not spray alike.
std::mt19937 seeds;

double usable(double value) {
    return bounded(value, -largestValue, largestValue);
}

Point direction(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

Color mix(Color from, Color to, double share) {
    const auto part = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
    return {part(from.red, to.red), part(from.green, to.green), part(from.blue, to.blue), part(from.alpha, to.alpha)};
}

double mix(double from, double to, double share) {
    return from + (to - from) * share;
}

// Grants what is left when less remains than was asked: with 100 left, a wish for 500 gets at most
// 100.
std::size_t grantedCapacity(double wanted) {
    const std::size_t most = std::min(Emitter::maxParticlesOfOne, Emitter::maxParticlesOfAll - capacityOfAll);
    return static_cast<std::size_t>(bounded(wanted, 0, static_cast<double>(most)));
}

}  // namespace

Emitter::Emitter(Picture texture, const EmitterSettings& settings)
    : texture_(std::move(texture)),
      settings_(settings),
      capacity_(grantedCapacity(settings.maxParticles)),
      random_(seeds()),
      stepping_(engine().simulation.listen([this] { step(); })) {
    capacityOfAll += capacity_;
    settings_.gravity = {usable(settings.gravity.x), usable(settings.gravity.y)};
    // The painter's source has been multiplied by its alpha already.
    if (settings_.blend.source == BlendFactor::sourceAlpha) settings_.blend.source = BlendFactor::one;
}

void Emitter::release() {
    // Leaves 0 behind, so a second call would give nothing back twice.
    capacityOfAll -= std::exchange(capacity_, 0);
    stepping_.reset();
    texture_.reset();
    particles_ = std::vector<Particle>();
}

void Emitter::step() {
    // A hidden emitter stands still: its particles neither age nor move until it is shown again.
    if (!isShown()) return;
    // Marked before the expired are erased, so that the last particle's disappearance is drawn
    // too.
    if (!particles_.empty()) displayChanged = true;
    for (Particle& particle : particles_) {
        particle.age += stepSeconds;
        if (settings_.type == EmitterType::gravity) accelerate(particle);
    }
    // Survivors have an age below their lifespan, which keeps the share of life used in drawing
    // under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    // At this rate the emitter is just full when its first particles die.
    particlesDue_ += capacity_ * stepSeconds / std::max(stepSeconds, usable(settings_.lifespan.value));
    // Fractions carry over between steps. A capacity of 60 and a lifespan of 2 s make 0.5 due each
    // 1/60 s, so one particle is born every second step.
    for (; particlesDue_ >= 1 && particles_.size() < capacity_; --particlesDue_) {
        const Particle particle = newParticle();
        // The birth is still counted as used, so lifespans of zero or less cannot keep the loop
        // running, and no later division by the lifespan meets zero.
        if (particle.lifespan <= 0) continue;
        particles_.push_back(particle);
        displayChanged = true;
    }
    // While the emitter is full the debt would pile up and burst out as soon as there was room.
    particlesDue_ = std::min(particlesDue_, 1.0);
}

// Velocity is updated first and the new value moves the particle. The tangential pull is the
// outward direction turned a quarter, (1, 0) to (0, 1). At the very centre there is no outward
// direction, so gravity alone acts.
void Emitter::accelerate(Particle& particle) const {
    const double distance = std::sqrt(particle.offset.x * particle.offset.x + particle.offset.y * particle.offset.y);
    const Point outwards = distance > 0 ? particle.offset * (1 / distance) : Point{};
    const Point acceleration = settings_.gravity + outwards * particle.radialAcceleration +
                               Point{-outwards.y, outwards.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * stepSeconds;
    particle.offset = particle.offset + particle.velocity * stepSeconds;
}

Point Emitter::offsetOf(const Particle& particle) const {
    if (settings_.type == EmitterType::gravity) return particle.offset;
    // The angle is the way that the particle sets off, inwards, so it starts on the opposite side.
    const double radius = mix(particle.radius.from, particle.radius.to, particle.age / particle.lifespan);
    // With angle 0, no rotation and a radius going from 100 to 0, a particle at half its life is
    // at (-50, 0).
    return direction(particle.angle + particle.rotationPerSecond * particle.age) * -radius;
}

Emitter::Particle Emitter::newParticle() {
    // Picked once, because the starting velocity and the radial path must share the same angle.
    const double angle = pick(settings_.angle);
    return {.lifespan = pick(settings_.lifespan),
            .birthplace = position(),
            .size = {std::max(0.0, pick(settings_.startSize)), std::max(0.0, pick(settings_.finishSize))},
            .rotation = {pick(settings_.startRotation), pick(settings_.endRotation)},
            .color = {pick(settings_.startColor), pick(settings_.finishColor)},
            .offset = {pick(Varied<>{0, settings_.sourceVariance.x}), pick(Varied<>{0, settings_.sourceVariance.y})},
            .velocity = direction(angle) * pick(settings_.speed),
            .radialAcceleration = pick(settings_.radialAcceleration),
            .tangentialAcceleration = pick(settings_.tangentialAcceleration),
            .radius = {pick(settings_.maxRadius), pick(settings_.minRadius)},
            .angle = angle,
            .rotationPerSecond = pick(settings_.rotationPerSecond)};
}

double Emitter::pick(Varied<> varied) {
    if (varied.variance == 0) return usable(varied.value);
    // Maps the random number onto -1 to 1, so a value of 90 with a variance of 10 gives 80 to 100.
    const double side = 2.0 * static_cast<double>(random_()) / static_cast<double>(random_.max()) - 1;
    return usable(varied.value) + usable(varied.variance) * side;
}

Color Emitter::pick(Varied<Color> varied) {
    // Each channel varies by itself and is then kept within 0 to 1: 0.9 with a variance of 0.3 can
    // reach 1.2, which becomes 1.
    const auto part = [&](float Color::*member) {
        return static_cast<float>(bounded(pick(Varied<>{varied.value.*member, varied.variance.*member}), 0, 1));
    };
    return {part(&Color::red), part(&Color::green), part(&Color::blue), part(&Color::alpha)};
}

void Emitter::draw(Painter& painter, const Placement& at) const {
    PictureStyle style{.blend = settings_.blend};
    for (const Particle& particle : particles_) {
        const double share = particle.age / particle.lifespan;
        // Drawing is relative to the emitter, so its movement since the birth is taken off again:
        // born at x 10 with the emitter now at 30, the particle starts from -20 and stays behind.
        const Point origin = settings_.absolutePosition ? particle.birthplace - position() : Point{};
        const double rotation = mix(particle.rotation.from, particle.rotation.to, share);
        const Transform placed = Transform::placed(origin + offsetOf(particle), rotation, 1, 1);
        const Box box = Box{}.grownBy(mix(particle.size.from, particle.size.to, share) / 2);
        style.tint = mix(particle.color.from, particle.color.to, share);
        painter.picture({at.toPixels * placed, at.alpha}, box, texture_, style);
    }
}

}  // namespace brimlake
