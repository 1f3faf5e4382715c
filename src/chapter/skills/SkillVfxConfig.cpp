/*
 * Describes how the skill effects look, as a table that ties a key to a builder, a duration and a
 * scale. A builder receives an object and adds particles, sprites, meshes, rigs or a visual
 * component to it, often through the small helpers for pulses, scatters, rigs and shimmers.
 * `ShippedSkillVfx` preloads art and returns the table; it stores the builders as functions
 * without calling them. The builders keep no state, so one can serve any number of objects.
 */
#include "chapter/skills/SkillVfxConfig.h"

#include "battle/Layers.h"
#include "chapter/skills/effects/BounceAoeEffect.h"
#include "chapter/skills/effects/BounceDamageEffect.h"
#include "chapter/skills/effects/GumEffect.h"
#include "chapter/skills/effects/MagicWallEffect.h"
#include "chapter/skills/effects/PierceEffect.h"
#include "chapter/skills/effects/PushBackEffect.h"
#include "chapter/skills/effects/RiotShieldEffect.h"
#include "chapter/skills/effects/SecondChanceEffect.h"
#include "chapter/skills/effects/SlowZoneEffect.h"
#include "chapter/skills/effects/SnowBallEffect.h"
#include "chapter/skills/effects/SplitEffect.h"
#include "chapter/skills/effects/StunEffect.h"
#include "chapter/skills/effects/ThunderboltEffect.h"
#include "chapter/skills/effects/VacuumEffect.h"
#include "chapter/skills/effects/WhirlwindEffect.h"
#include "chapter/skills/visuals/GumVisual.h"
#include "chapter/skills/visuals/RigCue.h"
#include "chapter/skills/visuals/SlowZoneVisual.h"
#include "chapter/skills/visuals/StunVisual.h"
#include "chapter/skills/visuals/VacuumVisual.h"
#include "engine/animation/Rig.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "kit/Theme.h"

