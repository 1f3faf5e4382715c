/*
 * Runs small physics scenes and checks contacts, triggers, casts and the velocities that bodies
 * leave with. place makes an object with a collider, launch gives it a body and a velocity, and
 * watch turns the collider's events into marks in Trace. A test lets steps run with Wait or Frames
 * and then compares Trace, so the order of events counts as well as their number. Casts and gaps
 * are also asked for directly, without a step in between.
 */
#include "engine/physics/Physics.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

#include <random>

using namespace engine;

namespace {

class PhysicsTest : public EngineTest, public Owner {
protected:
    // Handlers subscribed with this fixture write to Trace. While this body runs, Trace and the
    // Owner base still exist, so the engine stops before either is gone; the EngineTest destructor
    // runs after both.
    ~PhysicsTest() override { StopEngine(); }

    static Collider& place(Vec2 position, Shape shape, bool trigger = false)
    {
        Object& object = Object::Create("Thing");
        object.SetPosition(position);
        return object.Add<Collider>({.shape = std::move(shape), .trigger = trigger});
    }

    static Body& launch(Collider& collider, Vec2 velocity)
    {
        Body& body = collider.GetObject().Add<Body>(collider);
        body.SetVelocity(velocity);
        return body;
    }

    // Puts an object away, or hands it out again when recycled is false. The object lives on
    // either way, so references to its collider stay usable.
    static void recycle(Collider& collider, bool recycled = true)
    {
        collider.GetObject().SetRecycled(recycled);
        collider.GetObject().SetActive(!recycled);
    }

    // A solid hit leaves "!", and a visit to a trigger reads as "(", one "-" for each stay, then
    // ")".
    void watch(Collider& collider)
    {
        collider.OnCollisionEnter.Subscribe(this, [this] { Trace += "!"; });
        collider.OnTriggerEnter.Subscribe(this, [this] { Trace += "("; });
        collider.OnTriggerStay.Subscribe(this, [this] { Trace += "-"; });
        collider.OnTriggerExit.Subscribe(this, [this] { Trace += ")"; });
    }

