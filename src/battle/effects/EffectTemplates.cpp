/*
 * Describes the battlefield's effects as recipes that a pool runs for each new object.
 * BattleEffectTemplates lists them; burst and deathBurst build on OneShotEffect, which puts a
 * SkeletonEffect on a rig so that the effect ends when its animation does. A wrapping recipe calls
 * the inner one's Build on the same object, before or after its own additions. The closures hold
 * copies of their names and options, because they run after the functions that made them have
 * returned.
 */
#include "battle/effects/EffectTemplates.h"

#include "battle/Layers.h"
#include "battle/effects/SkeletonEffect.h"
#include "engine/animation/Rig.h"
#include "engine/render/Particles.h"
#include "engine/scene/Object.h"

namespace battle {

using engine::Object;
using engine::Rig;

namespace {

using Type = Effect::Type;

// Each rig passed to burst needs an animation of this name.
constexpr const char* BurstAnimation = "burst";

/// The crumbs give each death a scatter of its own over the rig's fixed one. They are gone when the rig is.
engine::ParticleOptions crumbsOf(const std::vector<std::string>& parts)
{
    engine::ParticleOptions crumbs{.burst = 10,
                                   .radius = {0.1f, 0.5f},
                                   .speed = {4.0f, 10.0f},
                                   .lifetime = {0.35f, 0.55f},
                                   .gravity = {0.0f, -12.0f},
                                   .drag = 3.5f,
                                   .size = {0.6f, 1.05f},
                                   .rotation = {0.0f, 360.0f},
                                   .spin = {-540.0f, 540.0f},
                                   .sizeOverLife = {1.0f, 1.0f, 0.9f, 0.0f},
                                   .alphaOverLife = {},
                                   .layer = SortingLayer::Effects,
                                   .order = 1};
    // Repeats are kept: rice, rice and nori give three entries, two of them the same picture.
    for (const std::string& part : parts) {
        crumbs.pictures.push_back("effects/particles#" + part);
    }
    return crumbs;
}

// A name such as "hit_spark" becomes the rig "effects/hit_spark".
EffectTemplate burst(Type type, const std::string& rig, int layer = SortingLayer::Effects)
{
    return OneShotEffect(type, "effects/" + rig, BurstAnimation, layer);
}

/// Late in a fight shurikens end by the dozen a second: their bursts go with them, under the figures, and lighter.
EffectTemplate shurikenEnd()
{
    constexpr float Alpha = 0.6f;
    return {Type::BLOCK_DESTROY_SHURIKEN,
            [plain = burst(Type::BLOCK_DESTROY_SHURIKEN, "block_destroy_shuriken", SortingLayer::Shurikens)](
                Object& object) -> Effect& {
                Effect& effect = plain.Build(object);
                // The rig exists only after the plain Build. The alpha is set once for the
                // object's pooled lives, as OnSpawn puts back only turn and size.
                object.Get<Rig>().SetAlpha(Alpha);
                return effect;
            }};
}

// Adds crumbs to the plain burst on one object. A crumb lives at most 0.55 seconds, but it is the
// rig's animation that ends the effect.
EffectTemplate deathBurst(Type type, const std::string& rig, const std::vector<std::string>& crumbs)
{
    return {type, [plain = burst(type, rig), options = crumbsOf(crumbs)](Object& object) -> Effect& {
                for (const std::string& picture : options.pictures) {
                    engine::Picture::Preload(picture);
                }
                object.Add<engine::Particles>(options);
                return plain.Build(object);
            }};
}

Effect& buildCoinMarker(Object& object)
{
    constexpr const char* CoinRig = "effects/block_coin";
    Rig::Preload(CoinRig);
    object.Add<Rig>({.name = CoinRig, .animation = "idle", .layer = SortingLayer::ItemText});
    // A plain Effect does not listen to its rig, so the marker stays until its target ends or it
    // is told to end. Its type is set by the pool.
    return object.Add<Effect>();
}

} // namespace

EffectTemplate OneShotEffect(Effect::Type type, std::string rig, std::string animation, int sortingLayer)
{
    return {type, [=](Object& object) -> Effect& {
                Rig::Preload(rig);
                return object.Add<SkeletonEffect>(object.Add<Rig>({.name = rig, .layer = sortingLayer}), animation);
            }};
}

// Each type may stand here once: EffectSpawner::AddPools throws for a second recipe of the same
// type.
std::vector<EffectTemplate> BattleEffectTemplates()
{
    return {
        deathBurst(Type::BLOCK_DESTROY_SALMON, "block_destroy_salmon", {"rice", "salmon"}),
        deathBurst(Type::BLOCK_DESTROY_RICEBALL, "block_destroy_riceball", {"rice", "rice", "nori"}),
        deathBurst(Type::BLOCK_DESTROY_SAKURA, "block_destroy_sakura", {"petal", "petal", "leaf"}),
        deathBurst(Type::BLOCK_DESTROY_EGG, "block_destroy_egg", {"egg", "rice"}),
        deathBurst(Type::BLOCK_DESTROY_MOCHI, "block_destroy_mochi", {"drop", "petal"}),
        deathBurst(Type::BLOCK_DESTROY_KAKIGORI, "block_destroy_kakigori", {"ice"}),
        deathBurst(Type::BLOCK_DESTROY_ROE, "block_destroy_roe", {"roe"}),
        deathBurst(Type::BLOCK_DESTROY_UNI, "block_destroy_uni", {"spike"}),
        deathBurst(Type::BLOCK_DESTROY_GUMMYBEAR, "block_destroy_gummybear", {"jelly"}),
        deathBurst(Type::BLOCK_DESTROY_TAKO, "block_destroy_tako", {"rice", "roe"}),
        shurikenEnd(),
        burst(Type::GUMMY_BEAR_ACTIVE, "gummy_bear_active"),
        burst(Type::HIT_SPARK, "hit_spark"),
        burst(Type::SHIELD_SPARK, "shield_spark"),
        {Type::BLOCK_COIN, buildCoinMarker},
    };
}

} // namespace battle
