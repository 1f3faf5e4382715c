/*
 * Puts blocks and dropped items on a battle field and checks what the field lists, what it
 * announces and which effects stay behind. The fixture adds two effect pools and a way to drop a
 * one-hit item; blocks come from the shared base. A check made before the next Frames or Wait sees
 * the state right after the action. The last tests deal with pictures, pool sizes and a long run
 * after which each block must be home again.
 */
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockPool.h"
#include "battle/effects/DangerAlert.h"
#include "battle/effects/EffectDestroyer.h"
#include "battle/effects/FreezeHitEffect.h"
#include "battle/field/PooledObjectDestroy.h"
#include "battle/health/BattleObjectMapper.h"
#include "battle/health/HealthDisplay.h"
#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "support/BattleTest.h"

#include <map>
#include <set>

using namespace battle;
using namespace engine;
using testing::ElementsAre;

namespace {

// The least an object needs to be listed on the field without being a block. The destroyer is held
// by reference and has to live as long as the item.
class Item final : public IBattleObject {
public:
    Item(BattleObjectKind kind, battle::Destroyer& destroyer) : _kind(kind), _destroyer(destroyer) {}

    BattleObjectKind Kind() const override { return _kind; }
    battle::Destroyer& Destroyer() const override { return _destroyer; }

private:
    BattleObjectKind _kind = BattleObjectKind::Bomb;
    battle::Destroyer& _destroyer;
};

class BattleFieldTest : public BattleTest {
protected:
    BattleFieldTest()
    {
        const auto plain = [](Object& object) -> Effect& { return object.Add<Effect>(); };
        // Spawning a type that has no pool throws, so these two are added before a test body runs.
        Effects.AddPools({battle::FreezeHitEffect::Template(), {Effect::Type::ENERGY, plain}});
    }

    // Health and destroyer are initialised before the field gets to see the item. With one hit
    // point, ApplyDamage(1) is enough to kill it.
    Item& Drop(BattleObjectKind kind, Vec2 position, bool isOnSpecialAttack = false)
    {
        Object& object = Arena.GetObject().AddChild("Item", position);
        const BattleParts parts = AddBattleParts(object, object.Add<Sprite>(), Shape::Circle(0.5f));
        auto& item = object.Add<Item>(kind, parts.Destroyer);
        object.Add<PooledObjectDestroy>();
        parts.Health.Init(1, 1, true);
        parts.Destroyer.Init();
        Field.Add(item, isOnSpecialAttack);
        return item;
    }

    static bool IsWarned(const Block& block) { return block.GetObject().FindInChildren<DangerAlert>() != nullptr; }
};

TEST_F(BattleFieldTest, FindsWhatIsNear)
{
    Item& item = Drop(BattleObjectKind::Bomb, {1, 0});
    EXPECT_EQ(Field.TryGetAutoAimTarget({0, 0}), Vec2(1, 0));
    Stand(Kind::Onigiri, {0, 6});
    Block& near = Stand(Kind::Onigiri, {0, -4});

    // A block is preferred to an item even when farther off: the one at distance 4 wins over the
    // bomb at distance 1.
    EXPECT_EQ(Field.TryGetAutoAimTarget({0, 0}), Vec2(0, -4));
    // Items count here as well, nearest first: the bomb at 1, then the block at 4.
    EXPECT_THAT(Field.FindClosestBlocks({0, 0}, 2), ElementsAre(&item, &near));
    // Three objects are present, so asking for four yields an empty list and not those three.
    EXPECT_THAT(Field.FindClosestBlocks({0, 0}, 4), ElementsAre());
    // The limit itself is included, and items do not count: at 3.99 the answer is no, although the
    // bomb lies at distance 1.
    EXPECT_TRUE(Field.AnyBlockWithin({0, 0}, 4));
    EXPECT_FALSE(Field.AnyBlockWithin({0, 0}, 3.99f));
}

TEST_F(BattleFieldTest, AnObjectComesAndGoesOnceAndAHoldDelaysItsGoing)
{
    int added = 0;
    int removed = 0;
    Field.OnAdded.Subscribe(&Arena, [&] { ++added; });
    Field.OnRemoved.Subscribe(&Arena, [&] { ++removed; });
    Item& item = Drop(BattleObjectKind::RewardBox, {0, 3});
    // Drop has already added the item, so this second Add must not be announced.
    Field.Add(item);
    // The hold has to be in place before the fatal hit, whose removal it puts off.
    item.Destroyer().DontDestroy();
    item.Health().ApplyDamage(1);
    EXPECT_EQ(removed, 0);

    // Both calls ask for the item's departure, yet together they may raise the event once.
    Field.RemoveAll();
    item.Destroyer().DoDestroy();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(item.IsBeingDestroyed());
}

TEST_F(BattleFieldTest, AnObjectGoesRightEvenWhenItsListenersChangeTheList)
{
    // What a departure's listeners do to the list: nothing, take out one listed before it, bring a new one.
    enum class Meanwhile { Nothing, RemoveEarlier, AddLater };
    for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::RemoveEarlier, Meanwhile::AddLater}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        Field.Init();
        Item& first = Drop(BattleObjectKind::Bomb, {0, 1});
        Item& leaving = Drop(BattleObjectKind::Bomb, {0, 2});
        Item& last = Drop(BattleObjectKind::Bomb, {0, 3});
        Item* brought = nullptr;
        Field.OnRemoved.Subscribe(&Arena, [&](IBattleObject& gone) {
            // Killing the first bomb raises this same event from inside the listener; the check
            // makes that inner call return at once.
            if (&gone != &leaving) {
                return;
            }
            if (meanwhile == Meanwhile::RemoveEarlier) {
                // The departing object is still listed while listeners run. Taking out the first
                // moves it from index 1 to index 0, so an index remembered from before the event
                // would now point at the last bomb.
                first.Health().ApplyDamage(1);
            } else if (meanwhile == Meanwhile::AddLater) {
                brought = &Drop(BattleObjectKind::Bomb, {0, 4});
            }
        });
        leaving.Health().ApplyDamage(1);
        // The listener refers to locals of this pass and has to go before they do.
        Field.OnRemoved.Unsubscribe(&Arena);