    std::string Trace;
};

TEST_F(PhysicsTest, ABulletReboundsWithoutLossFromAThinWallHeadOnOrGrazing)
{
    // At speed 100 and 60 steps a second a star moves about 1.67 units a step, over thirty times
    // the wall's thickness, so looking only at where steps end would miss the wall. The width of
    // 400 leaves room for the shallow shot, which is 34 units along before it touches.
    place({0, 1}, Shape::Box({400, 0.05f}));
    for (const Vec2& velocity : {Vec2{0, 100}, Vec2{20, 20}, Vec2{20, 0.4f}}) {
        Trace.clear();
        Collider& star = place({}, Shape::Circle(0.3f));
        watch(star);
        const Body& body = launch(star, velocity);
        Wait(2.5f);
        EXPECT_EQ(Trace, "!");
        EXPECT_NEAR(body.Velocity().x, velocity.x, 0.01f);
        EXPECT_NEAR(body.Velocity().y, -velocity.y, 0.01f);
    }
}

TEST_F(PhysicsTest, ABulletIntoACornerOrCaughtInsideASolidComesOutTheWayItShould)
{
    struct Case {
        Vec2 start;
        Vec2 velocity;
        Vec2 after;
    };
    // Into a corner and straight back out; from inside a box out by its nearest side.
    for (const Case& shot : {Case{{}, {15, 15.2f}, {-15, -15.2f}}, Case{{5.7f, 0}, {-10, 0}, {10, 0}}}) {
        Trace.clear();
        // The corner shot touches when its centre reaches 2 - 0.1 - 0.3 = 1.6 on either axis,
        // after 0.107 and 0.105 seconds, so both walls are met within one step. The other shot
        // starts 0.3 from the right side of the last box, whose x runs from 4 to 6, and must turn
        // round although it was heading left.
        const std::array solids{&place({2, 0}, Shape::Box({0.2f, 10})), &place({0, 2}, Shape::Box({10, 0.2f})),
                                &place({5, 0}, Shape::Box({2, 2}))};
        Collider& star = place(shot.start, Shape::Circle(0.3f));
        watch(star);
        const Body& body = launch(star, shot.velocity);
        Wait(0.5f);
        // A negative x marks the corner shot, which hits two walls; the other hits one box.
        EXPECT_EQ(Trace, shot.after.x < 0 ? "!!" : "!");
        EXPECT_NEAR(body.Velocity().x, shot.after.x, 0.01f);
        EXPECT_NEAR(body.Velocity().y, shot.after.y, 0.01f);
        for (Collider* collider : solids) {
            collider->GetObject().Destroy();
        }
        star.GetObject().Destroy();
        Frames(1);
    }
}

TEST_F(PhysicsTest, AContactEndsWhenTheBulletLeavesOrEitherPartyGoes)
{
    Collider& wall = place({0, 1}, Shape::Box({400, 0.05f}));
    wall.OnCollisionEnter.Subscribe(this, [this] { Trace += "!"; });
    wall.OnCollisionExit.Subscribe(this, [this] { Trace += "."; });
    Collider& star = place({}, Shape::Circle(0.3f));
    Body& body = launch(star, {0, 20});
    Wait(0.5f);
    EXPECT_EQ(Trace, "!.");
    // Returns only the marks that one change causes within two frames. Each check starts from the
    // state the previous one left, so their order matters.
    const auto after = [&](auto change) {
        Trace.clear();
        change();
        Frames(2);
        return Trace;
    };
    // The star's top is at 0.68 + 0.3 = 0.98, just past the wall's lower face at 0.975, so a star
    // at rest begins a contact too.
    EXPECT_EQ(after([&] { star.GetObject().SetPosition({0, 0.68f}), body.SetVelocity({}); }), "!");
    // Switching off and on between two steps must still end the old contact and begin a new one.
    EXPECT_EQ(after([&] { wall.SetEnabled(false), wall.SetEnabled(true); }), ".!");
    EXPECT_EQ(after([&] { star.Ignore(wall); }), ".");
    EXPECT_EQ(after([&] { star.Ignore(wall, false); }), "!");
    EXPECT_EQ(after([&] { star.GetObject().Destroy(); }), ".");
}

TEST_F(PhysicsTest, BulletsAndPlainCollidersPassThroughTheirOwnKind)
{
    // The two bullets meet head on near the origin, and the walker overlaps another collider
    // without a body from the start. Undisturbed, the star ends at -2 + 10 * 1 = 8.
    Collider& star = place({-2, 0}, Shape::Circle(0.5f));
    Collider& walker = place({0, 9}, Shape::Circle(1));
    watch(star);
    watch(walker);
    launch(star, {10, 0});
    launch(place({2, 0}, Shape::Circle(0.5f)), {-10, 0});
    place({0, 9.5f}, Shape::Circle(1));
    Wait(1);
    EXPECT_EQ(Trace, "");
    EXPECT_NEAR(star.GetObject().Position().x, 8, 0.01f);
}

TEST_F(PhysicsTest, AContactReachesTheSecondPartyIfRecycledButNotIfHandedOutAgain)
{
    for (const bool reissue : {false, true}) {
        Trace.clear();
        Collider& enemy = place({0, 2}, Shape::Circle(0.5f));
        Collider& star = place({}, Shape::Circle(0.3f));
        launch(star, {0, 20});
        watch(enemy);
        star.OnCollisionEnter.Subscribe(this, [&](Collider& other) {
            EXPECT_EQ(star.GetObject().Get<Body>().VelocityBeforeSolve(), Vec2(0, 20));
            // The star hears of the contact first and changes the enemy before the enemy is told.
            // On the first pass the enemy stays recycled and still gets its "!"; on the second it
            // has been handed out again, and the contact of its earlier use must not reach it.
            // Destroying the star here must not hold back the enemy's event either.
            recycle(other);
            recycle(other, !reissue);
            star.GetObject().Destroy();
        });
        Wait(0.5f);
        EXPECT_EQ(Trace, reissue ? "" : "!");
    }
}

TEST_F(PhysicsTest, IgnoringAPairLastsUntilItIsUndoneOrEitherIsRecycled)
{
    Collider& enemy = place({0, 2}, Shape::Circle(0.5f));
    Collider& star = place({}, Shape::Circle(0.3f));
    Body& body = launch(star, {});
    // Shoots the star afresh from the origin. A rebound would turn its velocity downwards, so a
    // positive y afterwards means it went through.
    const auto passes = [&] {
        star.GetObject().SetPosition({});
        body.SetVelocity({0, 20});
        Wait(0.5f);
        return body.Velocity().y > 0;
    };
    star.Ignore(enemy);
    EXPECT_TRUE(passes());
    star.Ignore(enemy, false);
    EXPECT_FALSE(passes());
    star.Ignore(enemy);
    // Ignoring must not outlast the recycling of either party, or an object handed out again would
    // still pass through the enemy.
    recycle(star);
    recycle(star, false);
    EXPECT_FALSE(passes());
}

TEST_F(PhysicsTest, ATriggerReportsWhatWalksSpawnsOrGrowsIntoIt)
{
    Collider& area = place({}, Shape::Circle(2), true);
    watch(area);
    Collider& enemy = place({5, 0}, Shape::Box({1, 1}));
    // Over two frames a new overlap gives an enter and then a stay, hence "(-". The checks build
    // on one another: at x 2.4 the enemy's near side is at 1.9, inside radius 2 but outside radius
    // 1, and scale 2 brings the radius back to 2.
    const auto after = [&](auto change) {
        Trace.clear();
        change();
        Frames(2);
        return Trace;
    };
    EXPECT_EQ(after([] {}), "");
    EXPECT_EQ(after([&] { enemy.GetObject().SetPosition({2.4f, 0}); }), "(-");
    EXPECT_EQ(after([&] { area.SetRadius(1); }), ")");
    EXPECT_EQ(after([&] { area.GetObject().SetLocalScale(2); }), "(-");
    EXPECT_EQ(after([&] { enemy.SetEnabled(false), enemy.SetEnabled(true); }), ")(-");
    EXPECT_EQ(after([&] { enemy.GetObject().SetLocalScale(0); }), ")");
    EXPECT_EQ(after([&] { enemy.GetObject().SetLocalScale(1); }), "(-");
    // A destroyed enemy is counted for one more stay before the exit comes.
    EXPECT_EQ(after([&] { enemy.GetObject().Destroy(); }), "-)");
    EXPECT_EQ(after([] { place({}, Shape::Circle(0.1f), true); }), "(-");
}

TEST_F(PhysicsTest, CastsAndGapsSeeShapesAsTheyStandNow)
{
    Collider& edge = place({0, 10}, Shape::Box({20, 2}), true);
    edge.GetObject().SetLayer(11);
    Collider& enemy = place({0, 4}, Shape::Circle(1));

    // The enemy's lower edge is at 3, so the cast circle stops with its centre at 3 - 0.5 = 2.5.
    // The direction has length 3, which must not change the result.
    EXPECT_NEAR(CircleCast({}, 0.5f, {0, 3}, 100)->centroid.y, 2.5f, 0.01f);
    const auto hit = CircleCast({}, 0.5f, {1, 1}, 100, MaskOf(11));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &edge);
    EXPECT_NEAR(hit->centroid.x, 8.5f, 0.01f);
    EXPECT_NEAR(hit->normal.y, -1, 0.01f);
    EXPECT_FALSE(CircleCast({}, 0.5f, {0, 1}, 2));
    EXPECT_FALSE(CircleCast({}, 0.5f, {0, -1}, 100));

