/*
 * Plays out throws in a small arena and checks how shurikens bounce, pierce, curve, leave the
 * field and return to their pool, and how the aim guide and the crowd's look follow them. Most
 * tests stand blocks on the path, throw a ball and wait in simulated time until it bounces or its
 * Ref is no longer live. Pooled balls are reused, so several tests check that nothing of one life
 * carries over into the next. Block health, which starts at 10, shows how often each block was
 * struck.
 */
#include "battle/health/HealthDisplay.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/shuriken/ShurikenCrowd.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Line.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "support/BattleTest.h"

using namespace battle;
using namespace engine;

namespace {

using BallTest = BattleTest;

TEST_F(BallTest, HurtsWithEveryBounceUpToAndIncludingItsLast)
{
    Block& upper = Stand(Kind::Onigiri, {0, 3});
    Block& lower = Stand(Kind::Onigiri, {0, -3});
    const Ref ball(Throw({0, 0}, {0, 1}, {.damage = 2, .maxBounce = 3}));
    std::vector<int> counts;
    ball->OnBounce.Subscribe(&Arena, [&](const BallBounceInfo& bounce) { counts.push_back(bounce.BounceCount); });

    ASSERT_TRUE(WaitUntil([&] { return !ball.Live(); }, 2));
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3));
    // The ball strikes upper, lower, upper with 2 damage each: 10 - 2 - 2 = 6 above and 10 - 2 = 8
    // below. The last bounce hurts too.
    EXPECT_EQ(upper.Health().Current(), 6);
    EXPECT_EQ(lower.Health().Current(), 8);
    EXPECT_EQ(Effects.Count(Effect::Type::BLOCK_DESTROY_SHURIKEN), 1);
}

TEST_F(BallTest, TheArenaCountsTheShurikensInFlightUntilEachGoesBackToItsPool)
{
    const Ref first(Throw({0, 0}, {0, 1}));
    const Ref second(Throw({0, 0}, {0, -1}));
    EXPECT_EQ(Arena.ShurikensInFlight(), 2);

    first->Destroy();
    EXPECT_EQ(Arena.ShurikensInFlight(), 1);
    second->Destroy();
    EXPECT_EQ(Arena.ShurikensInFlight(), 0);

    const Ref again(Throw({0, 0}, {0, 1}));
    // Either of the two may be handed out again, so the check doesn't depend on the pool's order.
    EXPECT_TRUE(first.IsReissued() || second.IsReissued());
    EXPECT_EQ(Arena.ShurikensInFlight(), 1);
}

TEST_F(BallTest, PiercesThenBouncesAndForgetsWhatItPiercedInItsNextLife)
{
    const std::array row{&Stand(Kind::Onigiri, {0, -3}), &Stand(Kind::Onigiri, {0, 0}), &Stand(Kind::Onigiri, {0, 3})};
    const Ref ball(Throw({0, -6}, {0, 1}));
    ball->SetPierce(2);

    ASSERT_TRUE(WaitUntil([&] { return ball->BounceCounter() > 0; }, 2));
    // Two pierces carry it through the lower blocks, and the third turns its upward flight into 20
    // downwards.
    EXPECT_NEAR(ball->Director().y, -20, 0.01);
    ASSERT_TRUE(WaitUntil([&] { return !ball.Live(); }, 2));
    for (const Block* block : row) {
        EXPECT_EQ(block->Health().Current(), 9);
    }

    // The pool hands out the same ball, which pierced this block in its last life. Health falling
    // from 9 to 8 shows that it no longer counts the block as already pierced.
    Strike(*row[0]);
    EXPECT_TRUE(ball.IsReissued());
    EXPECT_EQ(row[0]->Health().Current(), 8);
}

TEST_F(BallTest, PiercesOnItsOwnLineWhereverItStrikes)
{
    // The shifted starts make the diagonal flight strike the block at different places, where a
    // wrong push on contact would show as a sideways drift.
    for (const Vec2& offset : {Vec2{0, 0}, Vec2{0, 0.4f}, Vec2{0, -0.4f}}) {
        Block& block = Stand(Kind::Onigiri, {0, 0});
        const Vec2 from = Vec2{-5, -5} + offset;
        const Ref ball(Throw(from, {1, 1}));
        ball->SetPierce(1);
        const Vec2 velocity = ball->Director();

        ASSERT_TRUE(WaitUntil([&] { return ball->GetObject().Position().x > 2.5f; }, 2)) << offset.y;
        const Vec2 off = ball->GetObject().Position() - from;
        // On its own line the ball gains as much in x as in y: from (-5, -4.6) it must be at y =
        // 3.0 when x = 2.6.
        EXPECT_NEAR(off.x, off.y, 0.01f) << offset.y;
        EXPECT_LT(Distance(ball->Director(), velocity), 0.01f) << offset.y;
        EXPECT_EQ(block.Health().Current(), 9) << offset.y;
        EXPECT_EQ(ball->BounceCounter(), 0) << offset.y;
        Field.RemoveAll();
    }
}

