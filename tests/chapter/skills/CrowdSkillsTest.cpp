/*
 * Tests the skills that hold, move or slow enemies, and the walls and zones they leave on the
 * field. A test picks skills as JSON, places enemies, triggers a bounce and then measures
 * positions, speeds and visible effects as time passes. Distances and waits sit just on either
 * side of a limit, so they pin down each radius and duration. Since enemies and visuals come from
 * pools, several tests also check that nothing carries over into an object's next life.
 */
#include "SkillTest.h"
#include "battle/enemies/BlockWrapper.h"
#include "chapter/skills/EnemyCc.h"
#include "chapter/skills/visuals/GroundMark.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

using battle::Block;
using engine::Distance;
using engine::Ref;

TEST_F(SkillTest, PushBackKnocksAwayFromTheCharacterButNotOffTheField)
{
    // Without other parameters it acts on every third bounce: bounce 2 does nothing, 3 pushes 1.2
    // from 8 to 9.2, and 6 would reach 10.4 but is held at 9.9, inside the field.
    Pick(R"({"ability": "pushback_on_bounce"})");
    Block& enemy = Stand(Kind::Onigiri, {0, 8});
    for (const auto& [bounce, y] : {std::pair{2, 8.0f}, {3, 9.2f}, {6, 9.9f}}) {
        StrikeOnBounce(enemy, bounce);
        EXPECT_LT(Distance(enemy.Position(), {0, y}), 0.001f) << bounce;
    }
}

TEST_F(SkillTest, AZigZagEnemyWalksOnFromWhereItWasPushed)
{
    Block& enemy = Spawn(Kind::ZigZagSushi, {0, 7});
    Wait(1.0f);
    // Such an enemy follows a path of its own, so the path has to move along with it; otherwise
    // the next frame would pull it back to the old line.
    chapter::EnemyCc::Displace(enemy, {2, 1.5f});
    const Vec2 pushed = enemy.Position();
    Frames();
    EXPECT_LT(Distance(enemy.Position(), pushed), 0.1f);
    // The shifted path must still lead to the character at the origin.
    EXPECT_TRUE(WaitUntil([&] { return engine::Length(enemy.Position()) < 2.1f; }, 60.0f));
}

TEST_F(SkillTest, TwoStunsHoldUntilTheLaterEndsUnderOneVisual)
{
    Pick(R"({"ability": "stun_on_bounce"})");
    Block& enemy = Spawn(Kind::Onigiri, {0, 8});
    StrikeOnBounce(enemy, 4);
    const Vec2 spot = enemy.Position();
    // The second stun begins a second into the first. If the first one's end at two seconds
    // released the enemy, it would have walked before the check at 2.9.
    Wait(1.0f);
    StrikeOnBounce(enemy, 8);
    Wait(1.9f);
    EXPECT_EQ(enemy.Position(), spot);
    EXPECT_EQ(Shown("stun"), 1);
    // Now 2.15 seconds after the second stun: the hold is over and the shared visual is gone with
    // it.
    Wait(0.25f);
    EXPECT_LT(enemy.Position().y, spot.y);
    EXPECT_EQ(Shown("stun"), 0);
}

TEST_F(SkillTest, ImmuneEnemiesAreNeitherHeldNorMoved)
{
    for (const char* key : {"stun_on_bounce", "pushback_on_bounce", "vacuum_on_bounce", "gum_on_bounce"}) {
        Pick(fmt::format(R"({{"ability": "{}", "every_bounce": 1, "delay": 0.2}})", key));
    }
    Block& enemy = Stand(Kind::Onigiri, {0, 6});
    enemy.GetObject().GetOrAdd<battle::BlockWrapper>().SetParams(
        battle::WrapperParams{.StunImmune = true, .PushImmune = true});
    StrikeOnBounce(enemy, 1);
    // Polls for a full second instead of checking once at the end, so a brief freeze or a push
    // that is undone is caught as well.
    EXPECT_FALSE(WaitUntil([&] { return enemy.IsCcFrozen() || enemy.Position() != Vec2{0, 6}; }, 1.0f));
    EXPECT_EQ(Shown("stun"), 0);
    EXPECT_FALSE(enemy.IsGummed());
}