    // From the enemy's top at 5 to the edge's lower side at 9 is 4; once moved to 8.5 the enemy
    // reaches 9.5, and the gap is the depth of the overlap, negated.
    EXPECT_NEAR(enemy.Gap(edge), 4, 0.001f);
    enemy.GetObject().SetPosition({0, 8.5f});
    EXPECT_NEAR(enemy.Gap(edge), -0.5f, 0.001f);

    // Between steps too, after the step has measured them.
    Frames(1);
    enemy.GetObject().SetPosition({0, 4});
    EXPECT_NEAR(CircleCast({}, 0.5f, {0, 1}, 100)->centroid.y, 2.5f, 0.01f);
    enemy.SetRadius(2);
    EXPECT_NEAR(CircleCast({}, 0.5f, {0, 1}, 100)->centroid.y, 1.5f, 0.01f);
    enemy.GetObject().SetLocalScale(0.5f);
    EXPECT_NEAR(CircleCast({}, 0.5f, {0, 1}, 100)->centroid.y, 2.5f, 0.01f);
}

TEST_F(PhysicsTest, WhatABodyCarriesOverlapsWhereTheStepLeftIt)
{
    Object& carrier = Object::Create("Carrier");
    // The carrier's own collider meets nothing, so the events counted are those of the child,
    // which has no body of its own. The area overlaps the enemy while the carrier's x is between
    // 3.7 - 1 = 2.7 and 4.7 + 1 = 5.7.
    launch(carrier.Add<Collider>({.shape = Shape::Circle(0.1f), .trigger = true, .meets = 0}), {30, 0});
    Collider& area = carrier.AddChild("Area").Add<Collider>({.shape = Shape::Circle(1), .trigger = true});
    const Collider& enemy = place({4.2f, 0}, Shape::Box({1, 1}));
    int overlapping = 0;
    const auto check = [&] {
        ++overlapping;
        EXPECT_LE(area.Gap(enemy), 0.0f) << "at " << carrier.Position().x;
    };
    area.OnTriggerEnter.Subscribe(this, check);
    area.OnTriggerStay.Subscribe(this, check);
    Wait(0.5f);
    // At 3 to 5.5, half a unit a step.
    EXPECT_EQ(overlapping, 6);
}

