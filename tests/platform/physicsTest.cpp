/*
 * Drops rectangles on the stage into a physics world and lets frames drive both, then reads
 * positions, velocities and the contacts heard. The fixture's add() makes the display object first
 * and gives it a body second, and the world owns that body while the tests hold plain references.
 * Sixty frames are one second, y grows downwards, and the ground's top at 500 is what the resting
 * heights are worked out from.
 */
#include <gmock/gmock.h>

#include <random>

#include "engineTest.h"
#include "platform/display/shapes.h"
#include "platform/physics/physicsWorld.h"

namespace brimlake {
namespace {

using testing::ElementsAre;

// A bar with three teeth pointing down. It is not convex, so it has to be split, and its teeth
// touch the ground as separate pieces.
const Polygon comb = {{-50, -20}, {50, -20}, {50, 20}, {30, 20}, {30, 0},   {10, 0},
                      {10, 20},   {-10, 20}, {-10, 0}, {-30, 0}, {-30, 20}, {-50, 20}};

class Physics : public EngineTest {
protected:
    Body& add(Point position, Size size, const BodySettings& settings) {
        const auto object = stage()->add<Rect>(size.width, size.height);
        object->setPosition(position);
        return world->addBody(object, settings);
    }
    // Its top is at 500.
    Body& addGround() {
        Body& ground = add({0, 550}, {2000, 100}, {.type = BodyType::fixed, .bounce = 0});
        ground.onContact = [this](ContactPhase phase, auto&) { heard.push_back(phase); };
        return ground;
    }