TEST_F(BallTest, ReboundsFromEachCornerWallWhichEndsItsPierce)
{
    for (const Vec2& side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        // Multiplying by the side mirrors one layout into all four corners.
        Block& behind = Stand(Kind::Onigiri, Vec2{0, 8} * side);
        const Ref ball(Throw(Vec2{3, 8} * side, {side.x, 0}, {.maxBounce = 2}));
        ball->SetPierce(5);

        ASSERT_TRUE(WaitUntil([&] { return !ball.Live(); }, 2));
        // The wall is the first bounce and the block the second. Had the pierce of 5 outlasted the
        // wall, the ball would have passed through the block without bouncing.
        EXPECT_EQ(ball->BounceCounter(), 2);
        EXPECT_EQ(behind.Health().Current(), 9);
        Field.RemoveAll();
    }
}

TEST_F(BallTest, LeavesByAnOpenEdgeUnlessAListenerKeepsIt)
{
    for (const Vec2& outwards : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Ref ball(Throw({0, 0}, outwards));
        std::vector<Vec2> normals;
        ball->OnOffScreen.Subscribe(&Arena, [&](Ball& leaving, Vec2 normal) {
            normals.push_back(normal);
            // Only the first exit is suppressed. The ball is shot back along the inward normal,
            // crosses the field and is destroyed at the opposite edge, so the second normal is the
            // reverse of the first.
            leaving.SuppressOffScreenDestruction = normals.size() == 1;
            leaving.Shoot(normal);
        });
        ASSERT_TRUE(WaitUntil([&] { return !ball.Live(); }, 4));
        EXPECT_THAT(normals, testing::ElementsAre(-outwards, outwards));
    }
}

TEST_F(BallTest, RegainsItsSpeedOrIsKickedSideways)
{
    Ball& ball = Throw({0, 0}, {0, 1});
    auto& body = ball.GetObject().Get<Body>();
    body.SetVelocity({0, 10});
    Frames();
    EXPECT_EQ(ball.Director(), Vec2(0, 20));
    body.SetVelocity({0, 2});
    Frames();
    // Too slow along its line, the ball is sent sideways at full speed. Either side will do, hence
    // the absolute values.
    EXPECT_EQ(glm::abs(ball.Director()), Vec2(20, 0));
}

TEST_F(BallTest, CurvesBackToItsDirection)
{
    Ball& ball = Arena.CreateBall("srk002", {0, -4});
    ball.Init(10, 1, 0);
    ball.SetMoveType(Ball::MoveType::CURVE);
    ball.ShootCurve({0, 1}, 30, 8, true);
    Wait(0.4f);
    // Halfway through the flight the ball bows out to the left; by 0.82 seconds it is back on the
    // line, 8 units above its start.
    EXPECT_LT(ball.GetObject().Position().x, -0.4f);
    Wait(0.42f);
    EXPECT_LT(Distance(ball.GetObject().Position(), {0, 4}), 0.6f);
}

TEST_F(BallTest, OutfitsAndTheCriticalLookLastForOneThrow)
{
    Ball& ball = Arena.CreateBall("srk003", {0, 0});
    const auto& sprite = ball.GetObject().Get<Sprite>();
    ball.Init(20, 1, 9, data::OutfitType::OUTFIT_11);
    EXPECT_FLOAT_EQ(ball.GetObject().LocalScale().x, 1.8f);
    // A second Init on the same ball must undo the scale of the outfit before it. This outfit
    // raises the speed from 20 to 28 instead.
    ball.Init(20, 1, 9, data::OutfitType::OUTFIT_10);
    EXPECT_FLOAT_EQ(ball.Speed(), 28);
    EXPECT_FLOAT_EQ(ball.GetObject().LocalScale().x, 1);

    ball.SetCritDame();
    EXPECT_EQ(sprite.GetPicture().Name(), "shuriken_bomb");
    // Destroying the ball at the critical hit sends it to the pool, where it must get its own
    // picture back.
    ball.OnCritDamage.Subscribe(&Arena, [](Ball& critical) { critical.Destroy(); });
    Block& block = Stand(Kind::Onigiri, {0, 2});
    ball.Shoot({0, 1});
    Wait(0.2f);
    EXPECT_TRUE(ball.GetObject().IsRecycled());
    EXPECT_EQ(block.Health().Current(), 9);
    EXPECT_EQ(sprite.GetPicture().Name(), "items/srk003");
}