        std::vector<IBattleObject*> expected{&first, &last};
        if (meanwhile == Meanwhile::RemoveEarlier) {
            expected = {&last};
        } else if (meanwhile == Meanwhile::AddLater) {
            expected.push_back(brought);
        }
        EXPECT_EQ(Field.GetAllObjects(), expected);
    }
}

TEST_F(BattleFieldTest, AReviveClearsTheBoxWithoutKilling)
{
    // Half of 9 by 12 is 4.5 by 6, so this block stands exactly on the corner of the box and
    // counts as inside, while the other is 0.1 beyond its side.
    Stand(Kind::Onigiri, {4.5f, 6});
    Block& outside = Stand(Kind::Onigiri, {4.6f, 0});
    int done = 0;
    Field.OnOMCDone.Subscribe(&Arena, [&] { ++done; });
    Field.OnRemoved.Subscribe(&Arena, [&](IBattleObject& cleared) {
        EXPECT_TRUE(Field.IsOneMoreChance());
        // Full health at the removal shows that the block was taken away and not killed.
        EXPECT_EQ(cleared.Health().Current(), 10);
    });

    Await(Field.DoOneMoreChance(Rect::Around({0, 0}, {9, 12}), 1));
    EXPECT_THAT(Field.GetAllBlocks(), ElementsAre(&outside));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Field.IsOneMoreChance());
}

TEST_F(BattleFieldTest, TheFreezingWindHoldsEveryBlockInIce)
{
    // A spawned block walks by itself, so an unchanged position half a second later proves the
    // freeze.
    Block& survivor = Spawn(Kind::Onigiri, {0, 6});
    Block& victim = Stand(Kind::Onigiri, {0, -6});
    Field.UsePowerUp(true, data::PowerUpType::FREEZE_WIND);
    Wait(0.5f);
    EXPECT_EQ(survivor.Position(), Vec2(0, 6));
    const auto* ice = survivor.GetObject().FindInChildren<battle::FreezeHitEffect>();
    ASSERT_TRUE(ice);
    const Rig& iceLook = ice->GetObject().Get<Rig>();
    const WorldText& number = survivor.HealthDisplay().Text();
    EXPECT_EQ(iceLook.SortingLayer(), number.SortingLayer()) << "The ice is drawn between the body and its number";
    EXPECT_LT(survivor.Rig().SortingOrder(), iceLook.SortingOrder());
    EXPECT_LT(iceLook.SortingOrder(), number.SortingOrder());
    // A block that dies frozen takes its ice along, which leaves one of two.
    victim.Health().ApplyDamage(10);
    EXPECT_EQ(Effects.Count(Effect::Type::FREEZE_HIT), 1);

    Field.UsePowerUp(false, data::PowerUpType::FREEZE_WIND);
    // The block may walk at once, while its ice gets up to three seconds to vanish.
    EXPECT_TRUE(survivor.BlockMove().Active());
    EXPECT_TRUE(WaitUntil([&] { return Effects.Count(Effect::Type::FREEZE_HIT) == 0; }, 3.0f)) << "It thaws away";
}

