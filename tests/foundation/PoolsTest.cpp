/*
 * Takes copies from object pools, returns them and checks which object comes back, in what state
 * and after which notifications. A probe component on the copies writes down its notifications,
 * and references taken early show whether a copy is still in the life they were taken in. Both the
 * pools looked up by template name and the pools made for one component type are covered. Their
 * rules differ in where a returned copy goes and when it is switched off.
 */
#include "engine/scene/Scene.h"
#include "foundation/pools/Assets.h"
#include "foundation/pools/GameComponentPool.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace foundation;

namespace {

/// Writes down its notifications, and whether it counted as alive and active in each.
struct Probe final : Component, IPoolListener {
    void OnSpawn() override { note("spawn"); }
    void OnRecycle() override
    {
        note("recycle");
        if (duringRecycle) {
            duringRecycle();
        }
    }
    void note(std::string what)
    {
        // A plain "recycle" means the copy was still alive and active when told; " dead" or " off"
        // is added where it was not.
        heard.push_back(what + (Ref(this).Live() ? "" : " dead") + (IsActive() ? "" : " off"));
    }

    std::vector<std::string> heard;
    std::function<void()> duringRecycle;
};

Probe& addProbe(Object& object)
{
    return object.Add<Probe>();
}

using PoolsTest = EngineTest;

} // namespace

TEST_F(PoolsTest, AReturnedCopyComesBackOnceInANewLife)
{
    const Template star{"Star", addProbe};
    Probe& first = Assets::Clone<Probe>(star);
    const Ref firstLife(first);
    // Returns the copy again while its return is still under way. Together with the second Destroy
    // below, this must have no effect.
    first.duringRecycle = [&] { Assets::Destroy(first.GetObject()); };

    Assets::Destroy(first.GetObject());
    Assets::Destroy(first.GetObject());
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(firstLife.Live());

    EXPECT_EQ(&Assets::Clone<Probe>(star), &first);
    // The copy was returned three times but may be in the pool once, so the next request gets
    // another object.
    EXPECT_NE(&Assets::Clone<Probe>(star), &first);
    EXPECT_TRUE(firstLife.IsReissued());
    // No " off" here: this pool tells the copy before switching it off.
    EXPECT_THAT(first.heard, testing::ElementsAre("spawn", "recycle", "spawn"));
}

TEST_F(PoolsTest, ATemplateKeptAndRenamedIsServedByThePoolOfItsNewName)
{
    Template kept{"Moon", addProbe};
    Object& moon = Assets::Clone(kept);
    Assets::Destroy(moon);
    // A separate template with the same name gets the same copy, so pools are found by name.
    EXPECT_EQ(&Assets::Clone(Template{"Moon", addProbe}), &moon);

    // The kept template must not hold on to the pool of its old name.
    kept.Name = "Sun";
    Object& sun = Assets::Clone(kept);
    EXPECT_NE(&sun, &moon);
    EXPECT_EQ(sun.Name(), "Sun");
    Assets::Destroy(sun);
    EXPECT_EQ(&Assets::Clone(Template{"Sun", addProbe}), &sun);
}

TEST_F(PoolsTest, OnlyIdleCopiesUnderTheirPoolOutliveTheScene)
{
    const Template star{"Star", addProbe};
    const Template row{.Name = "Row", .Build = addProbe, .DontReparent = true};
    Object& list = Object::Create("List");
    // Cloned into the list, but moved out of it when returned, which is why it survives the scene.
    // The row copy stays in its place and goes down with the list.
    const Ref idle(Assets::Clone(star, &list));
    const Ref inUse(Assets::Clone(star));
    const Ref idleInPlace(Assets::Clone(row, &list));
    Assets::Destroy(*idle);
    Assets::Destroy(*idleInPlace);
    EXPECT_EQ(idleInPlace->Parent(), &list);

    Scene::Register("Next", [](Object&) {});
    Scene::Load("Next", Scene::LoadMode::Alone);
    Frames();

    EXPECT_FALSE(inUse);
    EXPECT_FALSE(idleInPlace);
    EXPECT_EQ(&Assets::Clone(star), idle.Get());
    // The pool's one idle row is gone, so it has to notice that and build a new one.
    EXPECT_TRUE(Assets::Clone(row).IsActiveInTree());
}

TEST_F(PoolsTest, AnUnpooledCopyIsDestroyed)
{
    const Ref copy(Assets::Clone({.Name = "Plain", .Build = addProbe, .Pooled = false}));
    Assets::Destroy(*copy);
    // The object is gone once a frame has passed, hence the step before the check.
    Frames();
    EXPECT_FALSE(copy);
}

TEST_F(PoolsTest, AScenePoolStartsFilledAndGrowsAsSet)
{
    // Three items are ready and the fourth spawn makes the pool grow, to 3 + 1 = 4 or to 3 * 2 =
    // 6.
    for (const auto& [growth, size] :
         {std::pair{PoolSettings::Growth::OneAtATime, 4}, {PoolSettings::Growth::Doubling, 6}}) {
        GameComponentPool<Probe> pool(Object::Create("Pool"), "Item", {3, growth}, addProbe);
        EXPECT_EQ(pool.Size(), 3);
        for (int i = 0; i < 4; ++i) {
            pool.Spawn();
        }
        EXPECT_EQ(pool.Size(), size);
    }
}

TEST_F(PoolsTest, ADespawnedItemKeepsItsPlaceAndIsTakenBackOnce)
{
    GameComponentPool<Probe> pool(Object::Create("Pool"), "Item", {}, addProbe);
    Probe& item = pool.Spawn();
    const Ref firstLife(item);
    // The item is moved elsewhere while in use, and despawning must leave it there at (3, 4).
    item.GetObject().SetParent(&Object::Create("Field").AddChild("Corner", {3, 4}));
    item.duringRecycle = [&] { pool.Despawn(item); };

    pool.Despawn(item);
    pool.Despawn(item);
    EXPECT_EQ(item.GetObject().Position(), Vec2(3, 4));
    EXPECT_FALSE(firstLife.Live());

    EXPECT_EQ(&pool.Spawn(), &item);
    EXPECT_NE(&pool.Spawn(), &item);
    // Here the item is already switched off when it is told, unlike in the pools above. One
    // "recycle" shows that the nested and the repeated return were ignored.
    EXPECT_THAT(item.heard, testing::ElementsAre("spawn", "recycle off", "spawn"));
}