TEST_F(BallTest, TheAimGuideAppearsLateAndShowsTheRebound)
{
    AimSupport& aim = Arena.Aim();
    const auto points = [&](std::size_t segment) { return aim.Lines().at(segment)->Points(); };
    aim.Init(-90);
    // Hidden for a while, as by a pause.
    aim.SetActive(false);
    Wait(0.5f);
    aim.SetActive(true);
    Wait(0.5f);
    // The half second spent hidden doesn't count towards the delay. After half a second active
    // nothing shows yet, and 0.2 seconds later the guide is there.
    EXPECT_TRUE(points(0).empty());

    Wait(0.2f);
    ASSERT_EQ(points(0).size(), 2u);
    EXPECT_LT(points(0)[1].y, -11);
    EXPECT_EQ(aim.Lines()[0]->EndColor().a, 1);
    EXPECT_TRUE(points(1).empty()) << "an open edge has no rebound";

    Stand(Kind::Onigiri, {0, -5});
    Frames();
    EXPECT_NEAR(points(0)[1].y, -3.9f - 0.25f + 0.029f, 0.02f);
    ASSERT_EQ(points(1).size(), 2u);
    EXPECT_NEAR(points(1)[1].y - points(1)[0].y, 3, 0.01f);
    EXPECT_EQ(aim.Lines()[1]->EndColor().a, 0);

    Stand(Kind::Onigiri, {0, 5});
    // The block above gives the rebound something to strike, so a third segment appears, leading
    // down again.
    aim.SetBounceNumber(3, false);
    Frames();
    ASSERT_EQ(points(2).size(), 2u);
    EXPECT_NEAR(points(2)[1].y - points(2)[0].y, -12, 0.01f);
}

TEST_F(BallTest, AShurikenReboundsWhereAndHowTheAimGuideShows)
{
    AimSupport& aim = Arena.Aim();
    aim.Init(-90);
    Wait(1.2f);
    // At the side and the top arms of three corner walls.
    for (const float angle : {125.0f, 60.0f, -50.0f, 108.0f}) {
        SCOPED_TRACE(angle);
        aim.SetRotate(angle);
        aim.SetDirection(Direction(angle));
        const auto guide = [&](std::size_t segment) { return aim.Lines().at(segment)->Points(); };
        ASSERT_EQ(guide(1).size(), 2u) << "the guide shows a rebound";
        const Vec2 mark = guide(0)[1];
        const Vec2 rebound = Normalized(guide(1)[1] - guide(1)[0]);

        // Starts one unit from the centre along the aimed ray, so that ball and guide share the
        // same line.
        const Ref ball(Throw(Direction(angle), Direction(angle), {.maxBounce = 1}));
        std::optional<Vec2> struckAt;
        ball->OnBounce.Subscribe(&Arena, [&](const BallBounceInfo& bounce) {
            struckAt = bounce.Position;
            // Compared inside the callback, because the ball goes back to its pool after this
            // single bounce.
            EXPECT_LT(Distance(Normalized(bounce.Ball->Director()), rebound), 0.01f);
        });
        ASSERT_TRUE(WaitUntil([&] { return !ball.Live(); }, 2));
        // Without a reported bounce there is no position to read below.
        ASSERT_TRUE(struckAt);
        // Reported after the step in which it struck, so up to a step's flight past the mark.
        EXPECT_LT(Distance(*struckAt, mark), 0.45f);
    }
}

TEST_F(BallTest, ACrowdOfShurikensIsDrawnFainterAndUnderTheFigures)
{
    Block& block = Stand(Kind::Onigiri, {0, 0});
    const Ball& first = Throw({0, 7}, {1, 0});
    const auto& sprite = first.GetObject().Get<Sprite>();
    EXPECT_LT(sprite.SortingLayer(), block.Rig().SortingLayer());
    EXPECT_LT(sprite.SortingLayer(), block.HealthDisplay().Text().SortingLayer());
    const auto& crowd = first.GetObject().Parent()->Get<CanvasGroup>();
    Frames(60);
    EXPECT_EQ(crowd.Alpha(), 1.0f) << "A few are drawn at full strength";

    // They rebound between the walls of the upper corners for as long as the test lasts.
    for (int i = 0; i < 60; ++i) {
        // Thrown left and right in turn from heights of 6.5 up to 6.5 + 0.06 * 59 = 10.04, so that
        // they don't start on one spot.
        Throw({0, 6.5f + 0.06f * float(i)}, {i % 2 == 0 ? 1.0f : -1.0f, 0});
    }
    // The alpha is waited for, not read at once, and the small margin allows for float error as it
    // nears the crowded value.
    EXPECT_TRUE(WaitUntil([&] { return crowd.Alpha() <= ShurikenCrowd::CrowdedAlpha + 0.001f; }, 2.0f));
}

} // namespace