TEST_F(BattleFieldTest, ASpecialAttackLendsMarkersAndTakesOnlyThoseBack)
{
    Block& carrier = Stand(Kind::Onigiri, {0, 6});
    // This block has a coin of its own, as value and as visible effect. The attack must neither
    // add a second nor take this one away when it ends.
    carrier.Coin = BlockCoin{1};
    Effects.Spawn(Effect::Type::BLOCK_COIN).AttachTo(carrier);
    Stand(Kind::Onigiri, {0, -6});
    const data::BlockConfig& config = Tables().BlockConfig();
    // Energy is shown as several orbs. With values of 6 and 2, say, each marked item would wear 3,
    // and the two marked items 6 together.
    const int orbs = RoundToInt(config.PowerupEnergyValue / config.EnergyValue);

    Item& fire = Drop(BattleObjectKind::FireBreath, {3, 0});
    Field.UseSpecialAttack(true);
    Drop(BattleObjectKind::DoubleThrow, {-3, 0}, true);
    Item& bomb = Drop(BattleObjectKind::Bomb, {0, 3}, true);
    EXPECT_EQ(Effects.Count(Effect::Type::BLOCK_COIN), 2);
    EXPECT_EQ(Effects.Count(Effect::Type::ENERGY), 2 * orbs);
    EXPECT_TRUE(fire.Energy && !bomb.Energy);

    Field.UseSpecialAttack(false);
    EXPECT_EQ(Effects.Count(Effect::Type::BLOCK_COIN), 1);
    EXPECT_EQ(Effects.Count(Effect::Type::ENERGY), 0);
}

TEST_F(BattleFieldTest, OnlyTheOldestThreatWearsTheWarning)
{
    // The first two blocks both stand 2 units from the centre, so the two frames between them
    // decide who is warned, not the distance.
    Block& first = Stand(Kind::Onigiri, {0, 2});
    Frames(2);
    Block& second = Stand(Kind::Onigiri, {2, 0});
    Block& far = Stand(Kind::Onigiri, {0, -6});
    Frames(2);
    EXPECT_TRUE(IsWarned(first));
    EXPECT_FALSE(IsWarned(second));

    first.Health().ApplyDamage(10);
    Frames();
    EXPECT_FALSE(IsWarned(first));
    EXPECT_TRUE(IsWarned(second));
    second.KillWithAnimation(Arena.GetObject(), [] {});
    Frames();
    EXPECT_FALSE(IsWarned(second) || IsWarned(far));
}

TEST_F(BattleFieldTest, ATimedEffectWaitsOutAPause)
{
    Effects.AddPools(
        {{Effect::Type::FIRE_HIT, [](Object& object) -> Effect& { return object.Add<EffectDestroyer>(); }}});
    // Scaled time decides: 0.9 s pass, the pause adds nothing, and 0.2 s more make 1.1. Counted in
    // waiting time, 1.9 s would already be over at the first check.
    const Effect& effect = Effects.Spawn(Effect::Type::FIRE_HIT);
    Wait(0.9f);
    Time::SetScale(0);
    Wait(1);
    EXPECT_FALSE(effect.IsDestroyed());
    Time::SetScale(1);
    Wait(0.2f);
    EXPECT_TRUE(effect.IsDestroyed());
    EXPECT_THROW(Effects.Spawn(Effect::Type::WIND1_TOP), InvalidOperation);
    EXPECT_THROW(Effects.AddPools({{Effect::Type::FIRE_HIT,
                                    [](Object& object) -> Effect& { return object.Add<EffectDestroyer>(); }}}),
                 InvalidOperation);
}

TEST_F(BattleFieldTest, NoPictureIsFirstLoadedInAFight)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Declared before the window and so destroyed after it, which keeps the variable set for the
    // window's whole life.
    const ScopeExit restore([] { unsetenv("SDL_VIDEODRIVER"); });
    Window window({.width = 108, .height = 192});
    const auto firstLoads = [&] {
        window.Draw();
        return window.Stats().firstLoads;
    };
    const int ofTheEmptyField = firstLoads();
    for (const BlockKind& kind : BlockKinds()) {
        Block& block = Stand(kind.Type, {0, 2.5f});
        Effects.Spawn(Effect::Type::BLOCK_COIN).AttachTo(block);
        Strike(block, 1, {0, 1});
        // Called for its draw alone, so that the struck block with its coin is pictured once
        // before it dies.
        firstLoads();
        block.Health().ApplyDamage(10);
        Frames(6);
        EXPECT_EQ(firstLoads(), ofTheEmptyField) << kind.Rig;
        Field.RemoveAll();
    }
}