namespace chapter {

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace SortingLayer = battle::SortingLayer;

namespace {

using kit::color::Cream;
using kit::color::Gold;
using kit::color::Jade;
using kit::color::Sky;
using kit::color::Vermilion;

// The zones are shown as long and as wide as the skill catalogue has them act. Their art has a radius of 2.
constexpr float SlowZoneSeconds = 4.0f;
// Given to the visual only. The table's entry lasts `SlowZoneSeconds`, with no fade added on top.
constexpr float SlowZoneFadeSeconds = 0.5f;
constexpr float VacuumSeconds = 2.5f;
// The art's radius of 2 becomes 2 * 1.25 = 2.5 units.
constexpr float VacuumScale = 1.25f;
constexpr float WhirlwindScale = 2.0f;
constexpr float WhirlwindSeconds = 1.5f;
// Longer than a pulse, which lives 0.3 seconds, and than a scatter, which lives at most 0.5, so
// both can play out within an entry of this length.
constexpr float BurstSeconds = 0.6f;
constexpr float ThunderboltAlpha = 0.6f;
constexpr float SnowballSize = 1.0f;

// Names one part of the shared particle sheet: `ring` becomes `effects/particles#ring`. The
// sheet's name must stay the one that `ShippedSkillVfx` preloads.
std::string particle(std::string_view part)
{
    return "effects/particles#" + std::string(part);
}

/// One shape that swells to `size` and fades.
void addPulse(Object& object, std::string_view part, Color color, float size)
{
    // The curve multiplies `size`: a pulse of 3.1 starts at 0.3 * 3.1 = 0.93 and ends at the full
    // 3.1. `size` is therefore the final width, not the first.
    object.Add<engine::Particles>({.pictures = {particle(part)},
                                   .colors = {color},
                                   .burst = 1,
                                   .lifetime = 0.3f,
                                   .size = size,
                                   .rotation = {0.0f, 360.0f},
                                   .sizeOverLife = {0.3f, 0.75f, 0.92f, 1.0f},
                                   .layer = SortingLayer::Effects});
}

/// Small things that fly apart and shrink away.
engine::ParticleOptions& addScatter(Object& object, std::string_view part, Color color, int count, float speed)
{
    // `speed` is the upper limit: 9 gives speeds from 5.4 to 9. The settings are returned by
    // reference so that a caller can adjust one of them after the add, as `buildBounceAoe` does
    // with the rotation.
    return object
        .Add<engine::Particles>({.pictures = {particle(part)},
                                 .colors = {color, engine::White},
                                 .burst = count,
                                 .radius = 0.3f,
                                 .speed = {0.6f * speed, speed},
                                 .lifetime = {0.35f, 0.5f},
                                 .drag = 4.0f,
                                 .size = {0.7f, 1.1f},
                                 .faceMotion = true,
                                 .sizeOverLife = {1.0f, 1.0f, 0.7f, 0.0f},
                                 .alphaOverLife = {},
                                 .layer = SortingLayer::Effects,
                                 .order = 1})
        .Settings();
}

// No animation is named here. A `RigCue` is given the name along with the rig, and the zone
// visuals receive the rig alone.
engine::Rig& addRig(Object& object, std::string_view name, int layer)
{
    return object.Add<engine::Rig>({.name = name, .layer = layer});
}

/// Motes that hang in the air wherever the object has been.
void addShimmer(Object& object, std::string_view part, Vec2 box, float rate)
{
    // There is a rate and no burst, so the motes keep coming instead of appearing once. The size
    // curve starts and ends at 0, which lets each mote grow in and shrink out without a jump.
    object.Add<engine::Particles>({.pictures = {particle(part)},
                                   .rate = rate,
                                   .box = box,
                                   .speed = {0.1f, 0.6f},
                                   .lifetime = {0.4f, 0.8f},
                                   .size = {0.35f, 0.7f},
                                   .sizeOverLife = {0.0f, 1.0f, 0.7f, 0.0f},
                                   .layer = SortingLayer::Shurikens});
}

void buildBounceDamage(Object& object)
{
    addPulse(object, "flash", Vermilion, 1.7f);
    addPulse(object, "flash", Gold, 1.0f);
    addScatter(object, "spark", Vermilion, 6, 9.0f);
}

void buildBounceAoe(Object& object)
{
    addPulse(object, "ring", Gold, 3.1f);
    addScatter(object, "flame", Cream, 10, 8.0f).rotation = 90.0f;
}

void buildThunderbolt(Object& object)
{
    // Struck at every few bounces, it comes down by the dozen in a late fight: lighter than the special attack's.
    auto& bolt = addRig(object, "effects/thunder", SortingLayer::Shurikens);
    bolt.SetAlpha(ThunderboltAlpha);
    object.Add<RigCue>(bolt, "thunder_top");
    // The same rig is added twice so that the two parts can lie in different layers, `thunder_top`
    // with the shurikens and `thunder_bot` among the ground effects. Only the upper one is made
    // fainter.
    object.Add<RigCue>(addRig(object, "effects/thunder", SortingLayer::GroundEffects), "thunder_bot");
}

void buildPushBack(Object& object)
{
    addPulse(object, "pop", engine::White, 1.9f);
    addScatter(object, "smoke", Cream, 7, 6.0f);
}

void buildStun(Object& object)
{
    object.Add<engine::Rig>({.name = "effects/skills/stun", .animation = "spin", .layer = SortingLayer::ItemText});
    object.Add<StunVisual>();
}

void buildSlowZone(Object& object)
{
    // The visual and its entry in the table take their length from the same constant; changing one
    // alone would let them end at different times.
    object.Add<SlowZoneVisual>(addRig(object, "effects/skills/slow_zone", SortingLayer::GroundEffects), SlowZoneSeconds,
                               SlowZoneFadeSeconds);
}

void buildVacuum(Object& object)
{
    object.Add<VacuumVisual>(addRig(object, "effects/skills/vacuum", SortingLayer::GroundEffects));
}

void buildGum(Object& object)
{
    // Both ends are children, so each has a position of its own. The strand's mesh is in world
    // space because it has to span two points that move independently of the object.
    auto& ground = object.AddChild("Ground").Add<engine::Sprite>({.picture = "effects/skills/gum#ground"});
    auto& enemy = object.AddChild("Enemy").Add<engine::Sprite>({.picture = "effects/skills/gum#enemy"});
    auto& strand = object.Add<engine::Mesh>({.picture = "effects/skills/gum_strand", .space = engine::Space::World});
    object.Add<GumVisual>(ground, enemy, strand);
}

void buildPierce(Object& object)
{
    addPulse(object, "twinkle", Sky, 3.0f);
    addPulse(object, "twinkle", engine::White, 1.8f);
}

void buildSplit(Object& object)
{
    addPulse(object, "pop", Sky, 1.4f);
    addScatter(object, "twinkle", Sky, 5, 6.0f);
}

/// It is played just out of sight, so it is wide enough to reach in.
void buildSecondChance(Object& object)
{
    addPulse(object, "ring", Jade, 2.6f);
    addPulse(object, "ring", engine::White, 1.9f);
    addScatter(object, "leaf", Cream, 8, 9.0f);
}

/// As wide as the shuriken it is packed round, so that as it grows it strikes whatever it is seen to roll over.
void buildSnowball(Object& object)
{
    object.Add<engine::Sprite>({.picture = "effects/skills/snowball",
                                .size = {SnowballSize, SnowballSize},
                                .layer = SortingLayer::Shurikens,
                                .order = 2});
    // At 60 motes a second that live up to 0.8 seconds, no more than about 48 hang round one
    // snowball at a time.
    addShimmer(object, "snowflake", {0.8f, 0.8f}, 60.0f);
}

void buildSnowballBreak(Object& object)
{
    addPulse(object, "ring", Sky, 6.0f);
    addScatter(object, "smoke", Sky, 14, 12.0f);
    addScatter(object, "ice", engine::White, 16, 18.0f);
}

void buildUprightWall(Object& object)
{
    object.Add<engine::Sprite>({.picture = "effects/skills/wall", .layer = SortingLayer::Walls, .order = 1});
    addShimmer(object, "twinkle", {0.8f, 3.0f}, 5.0f);
}

// The counterpart of the upright wall, with a picture of its own instead of a rotated one. The
// shimmer's box is turned with it, from 0.8 by 3 to 3 by 0.8, and must be kept in step with the
// other.
void buildLevelWall(Object& object)
{
    object.Add<engine::Sprite>({.picture = "effects/skills/wall_h", .layer = SortingLayer::Walls, .order = 1});
    addShimmer(object, "twinkle", {3.0f, 0.8f}, 5.0f);
}

void buildWhirlwind(Object& object)
{
    object.Add<RigCue>(addRig(object, "effects/skills/gale", SortingLayer::GroundEffects), "blow");
}

void buildRiotShield(Object& object)
{
    object.Add<engine::Sprite>({.picture = "effects/skills/shield", .layer = SortingLayer::ItemText});
    addShimmer(object, "twinkle", {0.3f, 0.9f}, 14.0f);
}

// A key `abc` gives a prefab named `SkillVfx_abc`. The builder is a plain function pointer and can
// capture nothing, so whatever it needs has to come from constants.
SkillVfxConfig::VfxEntry entry(std::string_view key, void (*build)(Object&), float seconds = BurstSeconds,
                               float scale = 1.0f)
{
    return {.SkillIdOrKey = std::string(key),
            .Prefab = {"SkillVfx_" + std::string(key), build},
            .Scale = scale,
            .Duration = seconds};
}

} // namespace

SkillVfxConfig ShippedSkillVfx()
{
    // The thunder rig lies under neither of the two picture names, so it has a preload of its own.
    engine::Picture::Preload("effects/skills");
    engine::Picture::Preload("effects/particles");
    engine::Rig::Preload("effects/thunder");
    // One effect may need several entries: the snowball has one for rolling and one for breaking,
    // the magic wall one for each direction. The area blast is listed under `BlastKey`, not under
    // the effect's `Key`. Entries without a time get 0.6 seconds, and those without a scale get 1.
    return {{
        entry(BounceDamageEffect::Key, buildBounceDamage),
        entry(BounceAoeEffect::BlastKey, buildBounceAoe),
        entry(ThunderboltEffect::Key, buildThunderbolt),
        entry(PushBackEffect::Key, buildPushBack),
        entry(StunEffect::Key, buildStun),
        entry(SlowZoneEffect::Key, buildSlowZone, SlowZoneSeconds),
        entry(VacuumEffect::Key, buildVacuum, VacuumSeconds, VacuumScale),
        entry(GumEffect::Key, buildGum),
        entry(PierceEffect::Key, buildPierce),
        entry(SplitEffect::Key, buildSplit),
        entry(SecondChanceEffect::Key, buildSecondChance),
        entry(SnowBallEffect::Key, buildSnowball),
        entry(SnowBallEffect::BreakKey, buildSnowballBreak),
        entry(MagicWallEffect::Key, buildUprightWall),
        entry(MagicWallEffect::LevelKey, buildLevelWall),
        entry(WhirlwindEffect::Key, buildWhirlwind, WhirlwindSeconds, WhirlwindScale),
        entry(RiotShieldEffect::Key, buildRiotShield),
    }};
}

} // namespace chapter
