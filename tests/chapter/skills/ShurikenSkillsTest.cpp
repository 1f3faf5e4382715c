/*
 * Tests the skills that change shurikens themselves: piercing, splitting, second chances, the
 * snowball and the effects tied to a bounce count. Most tests pick a skill, launch or strike with
 * a shuriken, and read the enemies' health or the shurikens in Spawned. Bounces are either
 * registered by hand, to reach an exact count at once, or come from real flight against the walls.
 * Shurikens are pooled, so what a skill does to one must be undone before its next life.
 */
#include "SkillTest.h"
#include "chapter/LevelData.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <optional>
#include <set>

using battle::Ball;
using battle::Block;
using engine::Ref;

TEST_F(SkillTest, TheCatalogueHasEveryEffectWithinReachAndRepeatsOnlyThoseThatStack)
{
    const std::set<std::string> stacking{"bounce_damage", "pierce", "object_wall"};
    std::set<std::string> keys;
    for (const chapter::SkillDef& def : chapter::LevelData::Skills().Skills) {
        const std::string key = chapter::SkillEffectRegistry::KeyOf(def);
        // Plain upgrades have no effect key and need no registered effect.
        if (key.empty()) {
            continue;
        }
        SCOPED_TRACE(def.Id);
        keys.insert(key);
        EXPECT_TRUE(Registry.Has(key));
        EXPECT_TRUE(def.MaxPicks == 1 || stacking.contains(key));
        // Four is the bounce limit the draft test assumes before upgrades, so no effect depends on
        // raising it first.
        EXPECT_LE(def.RequiredBounce(), 4);
        EXPECT_TRUE(def.RequiredBounce() > 0 || def.EffectType() != chapter::SkillEffectType::BounceAbility);
    }
    // Counts distinct keys, so several skills sharing one effect count once. A new effect in the
    // catalogue has to change this number.
    EXPECT_EQ(keys.size(), 15u);
}

TEST_F(SkillTest, PiercePicksAddUp)
{
    Pick(R"({"mechanic": "pierce"})");
    Pick(R"({"mechanic": "pierce", "count": 2})");
    std::vector<Block*> row;
    for (const float y : {-4.0f, -1.0f, 2.0f, 5.0f, 8.0f}) {
        row.push_back(&Stand(Kind::Onigiri, {0, y}));
    }
    // One pierce by default plus two make three: the shuriken passes three enemies, stops at the
    // fourth, which it still hits, and leaves the fifth at full health.
    Launch({0, -6}, {0, 1}, 1);
    Wait(1.5f);
    for (const int i : {0, 1, 2, 3}) {
        EXPECT_EQ(row[i]->Health().Current(), 9) << i;
    }
    EXPECT_EQ(row[4]->Health().Current(), 10);
}

TEST_F(SkillTest, OnlyThrownShurikensSplitOnEverySecondBounce)
{
    // The trigger_at_bounce here does not decide when it splits: the first bounce yields nothing,
    // the second and fourth one shuriken each.
    Pick(R"({"mechanic": "split", "trigger_at_bounce": 1})");
    Ball& ball = Launch({}, {0, 1});
    for (const std::size_t expected : {0u, 1u, 1u, 2u}) {
        ball.RegisterBounce(true);
        EXPECT_EQ(Spawned.size(), expected);
    }
    // Two bounces would make a thrown shuriken split; one that came from a split must not, or they
    // would multiply without end.
    Spawned[0]->RegisterBounce(true);
    Spawned[0]->RegisterBounce(true);
    EXPECT_EQ(Spawned.size(), 2u);
    EXPECT_EQ(Shown("split"), 2);
    Wait(1.0f);
    EXPECT_EQ(Shown("split"), 0);
}

TEST_F(SkillTest, SecondChanceMirrorsAShurikenOnceInEachOfItsLives)
{
    Pick(R"({"mechanic": "second_chance"})");
    // The second round catches a used-up chance that stays with the pooled shuriken.
    for (int life = 0; life < 2; ++life) {
        const Ref ball(Launch({}, {1, 0.1f}, 1));
        const Vec2 velocity = ball->Director();
        ASSERT_TRUE(WaitUntil([&] { return ball->BounceCounter() == 1; }, 1.0f));
        ASSERT_TRUE(ball.Live());
        // Only the horizontal part turns round, as off a side wall. The chance is then spent, so
        // it leaves on the opposite side.
        EXPECT_LT(engine::Distance(ball->Director(), {-velocity.x, velocity.y}), 0.01f);
        ASSERT_TRUE(WaitUntil([&] { return !ball.Live(); }, 1.0f));
        EXPECT_LT(ball->GetObject().Position().x, -6.0f);
    }
}