TEST_F(SkillTest, AnEnemyKilledByAnEarlierEffectIsLeftAloneInItsPool)
{
    // Picked first so that its damage runs before the gum. It kills and recycles the enemy, and
    // gum put on it then would return with it from the pool.
    Pick(R"({"trigger_at_bounce": 1, "amount": 50})");
    Pick(R"({"ability": "gum_on_bounce", "every_bounce": 1})");
    Block& enemy = Stand(Kind::Onigiri, {0, 6});
    StrikeOnBounce(enemy, 1);
    EXPECT_TRUE(enemy.GetObject().IsRecycled());
    EXPECT_FALSE(enemy.IsGummed());
}

TEST_F(SkillTest, OverlappingBogsSlowOnceAndLetGoWhenTheyDry)
{
    // The slow_mult of 1.5 would speed enemies up if used as it is; the speed that results is 0.7
    // of the normal one.
    Pick(R"({"ability": "slow_zone", "every_bounce": 1, "duration": 1, "slow_mult": 1.5})");
    // With bogs centred on x = 0 and 0.2, this enemy is 1.9 and 1.7 away and lies in both, while
    // the other is 2.1 and 2.3 away and lies in neither.
    Block& inside = Stand(Kind::Onigiri, {1.9f, 5});
    Block& outside = Stand(Kind::Onigiri, {-2.1f, 5});
    const float speed = inside.BlockMove().Veclocity();
    BounceAt({0, 5});
    BounceAt({0.2f, 5});
    Wait(0.9f);
    // Slowed once; two factors multiplied would give 0.49.
    EXPECT_FLOAT_EQ(inside.BlockMove().Veclocity(), 0.7f * speed);
    EXPECT_FLOAT_EQ(outside.BlockMove().Veclocity(), speed);
    Wait(0.25f);
    EXPECT_FLOAT_EQ(inside.BlockMove().Veclocity(), speed);
}

TEST_F(SkillTest, AnEnemyThatDiesInABogIsNotSpedUpInItsNextLife)
{
    Pick(R"({"ability": "slow_zone", "every_bounce": 1, "slow_percent": 0.5})");
    Block& first = Stand(Kind::Onigiri, {1.5f, 5});
    const float speed = first.BlockMove().Veclocity();
    BounceAt({0, 5});
    Wait(0.2f);
    EXPECT_FLOAT_EQ(first.BlockMove().Veclocity(), 0.5f * speed);
    // Dies while still slowed, which is the case that matters: a bog that later released it would
    // divide by 0.5 and leave the next life at double speed.
    first.Health().ApplyDamage(100);
    // The pool may hand out all its others first.
    for (int tries = 0; tries < 200 && first.GetObject().IsRecycled(); ++tries) {
        Stand(Kind::Onigiri, {0, -8});
    }
    // Makes sure that the very same object is back; otherwise the speed check below would prove
    // nothing.
    ASSERT_FALSE(first.GetObject().IsRecycled());
    Wait(0.2f);
    EXPECT_FLOAT_EQ(first.BlockMove().Veclocity(), speed);
}

TEST_F(SkillTest, TheWhirlpoolDragsFourUnitsASecondUpToTheCharactersCircle)
{
    Pick(R"({"ability": "vacuum_on_bounce", "every_bounce": 1, "duration": 2})");
    // It starts 2.9 from the centre at (0, 1), within reach, and the other one 3.1 away, beyond
    // it.
    Block& enemy = Spawn(Kind::Onigiri, {0, 3.9f});
    Block& beyond = Stand(Kind::Onigiri, {3.1f, 1});
    BounceAt({0, 1});
    Wait(0.52f);
    // Half a second at four units a second covers 2, from 3.9 to 1.9; the tolerance allows for a
    // frame or so.
    EXPECT_NEAR(enemy.Position().y, 1.9f, 0.06f);
    Wait(1.0f);
    // The pull ends at the circle of radius 1.5 around the character, although the centre lies
    // further in.
    EXPECT_LT(Distance(enemy.Position(), {0, 1.5f}), 0.001f);
    EXPECT_EQ(beyond.Position(), Vec2(3.1f, 1));
    // 2.12 seconds in all, just past the duration of 2, so the hold must be over.
    Wait(0.6f);
    EXPECT_FALSE(enemy.IsCcFrozen());
}

