/*
 * Hurts blocks by strikes, hazards and direct damage, and checks the order of events, the flash,
 * the gate that refuses hits, burning over time and the quests a kill advances. Hazards are
 * objects with a damage part and a trigger collider; they work while Frames or Wait lets them
 * overlap a block. A hazard is not pooled here, so a test or helper that goes on with another
 * block destroys it first.
 */
#include "battle/health/Damage.h"
#include "engine/animation/Rig.h"
#include "foundation/events/EventObsever.h"
#include "support/BattleTest.h"

using namespace battle;
using namespace engine;
using foundation::EventObsever;
using foundation::GameEvent;

namespace {

class HealthTest : public BattleTest {
protected:
    static Damage& Hazard(Vec2 position, Weapon weapon, int amount)
    {
        Object& object = Object::Create("Hazard");
        object.SetPosition(position);
        auto& damage = object.Add<Damage>(weapon);
        damage.Amount = amount;
        damage.OnSpawn();
        // The collider goes on last, so the damage has its amount before anything can touch it.
        object.Add<Collider>({.shape = Shape::Circle(1), .trigger = true});
        return damage;
    }

    // Takes 2 on contact and then 1 each half second. The values are set after Hazard returns,
    // before a frame has run.
    static Damage& Flame(Vec2 position)
    {
        Damage& flame = Hazard(position, Weapon::FireBreath, 2);
        flame.DamageType = Damage::Type::Continuous;
        flame.Frequency = 0.5f;
        flame.TickAmount = 1;
        return flame;
    }