TEST_F(PhysicsTest, ACastTouchesFirstTheCircleThatGeometrySays)
{
    // Circles scattered round the origin, and casts of circles from it in every direction: where a cast first touches
    // one is where the centres come the two radii apart. Casts that pass within a hair of one are left out.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-8.0f, 8.0f);
    std::uniform_real_distribution<float> size(0.2f, 1.2f);
    std::vector<std::pair<Vec2, float>> circles;
    while (circles.size() < 30) {
        const Vec2 centre{coordinate(random), coordinate(random)};
        // The radii add up to at most 1.2 + 0.3, so beyond 2.5 no cast starts inside a circle.
        if (Length(centre) > 2.5f) {
            const float radius = size(random);
            circles.emplace_back(centre, radius);
            place(centre, Shape::Circle(radius));
        }
    }
    int hits = 0;
    for (const float castRadius : {0.0f, 0.3f}) {
        for (int i = 0; i < 90; ++i) {
            const Vec2 direction = Direction(i * 4.0f);
            const float reach = 6.0f;
            std::optional<float> first;
            bool grazing = false;
            for (const auto& [centre, radius] : circles) {
                // Splits the way to the centre into a part along the cast and one across it.
                // Contact comes before the point level with the centre, by the other leg of a
                // right triangle whose long side is the two radii together. A circle of radius 1
                // at (5, 0), cast at with radius 0.3 along x, is touched at 5 - 1.3 = 3.7.
                const float along = Dot(centre, direction);
                const float across = Length(centre - direction * along);
                const float touching = radius + castRadius;
                grazing = grazing || std::abs(across - touching) < 0.02f;
                if (across < touching && along > 0.0f) {
                    const float distance = along - std::sqrt(touching * touching - across * across);
                    grazing = grazing || std::abs(distance - reach) < 0.02f;
                    first = distance <= reach && (!first || distance < *first) ? distance : first;
                }
            }
            if (grazing) {
                continue;
            }
            const auto hit = CircleCast({}, castRadius, direction, reach);
            ASSERT_EQ(hit.has_value(), first.has_value()) << i << " " << castRadius;
            if (first) {
                EXPECT_NEAR(hit->distance, *first, 0.02f) << i << " " << castRadius;
                ++hits;
            }
        }
    }
    // Guards against a run in which nearly every cast misses or is left out, which would prove
    // little.
    EXPECT_GT(hits, 20);
}

TEST_F(PhysicsTest, TheSameSeedGivesTheSameRun)
{
    const auto run = [&](std::uint64_t seed) {
        StopEngine();
        // The clock that carries the seed is replaced while the engine is stopped, so the
        // restarted engine begins with it.
        Clock = VirtualTimeSource(seed);
        RestartEngine();
        for (int i = 0; i < 40; ++i) {
            // Neighbours on the ring are about 0.94 apart and have radius 1, so they overlap and
            // leave no way out; the stars keep rebounding inside.
            place(Direction(i * 9.0f) * 6.0f, Shape::Circle(1));
        }
        std::string hits;
        for (int i = 0; i < 20; ++i) {
            Collider& star = place({}, Shape::Circle(0.3f));
            launch(star, Random::Game().OnUnitCircle() * 20.0f);
            // Noting the star and the frame makes two runs equal only if the hits agree in order
            // and in time.
            star.OnCollisionEnter.Subscribe(this, [&, i] { hits += fmt::format("{}@{} ", i, Time::Frame()); });
        }
        Wait(10);
        return hits;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

} // namespace