TEST_F(BattleFieldTest, ARunStocksTheKindsItWillMeetAndTheTutorialStocksAllAlike)
{
    // A new player has unlocked one kind, so a run keeps five of the first six and one of each other.
    ASSERT_EQ(Profile().GetCurrentBlockTypeUnlocked(), 1);
    constexpr int Stocked = 6;
    battle::Arena& tutorial = Object::Create("Tutorial").Add<battle::Arena>(battle::Arena::Mode::Tutorial);
    for (const BlockKind& kind : BlockKinds()) {
        SCOPED_TRACE(kind.Name);
        EXPECT_EQ(Arena.PoolOf(kind.Type).Size(), static_cast<int>(kind.Type) < Stocked ? 5 : 1);
        EXPECT_EQ(tutorial.PoolOf(kind.Type).Size(), 5);
    }

    // Counts the idle effects of each type and returns the distinct counts, so a set with a single
    // number means that all types found are stocked alike.
    const auto stockOfEachEffect = [](const battle::Arena& arena) {
        std::map<Effect::Type, int> stock;
        for (const Object* idle : arena.Effects().GetObject().FindChild("EffectPoolParent")->Children()) {
            ++stock[idle->Get<Effect>().EffectType()];
        }
        std::set<int> sizes;
        for (const auto& [type, count] : stock) {
            sizes.insert(count);
        }
        return sizes;
    };
    EXPECT_THAT(stockOfEachEffect(Arena), ElementsAre(10));
    EXPECT_THAT(stockOfEachEffect(tutorial), ElementsAre(5));
}

TEST_F(BattleFieldTest, MinutesOfAllKindsUnderFireLeaveEveryPoolWhole)
{
    // These 7200 frames are two minutes at 60 a second. A block comes every 12 frames, 600 in all,
    // and a ball every 4, 1800 in all. The fixed seed makes the run repeatable.
    constexpr int FrameCount = 2 * 60 * 60;
    Random random(7);
    int kills = 0;
    Field.OnRemoved.Subscribe(&Arena, [&](IBattleObject& removed) { kills += removed.Health().IsDead() ? 1 : 0; });
    for (int frame = 0; frame < FrameCount; ++frame) {
        if (frame % 12 == 0) {
            const Kind kind = BlockKinds()[static_cast<std::size_t>(frame / 12) % BlockKinds().size()].Type;
            Spawn(kind, random.OnUnitCircle() * Vec2{7.5f, 12.5f}, random.Range(1, 12));
        }
        if (frame % 4 == 0) {
            Throw({0, 0}, random.OnUnitCircle(), {.damage = 2, .maxBounce = 5}).SetPierce(random.Range(0, 3));
        }
        if (frame % 300 == 0) {
            // The wind starts at frames 0, 900, 1800 and so on and is ended at the other multiples
            // of 300, so it blows for 300 frames and rests for 600.
            Field.UsePowerUp(frame % 900 == 0, data::PowerUpType::FREEZE_WIND);
        }
        Field.ClearEnemiesInRadius({0, 0}, 1.5f);
        Frames();
    }
    EXPECT_GT(kills, 300);

    Field.RemoveAll();
    // Balls in flight and running effects get time to end before the scene is searched for
    // leftovers.
    Wait(10);
    EXPECT_THAT(Field.GetAllObjects(), ElementsAre());
    EXPECT_THAT(Scene::FindAll<Block>(), ElementsAre());
    EXPECT_THAT(Scene::FindAll<Ball>(), ElementsAre());
    EXPECT_THAT(Scene::FindAll<Effect>(), ElementsAre());
    EXPECT_EQ(BattleObjectMapper::Instance().Count(), 0);
    int made = 0;
    for (const BlockKind& kind : BlockKinds()) {
        made += Arena.PoolOf(kind.Type).Size();
    }
    // The shared parent must have as many children as the pools' sizes add up to: a block lost or
    // parked elsewhere would make them fewer.
    EXPECT_EQ(std::ssize(Arena.GetObject().FindChild("BlockPoolParent")->Children()), made);
}

} // namespace