    /// Which of a few shipped quests a kill with the weapon advances.
    std::vector<std::string> QuestsAdvanced(Weapon weapon, const std::function<void(Block&)>& prepare = {})
    {
        auto& quests = Profile().ListProgressQuest();
        // Progress starts from nothing on each call, so the calls do not add up.
        quests.clear();
        for (const char* id :
             {"Easy01", "Easy05", "Easy06", "Easy09", "Medium05", "Medium06", "Medium07", "Medium09", "Hard02"}) {
            quests.emplace_back().ID = id;
        }
        Block& block = Stand(Kind::Onigiri, {0, 5}, 1);
        // A coin the block may have been given would advance quests of its own; a test that wants
        // one sets it in prepare.
        block.Coin.reset();
        if (prepare) {
            prepare(block);
        }
        Damage& hazard = Hazard({0, 5}, weapon, 1);
        Frames(2);
        // The next call puts its block on the same spot, where a hazard left behind would strike
        // it.
        hazard.GetObject().Destroy();
        Frames();

        std::vector<std::string> advanced;
        for (const auto& quest : quests) {
            // An id is repeated as often as its quest advanced, so one counted twice would show up
            // twice.
            advanced.insert(advanced.end(), static_cast<std::size_t>(quest.ProgressScore), quest.ID);
        }
        return advanced;
    }
};

TEST_F(HealthTest, ADeathIsAnnouncedInOrderWithTheMarkersStillOn)
{
    Block& block = Stand(Kind::Onigiri, {2, 5}, 3);
    block.Energy = BlockEnergy{4};
    std::vector<std::string> heard;
    block.Health().OnObjectHit.Subscribe(&Arena, [&] { heard.emplace_back("hit"); });
    block.Health().OnHealthChange.Subscribe(&Arena, [&](int lost) { heard.push_back("lost " + std::to_string(lost)); });
    block.Health().OnKilledByBoom.Subscribe(&Arena, [&] { heard.emplace_back("killed"); });
    Field.OnRemoved.Subscribe(&Arena, [&](IBattleObject& removed) {
        EXPECT_TRUE(removed.Energy && removed.Health().IsDead());
        // Listeners run before the block leaves the list, and they can still read its markers.
        EXPECT_EQ(Field.CountBlocks(), 1);
        heard.emplace_back("removed");
    });

    Strike(block, 5);
    // The strike deals 5 but the block had 3, and the loss reported is what was really taken.
    EXPECT_THAT(heard, testing::ElementsAre("hit", "lost 3", "removed", "killed"));
    EXPECT_EQ(Field.CountBlocks(), 0);
    EXPECT_EQ(Effects.SpawnRoot().Children().back()->Position(), Vec2(2, 5));
}

TEST_F(HealthTest, AHitFlashesFromFullAndEachLaterHitStartsTheFlashAgain)
{
    // Falls by a frame's share of 0.3 s each frame, from the frame of the hit on.
    constexpr float AfterOneFrame = 1.0f - (1.0f / 60.0f) / 0.3f;
    Block& block = Stand(Kind::Onigiri, {0, 5}, 10);
    const Rig& rig = *block.GetObject().FindInChildren<Rig>();
    EXPECT_EQ(rig.GlowPhase(), 0.0f);

    Strike(block);
    EXPECT_EQ(rig.GlowPhase(), 1.0f);
    Frames();
    EXPECT_NEAR(rig.GlowPhase(), AfterOneFrame, 1e-5f);
    Frames(4);
    const float fading = rig.GlowPhase();
    EXPECT_LT(fading, AfterOneFrame);

    // Struck in a physics step, before the flash under way has moved on in that frame.
    Strike(block);
    EXPECT_EQ(rig.GlowPhase(), 1.0f);
    Frames();
    EXPECT_NEAR(rig.GlowPhase(), AfterOneFrame, 1e-5f);

    // Hurt between frames.
    Frames(3);
    block.Health().ApplyDamage(1);
    EXPECT_EQ(rig.GlowPhase(), 1.0f);
    Frames();
    EXPECT_NEAR(rig.GlowPhase(), AfterOneFrame, 1e-5f);
    // The fade takes 18 frames. One has passed since the hit, so after 16 more 1/18 is left, and
    // two later it has ended at 0.
    Frames(16);
    EXPECT_GT(rig.GlowPhase(), 0.0f);
    Frames(2);
    EXPECT_EQ(rig.GlowPhase(), 0.0f);

    block.Health().ApplyDamage(1);
    Frames(2);
    // Destroyed in mid-flash, the block must lose the glow at once, and no fade still running may
    // bring it back.
    block.Destroyer().DoDestroy();
    EXPECT_EQ(rig.GlowPhase(), 0.0f);
    Frames(2);
    EXPECT_EQ(rig.GlowPhase(), 0.0f);
}

TEST_F(HealthTest, TheGateTurnsAHitAway)
{
    Block& block = Stand(Kind::Onigiri, {0, 5});
    // True means the hit is turned away. This gate refuses what comes from below y 5, so the
    // strike from above gets through.
    block.Health().DamageGate = [](Object& toucher) { return toucher.Position().y < 5; };
    Strike(block);
    EXPECT_EQ(block.Health().Current(), 10);
    EXPECT_EQ(Effects.Count(Effect::Type::SHIELD_SPARK), 1);
    Strike(block, 1, {0, 1});
    EXPECT_EQ(block.Health().Current(), 9);
}

TEST_F(HealthTest, AFlameBurnsOnUntilItPartsOrEnds)
{
    const std::function<void(Damage&)> endings[]{
        [](Damage& flame) {
            flame.GetObject().SetPosition({0, -5});
        },
        [](Damage& flame) { EventObsever::BroadcastEvent<GameEvent::GE_FIRE_BREAK_ATTACKING>(flame); },
        [](Damage& flame) { flame.GetObject().Destroy(); },
    };
    for (const auto& end : endings) {
        Block& block = Stand(Kind::Onigiri, {0, 5});
        // One of the endings destroys the flame, so it is held in a Ref that can be tested before
        // the clean-up.
        const Ref flame(Flame({0, 5}));
        Wait(1.2f);
        // Contact takes 2, and the ticks at 0.5 s and 1.0 s take 1 each: 10 - 4 = 6. Another 1.2 s
        // would bring further ticks if the flame still burned.
        EXPECT_EQ(block.Health().Current(), 6);
        end(*flame);
        Wait(1.2f);
        EXPECT_EQ(block.Health().Current(), 6);
        Field.RemoveAll();
        if (flame) {
            flame->GetObject().Destroy();
        }
        Frames();
    }
}

TEST_F(HealthTest, AFlameCannotKillTheBlockThatHasReachedTheCharacter)
{
    Block& block = Stand(Kind::Onigiri, {0, 0.5f}, 3);
    Flame({0, 0.5f});
    // Contact has left 1 of 3 points, and the tick due at 0.5 s would be fatal. The closing
    // animation starts before it and has to shield the block.
    Wait(0.3f);
    bool lost = false;
    block.KillWithAnimation(Arena.GetObject(), [&] { lost = true; });
    Wait(0.6f);
    EXPECT_TRUE(lost);
    EXPECT_EQ(block.Health().Current(), 1);
}

TEST_F(HealthTest, AKillAdvancesTheQuestsOfItsWeaponAndItsVictim)
{
    using testing::ElementsAre;
    EXPECT_THAT(QuestsAdvanced(Weapon::Shuriken), ElementsAre("Easy01", "Easy05"));
    EXPECT_THAT(QuestsAdvanced(Weapon::FireBreath), ElementsAre("Easy01", "Easy05", "Medium05", "Medium07"));
    // Besides the two quests of a plain kill, the coin, the energy and the freeze bring in three
    // more, whatever the weapon.
    const auto decorate = [](Block& block) {
        block.Coin = BlockCoin{1};
        block.Energy = BlockEnergy{1};
        block.SetActive(false, ActivePriority::Freeze);
    };
    EXPECT_THAT(QuestsAdvanced(Weapon::Other, decorate),
                ElementsAre("Easy01", "Easy05", "Easy06", "Easy09", "Medium09"));

    // What counts is the double throw at the kill, not at the block's birth.
    EventObsever::BroadcastEvent<GameEvent::GE_ACTIVE_DOUBLE_ITEM>(true);
    EXPECT_THAT(QuestsAdvanced(Weapon::Shuriken), ElementsAre("Easy01", "Easy05", "Medium06", "Medium07"));
    EXPECT_THAT(QuestsAdvanced(Weapon::Lightning), ElementsAre("Easy01", "Easy05", "Hard02"));
    const auto endDoubleThrow = [](Block&) { EventObsever::BroadcastEvent<GameEvent::GE_ACTIVE_DOUBLE_ITEM>(false); };
    // The double throw is ended in prepare, when the block already stands but has not been hit, so
    // its quests stay where they were.
    EXPECT_THAT(QuestsAdvanced(Weapon::Shuriken, endDoubleThrow), ElementsAre("Easy01", "Easy05"));
}

} // namespace