TEST_F(SkillTest, GumLetsAnEnemyWalkForThreeSecondsAndYanksItBack)
{
    Pick(R"({"ability": "gum_on_bounce"})");
    Block& enemy = Spawn(Kind::Onigiri, {0, 8});
    StrikeOnBounce(enemy, 5);
    const Vec2 spot = enemy.Position();
    Wait(2.9f);
    EXPECT_TRUE(enemy.IsGummed());
    // The gum does not hold the enemy while it stretches; without this distance the yank back
    // would not be tested.
    EXPECT_GT(Distance(enemy.Position(), spot), 2.0f);
    // The yank shows as a short freeze: it starts around three seconds, ends within half a second,
    // and leaves the enemy where it was gummed.
    EXPECT_TRUE(WaitUntil([&] { return enemy.IsCcFrozen(); }, 0.2f));
    EXPECT_TRUE(WaitUntil([&] { return !enemy.IsCcFrozen(); }, 0.5f));
    EXPECT_LT(Distance(enemy.Position(), spot), 0.03f);
    Wait(0.3f);
    EXPECT_FALSE(enemy.IsGummed());
    EXPECT_EQ(Shown("gum"), 0);
}

TEST_F(SkillTest, WallsTakeTheEdgesInTurnAndBounceShurikensUntilTheRunEnds)
{
    for (int pick = 0; pick < 4; ++pick) {
        Pick(R"({"object": "wall"})");
    }
    std::vector<Ref<engine::Object>> walls;
    std::vector<float> lines;
    for (engine::Object* root : engine::Scene::Roots()) {
        if (root->Name() != "MagicWall") {
            continue;
        }
        walls.emplace_back(root);
        const Vec2 size = root->Get<engine::Collider>().Bounds().Size();
        EXPECT_NEAR(std::max(size.x, size.y), 1.8f, 0.03f);
        // A wall is thin across its line, so the shorter side of its bounds tells which edge it
        // stands on, and the position along that axis is the edge's coordinate.
        const Vec2 across = size.x > size.y ? Vec2{0, 1} : Vec2{1, 0};
        lines.push_back(engine::Dot(root->Position(), across));

        const Vec2 outwards = across * (lines.back() > 0.0f ? 1.0f : -1.0f);
        // Starts one unit inside the wall and flies outwards, so the only thing to bounce off
        // within four frames is the wall.
        const Ref ball(Launch(root->Position() - outwards, outwards, 1));
        Frames(4);
        EXPECT_EQ(ball->BounceCounter(), 1);
    }
    EXPECT_THAT(lines, testing::UnorderedPointwise(testing::FloatNear(0.01f), {8.8f, -8.8f, 5.57f, -5.57f}));
    Runtime.Dispose();
    Frames();
    // Each reference must now equal an empty one: disposing the runtime destroys the walls, and a
    // frame passes before the check.
    EXPECT_THAT(walls, testing::Each(Ref<engine::Object>()));
}

TEST_F(SkillTest, TheGaleBlowsAfterItsWindUpAndSkipsAPausedPulse)
{
    Pick(R"({"ability": "whirlwind", "interval": 2})");
    Block& near = Stand(Kind::Onigiri, {0, 3.9f});
    Block& far = Stand(Kind::Onigiri, {4.1f, 0});
    // Pulses fall due at 2 and 4 seconds. The first lies in the pause and is dropped, not put off;
    // the second winds up for about a second, so at 4.9 nothing has moved and at 5.1 the near
    // enemy is 1.5 further out. Reach ends between 3.9 and 4.1.
    Paused = true;
    Wait(2.1f);
    Paused = false;
    Wait(2.8f);
    EXPECT_FLOAT_EQ(near.Position().y, 3.9f);
    EXPECT_EQ(Shown("whirlwind"), 1);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(near.Position().y, 5.4f);
    EXPECT_FLOAT_EQ(far.Position().x, 4.1f);
}

TEST_F(SkillTest, TheShieldOrbitsAndShovesForTheWholeRun)
{
    Pick(R"({"ability": "riot_shield"})");
    const Ref shield(Character.Children().at(0));
    EXPECT_LT(Distance(shield->Position(), {1.5f, 0}), 0.001f);
    // One second is half a turn, from one side of the character to the other at a radius of 1.5.
    Runtime.Tick(1.0f);
    EXPECT_LT(Distance(shield->Position(), {-1.5f, 0}), 0.001f);
    Wait(6.2f);
    // Still there after more than seven seconds: only disposing the runtime, at the end of the
    // test, removes it.
    ASSERT_TRUE(shield.Live());
    Block& near = Stand(Kind::Onigiri, {-2.6f, 0});
    Block& far = Stand(Kind::Onigiri, {-1.5f, 1.3f});
    Wait(1.5f);
    EXPECT_NEAR(near.Position().x, -3.6f, 0.001f);
    EXPECT_FLOAT_EQ(far.Position().y, 1.3f);
    Runtime.Dispose();
    EXPECT_FALSE(shield.Live());
}

