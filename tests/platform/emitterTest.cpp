/*
 * Puts particle emitters on the test stage, lets frames pass and judges them by what comes out:
 * quads, batches and the count of living particles. add() places an emitter at (300, 600), and the
 * expected offsets are measured from that point. drawn() renders the whole stage, so a loop over
 * cases has to remove its emitter before the next case, or old particles would be counted with the
 * new.
 */
#include "platform/particles/emitter.h"

#include "engineTest.h"
#include "platform/render/painter.h"

namespace brimlake {
namespace {

class Particles : public EngineTest {
protected:
    static Ref<Emitter> add(const EmitterSettings& settings) {
        const auto emitter = stage()->add<Emitter>(std::make_shared<Bitmap>(8, 8, Pixel{255, 255, 255, 255}), settings);
        emitter->setPosition(300, 600);
        return emitter;
    }
    static DrawList drawn() {
        DrawList list{.width = 720, .height = 1280};
        stage()->drawFrame(list);
        return list;
    }
};

// Each offset is the motion worked out at one second: a gravity of 200 gives 200 / 2 = 100 down, a
// speed of 100 with an outward push of 100 gives 100 + 50 = 150, and a radius shrinking from 200
// to 100 over two seconds stands at 150 after a quarter turn.
TEST_F(Particles, MoveAsTheirSettingsSay) {
    const struct {
        const char* name;
        EmitterSettings settings;
        Point afterOneSecond;
    } cases[] = {
        {"thrown", {.angle = {-90}, .speed = {100}}, {0, -100}},
        {"gravity", {.gravity = {100, 200}}, {50, 100}},
        {"pushed outwards", {.speed = {100}, .radialAcceleration = {100}}, {150, 0}},
        {"pushed sideways", {.speed = {200}, .tangentialAcceleration = {20}}, {200, 10}},
        {"circling",
         {.type = EmitterType::radial, .maxRadius = {200}, .minRadius = {100}, .rotationPerSecond = {90}},
         {0, -150}},
    };
    // Taken by value, so that the common settings can be filled in although the table is const.
    for (auto [name, settings, expected] : cases) {
        settings.maxParticles = 120;
        settings.lifespan = {2};
        settings.startSize = {10};
        settings.finishSize = {30};
        const auto emitter = add(settings);
        // Sixty frames make a second, and one more lets the first particle come to that age. It is
        // then halfway through its life of 2, so its size is halfway from 10 to 30.
        frames(61);
        const Quad oldest = drawn().quads.at(0);
        EXPECT_NEAR((oldest[0].x + oldest[2].x) / 2 - 300, expected.x, 3) << name;
        EXPECT_NEAR((oldest[0].y + oldest[2].y) / 2 - 600, expected.y, 3) << name;
        EXPECT_NEAR(oldest[2].x - oldest[0].x, 20, 0.5) << name;
        emitter->remove();
    }
}

TEST_F(Particles, StayAtTheirNumberInOneBatchAndWaitWhileHidden) {
    const auto emitter = add({.maxParticles = 500, .lifespan = {0.5, 0.1}, .startSize = {20, 18}, .speed = {50, 50}});
    emitter->setVisible(false);
    frames(10);
    EXPECT_EQ(emitter->particleCount(), 0u);
    emitter->setVisible(true);
    // Over three seconds, more than five times the longest life of 0.6, so the count has settled.
    frames(200);
    EXPECT_LE(emitter->particleCount(), 500u);
    EXPECT_GE(emitter->particleCount(), 470u);
    EXPECT_EQ(drawn().batches.size(), 1u);
}

TEST_F(Particles, AreBoundedWhateverIsAsked) {
    const auto countOfGreedyEmitters = [this] {
        std::vector<Ref<Emitter>> emitters;
        // INFINITY and NAN are floats and the list needs a single type, hence the f on the others.
        for (const double wild : {INFINITY, NAN, -1e30f, 1e30f, INFINITY}) {
            for (int copy = 0; copy < 5; ++copy) {
                emitters.push_back(
                    add({.maxParticles = wild, .lifespan = {0.01}, .startSize = {wild}, .speed = {wild, wild}}));
            }
        }
        frames(2);
        drawn();
        std::size_t count = 0;
        for (const auto& emitter : emitters) count += emitter->particleCount(), emitter->remove();
        return count;
    };
    EXPECT_NEAR(countOfGreedyEmitters(), Emitter::maxParticlesOfAll, 20);
    EXPECT_NEAR(countOfGreedyEmitters(), Emitter::maxParticlesOfAll, 20) << "removed emitters give their share back";
}

TEST_F(Particles, OddSettingsKeepAPictureWithinItsPixels) {
    using Setting = std::function<void(EmitterSettings&, double)>;
    // The member pointer is captured by value because the setter outlives this call. Both halves
    // of the setting become odd.
    const auto both = [](Varied<> EmitterSettings::*varied) -> Setting {
        return [varied](EmitterSettings& settings, double odd) { settings.*varied = {odd, odd}; };
    };
    const std::pair<const char*, Setting> settings[] = {
        {"count", [](EmitterSettings& settings, double odd) { settings.maxParticles = odd; }},
        {"source variance",
         [](EmitterSettings& settings, double odd) {
             settings.sourceVariance = {odd, odd};
         }},
        {"gravity",
         [](EmitterSettings& settings, double odd) {
             settings.gravity = {odd, -odd};
         }},
        {"angle", both(&EmitterSettings::angle)},
        {"lifespan", both(&EmitterSettings::lifespan)},
        {"start size", both(&EmitterSettings::startSize)},
        {"finish size", both(&EmitterSettings::finishSize)},
        {"start rotation", both(&EmitterSettings::startRotation)},
        {"end rotation", both(&EmitterSettings::endRotation)},
        {"speed", both(&EmitterSettings::speed)},
        {"radial acceleration", both(&EmitterSettings::radialAcceleration)},
        {"tangential acceleration", both(&EmitterSettings::tangentialAcceleration)},
        {"largest radius", both(&EmitterSettings::maxRadius)},
        {"smallest radius", both(&EmitterSettings::minRadius)},
        {"turn", both(&EmitterSettings::rotationPerSecond)},
    };
    for (const EmitterType type : {EmitterType::gravity, EmitterType::radial}) {
        for (const auto& [name, set] : settings) {
            for (const double odd : {1e9, -1e308, double(NAN), double(INFINITY)}) {
                EmitterSettings busy{.type = type, .maxParticles = 2000, .lifespan = {0.05}, .startSize = {20}};
                // Comes before set(), whose odd value must win when the speed or the largest
                // radius is the setting tried.
                busy.speed = busy.maxRadius = {50, 50};
                set(busy, odd);
                const auto emitter = add(busy);
                frames(3);
                // layersOf() takes a turned quad by its box, up to twice its area, hence the
                // doubled limit.
                EXPECT_LE(layersOf(drawn()), 2 * Pile::mostLayersKept + 1) << name << " " << odd;
                EXPECT_EQ(stage()->capture(*stage(), {268, 568, 332, 632}, Color::black()).width(), 64);
                emitter->remove();
            }
        }
    }
}

}  // namespace
}  // namespace brimlake