    // Held by pointer so that a contact listener can destroy the world in the middle of a test.
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>();
    std::vector<ContactPhase> heard;
};

TEST_F(Physics, ABodyFallsThirtyUnitsAMetreAndRestsWithNoSpeed) {
    addGround();
    const Body& box = add({12.3, 0}, {40, 40}, {.bounce = 0});
    frames(60);
    // After one second at 9.8 * 30 = 294 units a second squared the box has fallen 147. The wider
    // tolerance for the distance leaves room for motion in discrete steps.
    EXPECT_NEAR(box.velocity().y, 9.8 * 30, 0.1);
    EXPECT_NEAR(box.object()->y(), 9.8 * 30 / 2, 3);
    EXPECT_EQ(box.object()->x(), 12.3);
    frames(120);
    // The fall of 480 takes about 1.8 of the 3 seconds. The centre rests at 500 less half the
    // height of 40.
    EXPECT_NEAR(box.object()->y(), 480, 1);
    EXPECT_EQ(box.velocity(), Point{});
}

TEST_F(Physics, APairHasOneBeginningAndOneEndHoweverManyPiecesTouchAndRebuildsPass) {
    addGround();
    const BodySettings settings{.shape = {.paths = {comb}}, .bounce = 0};
    const Ref<DisplayObject> object = add({0, 470}, {100, 40}, settings).object();
    frames(60);
    for (int rebuilds = 0; rebuilds < 5; ++rebuilds) {
        // Adding an object that already has a body rebuilds the body in place, and the contact it
        // was in must neither end nor begin again.
        world->addBody(object, settings);
        frames(1);
    }
    EXPECT_THAT(heard, ElementsAre(ContactPhase::began));

    object->remove();
    EXPECT_EQ(world->bodyOf(*object), nullptr);
    frames(2);
    EXPECT_THAT(heard, ElementsAre(ContactPhase::began, ContactPhase::ended));
    stage()->children();  // sweeps out removed children
    // The one reference left is the test's own: neither the world nor the stage still holds the
    // object.
    EXPECT_EQ(object.use_count(), 1);
}

TEST_F(Physics, AListenerMayDestroyTheWorld) {
    addGround().onContact = [this](auto, auto&) { world.reset(); };
    // Both boxes reach 10 units into the ground from the start, so a second contact is at hand
    // when the first one's listener destroys the world.
    for (const double x : {-100, 100}) add({x, 490}, {40, 40}, {}).onContact = [](auto, auto&) {};
    frames(3);
    EXPECT_EQ(world, nullptr);
}

// A step gives up only when asked to, then solves no more contacts: of boxes resting apart on the ground, those whose
// turn comes after it fall for the rest of the step.
TEST_F(Physics, AStepThatGivesUpTouchesNothingMore) {
    constexpr int boxes = 100;
    add({0, 550}, {8 * boxes, 100}, {.type = BodyType::fixed, .bounce = 0});
    std::vector<const Body*> row;
    // Boxes 4 wide stand 8 apart, so they never touch each other, and their bottoms are exactly at
    // 500.
    for (int i = 0; i < boxes; ++i) row.push_back(&add({8.0 * i - 4 * boxes, 490}, {4, 20}, {.bounce = 0}));
    const auto falling = [&] { return std::ranges::count_if(row, [](auto* box) { return box->velocity().y > 0; }); };
    frames(2);
    ASSERT_EQ(falling(), 0);

    int asked = 0;
    bool givesUp = false;
    world->setGiveUp([&](double stepMs) {
        EXPECT_GE(stepMs, 0);
        ++asked;
        return givesUp;
    });
    // Merely being asked must change nothing, so the row still rests after this frame.
    frames(1);
    EXPECT_GT(asked, 0);
    EXPECT_EQ(falling(), 0);
    givesUp = true;
    frames(1);
    EXPECT_GT(falling(), 0);
    givesUp = false;
    frames(10);
    EXPECT_EQ(falling(), 0);
}

// The solver's own checks end the process, so getting to the end is the test.
TEST_F(Physics, SurvivesAnyNumbers) {
    const double numbers[] = {0, 1e-300, 1e-3, 0.02, 0.5, 1, 3, 20, 50, 300, 1e5, 1e9, 1e30, 1e300, INFINITY, NAN};
    std::mt19937 random(7);
    // One number in four has its sign turned. The generator's seed is fixed, so a failing round
    // can be met again.
    const auto any = [&] { return numbers[random() % std::size(numbers)] * (random() % 4 ? 1 : -1); };
    const auto anySettings = [&] {
        BodySettings settings{random() % 4 ? BodyType::dynamic : BodyType::fixed, {}, any(), any(), any()};
        const Point origin{any(), any()};
        // A path of 0 to 8 corners, so empty ones and those too short to enclose anything occur as
        // well.
        if (random() % 2) settings.shape.paths.emplace_back(random() % 9);
        for (Polygon& path : settings.shape.paths)
            std::ranges::generate(path, [&] { return origin + Point{any(), any()}; });
        if (random() % 2) settings.shape.radius = any();
        return settings;
    };
    std::vector<Body*> bodies;
    for (int count = 0; count < 12; ++count) bodies.push_back(&add({}, {any(), any()}, anySettings()));
    world->showHitboxes(true);

    for (int round = 0; round < 20'000; ++round) {
        Body& body = *bodies[random() % bodies.size()];
        // Numbers 9 and 10 both fall to the default, which makes a rebuild twice as likely as each
        // other change. The pointers in bodies are used again afterwards, so a body must keep its
        // address when it is rebuilt.
        switch (random() % 11) {
            case 0: body.object()->setPosition(any(), any()); break;
            case 1: body.object()->setRotation(any()); break;
            case 2: body.object()->setSize(any(), any()); break;
            case 3: body.setVelocity({any(), any()}); break;
            case 4: body.twist(any()); break;
            case 5: body.setGravityScale(any()); break;
            case 6: body.setKeepsAngle(random() % 2); break;
            case 7: world->setGravity({any(), any()}); break;
            case 8: body.object()->setPosition(0, 0); break;
            default: world->addBody(body.object(), anySettings());
        }
        if (round % 4 == 0) frames(1);
        if (round % 100 == 0) stage()->sampleColor({1, 1});
        // One sum is enough: an infinity or NAN in any of its terms leaves it not finite, even
        // when two infinities of opposite sign meet.
        ASSERT_TRUE(std::isfinite(body.velocity().x + body.velocity().y + body.angularVelocity())) << round;
    }
}

}  // namespace
}  // namespace brimlake