TEST_F(SkillTest, BogsAndWhirlpoolsLieFurtherBackTheHigherTheyAreLaidInEachLife)
{
    Pick(R"({"ability": "slow_zone", "every_bounce": 1})");
    Pick(R"({"ability": "vacuum_on_bounce", "every_bounce": 1})");
    const std::array keys{"slow_zone", "vacuum_on_bounce"};
    // Finds the visual by skill and place, since a pooled one can turn up anywhere. Recycled ones
    // are skipped because they remain among the stage's children.
    const auto orderAt = [&](const std::string& key, Vec2 place) {
        for (const engine::Object* visual : Stage.Children()) {
            if (visual->Name().starts_with("SkillVfx_" + key) && !visual->IsRecycled() &&
                Distance(visual->Position(), place) < 0.001f) {
                return visual->Get<engine::Rig>().SortingOrder();
            }
        }
        ADD_FAILURE() << key << " is not shown at " << place.x << ", " << place.y;
        return 0;
    };
    const auto gone = [&] { return WaitUntil([&] { return Shown(keys[0]) == 0 && Shown(keys[1]) == 0; }, 15.0f); };
    BounceAt({0, 6});
    Frames(3);
    // Both visuals must be back in the pool before the next bounces, or new ones would be made and
    // no reuse tested.
    ASSERT_TRUE(gone());
    // The first to be laid again is the one that lay high up in its last life.
    BounceAt({0, -5});
    BounceAt({1, 6});
    Frames(3);
    for (const char* key : keys) {
        // A lower sorting order is further back. An order set only when a visual is first made
        // would fail here, as the reused one would keep its old place.
        EXPECT_LT(orderAt(key, {1, 6}), orderAt(key, {0, -5})) << key;
    }
}

TEST_F(SkillTest, ZonesLaidOverEachOtherAreNoMoreOpaqueThanOneAlone)
{
    Pick(R"({"ability": "slow_zone", "every_bounce": 1})");
    Pick(R"({"ability": "vacuum_on_bounce", "every_bounce": 1})");
    // How opaque the zones are together at a point, and how many lie over it. Their art has a radius of 2.
    const auto over = [&](Vec2 point) {
        float through = 1.0f;
        int count = 0;
        for (const engine::Object* visual : Stage.Children()) {
            if (visual->Name().starts_with("SkillVfx_") && !visual->IsRecycled() &&
                Distance(visual->Position(), point) < 2.0f * visual->LocalScale().x) {
                // Light passes through layers by multiplication: two zones of alpha 0.3 let 0.7 *
                // 0.7 = 0.49 through and are together 0.51 opaque.
                through *= 1.0f - visual->Get<engine::Rig>().Alpha();
                ++count;
            }
        }
        return std::pair{1.0f - through, count};
    };
    constexpr float Most = chapter::GroundMark::MostAlpha;
    BounceAt({-3, -8});
    Frames(30);
    EXPECT_NEAR(over({-3, -8}).first, Most, 0.01f) << "A bog and a whirlpool on each other";

    // A wall that shurikens keep striking, and a lone bog and whirlpool well away from it.
    for (int i = 0; i < 6; ++i) {
        BounceAt({3.0f + 0.2f * float(i), 6.0f});
    }
    BounceAt({3, -4});
    Frames(30);
    for (const Vec2& point : {Vec2{3, 6}, Vec2{4, 6}, Vec2{5.5f, 7}, Vec2{3, -5}, Vec2{-3, -6}}) {
        const auto [alpha, count] = over(point);
        EXPECT_GT(count, 0) << point.x << ", " << point.y;
        // The lower bound matters as much as the upper one, since a cap could also be met by
        // letting the zones vanish.
        EXPECT_GT(alpha, 0.2f) << "Still to be seen at " << point.x << ", " << point.y;
        EXPECT_LE(alpha, Most + 0.01f) << point.x << ", " << point.y;
    }
    // Six bounces with a bog and a whirlpool each, all centred within one unit of this point.
    EXPECT_EQ(over({4, 6}).second, 12);
    EXPECT_NEAR(over({3, -4}).first, Most, 0.01f) << "The lone ones are not dimmed by the heap";
}