TEST_F(SkillTest, TheSnowballGrowsAndBurstsOnItsThirteenthBounce)
{
    // They are given 100 health, since the usual 10 would not show the size of the burst's damage.
    // At 3.1 this one loses 30; at 3.5 the other is out of reach.
    Block& near = Stand(Kind::Onigiri, {3.1f, 0}, 100);
    Block& far = Stand(Kind::Onigiri, {-3.5f, 0}, 100);
    Pick(R"({"mechanic": "snowball"})");
    const Ref ball = Spawned.at(0);
    for (int bounce = 0; bounce < 12; ++bounce) {
        ball->RegisterBounce(true);
    }
    ASSERT_TRUE(ball.Live());
    EXPECT_NEAR(ball->GetObject().LocalScale().x, 2.4f, 0.001f);
    ball->RegisterBounce(true);
    EXPECT_FALSE(ball.Live());
    // The damage is checked after a delay, because it need not land in the same frame as the
    // burst.
    Wait(1.2f);
    EXPECT_EQ(near.Health().Current(), 70);
    EXPECT_EQ(far.Health().Current(), 100);
}

namespace {

/// A snowball picked on an empty field, followed until it bursts.
class SnowballTest : public SkillTest {
protected:
    struct Roll {
        /// Whether each bounce was off a wall, and the snowball's scale after it.
        std::vector<bool> offWalls;
        std::vector<float> scales;
        // Stays empty if the snowball never bursts, which ExpectRolled reports.
        std::optional<Vec2> burstAt;
    };

    // Subscribes right after the pick, before any time passes, so that the first bounce is
    // recorded too. The place of the burst is taken inside OnDestroyed, while the shuriken is
    // still where it ended.
    Roll RollSnowball(const chapter::SkillDef& def)
    {
        Runtime.OnSkillPicked(def, 1);
        const Ref ball = Spawned.at(0);
        Roll roll;
        ball->OnBounce.Subscribe(&Character, [&roll, ball](const battle::BallBounceInfo& bounce) {
            // A bounce without a hit object is one off a wall.
            roll.offWalls.push_back(bounce.HitObject == nullptr);
            roll.scales.push_back(ball->GetObject().LocalScale().x);
        });
        ball->OnDestroyed.Subscribe(&Character,
                                    [&roll](const Ball& gone) { roll.burstAt = gone.GetObject().Position(); });
        EXPECT_TRUE(WaitUntil([&] { return roll.burstAt.has_value(); }, 20.0f));
        // The handler writes to the local roll, while the shuriken lives on in its pool, so it
        // must not stay subscribed after the return.
        ball->OnDestroyed.Unsubscribe(&Character);
        // Still live only if the wait ran out, in which case it could bounce again.
        if (ball.Live()) {
            ball->OnBounce.Unsubscribe(&Character);
        }
        return roll;
    }

    /// It rebounds from the walls, grows with each bounce, and bursts at its largest on its last bounce, in sight.
    static void ExpectRolled(const Roll& roll, int bounces)
    {
        // Stops here on a wrong count, as the checks below read the same bounces.
        ASSERT_EQ(std::ssize(roll.offWalls), bounces);
        EXPECT_TRUE(std::ranges::all_of(roll.offWalls, std::identity{}));
        for (std::size_t i = 1; i < roll.scales.size(); ++i) {
            EXPECT_GT(roll.scales[i], roll.scales[i - 1]) << "bounce " << i + 1;
        }
        ASSERT_TRUE(roll.burstAt);
        EXPECT_TRUE(engine::Camera::Main().View().Contains(*roll.burstAt)) << "It has not left the field";
    }
};

TEST_F(SnowballTest, RollsIntoACornerAndReboundsGrowingUntilItBurstsAtItsLargest)
{
    chapter::SkillDef def;
    // Starting larger, it reaches its largest after 9 bounces instead of the 13 of the default.
    def.EffectParams = engine::Json::Parse(R"({"mechanic": "snowball", "initial_radius": 1.2})", "skill");
    const Roll roll = RollSnowball(def);
    ExpectRolled(roll, 9);
    EXPECT_EQ(Shown("snowball_break"), 1);
}

TEST_F(SnowballTest, DoesWhatItsCardSays)
{
    const chapter::SkillDef* card = chapter::LevelData::Skills().Find("snowball");
    ASSERT_TRUE(card);
    // Ties the card's text to the numbers tested below; a change to the damage or the text has to
    // be made in both.
    EXPECT_EQ(card->Description, "Roll one growing snowball down; it bursts for 80");
    Block& enemy = Stand(Kind::Onigiri, {0, 8}, 100);
    const Roll roll = RollSnowball(*card);
    ExpectRolled(roll, 3);
    EXPECT_NEAR(roll.scales.back(), 5.0f, 0.001f);
    Wait(1.2f);
    // The comparison counts as 1 or 0, so the enemy ends at 20 if the burst, whose reach equals
    // the final scale of 5, included it, and at 100 if not.
    EXPECT_EQ(enemy.Health().Current(), 100 - 80 * (engine::Distance(enemy.Position(), *roll.burstAt) < 5.0f));
}

} // namespace

TEST_F(SkillTest, TheSnowballBurstsAtTheEdgeDespiteASecondChance)
{
    Pick(R"({"mechanic": "snowball"})");
    Pick(R"({"mechanic": "second_chance"})");
    // Sent out through the gap in the middle of the bottom edge.
    Ball& ball = *Spawned.at(0);
    ball.GetObject().SetPosition({0, -8});
    ball.Shoot({0, -1});
    ASSERT_TRUE(WaitUntil([&] { return !Spawned.at(0).Live(); }, 1.0f));
    EXPECT_EQ(Shown("snowball_break"), 1);
    // The edge bursts the snowball before the second chance can turn it back, so that chance is
    // not shown as used.
    EXPECT_EQ(Shown("second_chance"), 0);
}

TEST_F(SkillTest, ARecycledSnowballComesBackAsAnOrdinaryShuriken)
{
    Pick(R"({"mechanic": "snowball", "max_radius": 0.7})");
    Spawned.at(0)->Destroy();
    const Ref ball(Launch({}, {0, 1}));
    // The rest means something only if the pool really returned the same object.
    ASSERT_EQ(ball.Get(), Spawned[0].Get());
    EXPECT_THAT(ball->GetObject().Children(), testing::IsEmpty());
    // As a snowball it would grow on this bounce, and disposing the runtime would remove it; an
    // ordinary shuriken survives both.
    ball->RegisterBounce(true);
    Runtime.Dispose();
    EXPECT_TRUE(ball.Live());
}

TEST_F(SkillTest, BounceDamageSumsItsPicksOnTheExactBounceOrFromItOn)
{
    Pick(R"({"trigger_at_bounce": 3, "amount": 5})");
    Pick(R"({"trigger_at_bounce": 3, "amount": 2})");
    // A trigger of 0 matches no bounce, not every one, so its 9 never shows up.
    Pick(R"({"trigger_at_bounce": 0, "amount": 9})");
    Block& enemy = Stand(Kind::Onigiri, {0, 5}, 100);
    // Picks for the same bounce add up to 5 + 2 = 7, on top of 1 for the strike itself. In exact
    // mode only bounce 3 gets them, in cumulative mode bounce 4 does as well.
    for (const auto& [cumulative, bounce, extra] :
         {std::tuple{false, 2, 0}, {false, 3, 7}, {false, 4, 0}, {true, 2, 0}, {true, 4, 7}}) {
        // Changed between strikes, so the effect has to read the setting at each bounce and not at
        // the pick.
        Config.BounceDamageCumulative = cumulative;
        const int before = enemy.Health().Current();
        StrikeOnBounce(enemy, bounce);
        EXPECT_EQ(before - enemy.Health().Current(), 1 + extra) << cumulative << bounce;
    }
}

TEST_F(SkillTest, TheExplosionComesOnceAndTheThunderboltEveryEighthBounce)
{
    Pick(R"({"ability": "aoe_explosion"})");
    Pick(R"({"ability": "thunderbolt_on_bounce"})");
    // A health of 1000 outlasts the 225 points that the five strikes and their effects take.
    Block& struck = Stand(Kind::Onigiri, {0, 5}, 1000);
    Block& apart = Stand(Kind::Onigiri, {2.6f, 4}, 1000);
    // The bolt's 100 comes at 8 and 16. The explosion's 20 comes at 10 but not at 20, so it is
    // tied to one bounce and does not repeat.
    for (const auto& [bounce, extra] : {std::pair{8, 100}, {9, 0}, {10, 20}, {16, 100}, {20, 0}}) {
        const int before = struck.Health().Current();
        StrikeOnBounce(struck, bounce);
        Wait(1.2f);
        EXPECT_EQ(before - struck.Health().Current(), 1 + extra) << bounce;
    }
    EXPECT_EQ(apart.Health().Current(), 1000);
}

TEST_F(SkillTest, ADisposedRuntimeDoesNothing)
{
    Pick(R"({"mechanic": "split", "every_bounce": 1})");
    Ball& ball = Launch({}, {0, 1});
    // The shuriken was launched while the split was active, so disposing must also cut off those
    // already in flight; the pick after it must spawn no snowball.
    Runtime.Dispose();
    ball.RegisterBounce(true);
    Pick(R"({"mechanic": "snowball"})");
    EXPECT_THAT(Spawned, testing::IsEmpty());
}
