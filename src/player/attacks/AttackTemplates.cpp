/*
 * Assembles the katana attacks and their effects in code, out of rigs, particles, sprites, lines
 * and damage areas. It yields two lists, one pairing kinds of attack and the other types of effect
 * with the function that builds them. A builder gets an object, hangs the parts on it and finally
 * adds the component that drives them, handing over references to the parts it has to control.
 * Positions and rig clips are not set here: the lightning effects, for one, choose theirs when
 * they are initialised for a strike.
 */
#include "player/attacks/AttackTemplates.h"

#include "battle/health/Damage.h"
#include "engine/animation/Rig.h"
#include "engine/render/Line.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "foundation/C.h"
#include "kit/Theme.h"
#include "player/attacks/AttackArea.h"
#include "player/attacks/AttackLook.h"
#include "player/attacks/LightingAttack.h"
#include "player/attacks/LightingAttackEffect.h"
#include "player/attacks/LightingBotEffect.h"
#include "player/attacks/LightingHitEffect.h"
#include "player/attacks/SpecialAttackController.h"
#include "player/attacks/SplashEffect.h"
#include "player/attacks/Sword.h"
#include "player/attacks/Wind1Attack.h"
#include "player/attacks/Wind2Attack.h"

namespace player {

using battle::Effect;
using engine::Blend;
using engine::Color;
using engine::Line;
using engine::Object;
using engine::Particles;
using engine::Rig;
using engine::White;
namespace color = kit::color;
namespace Config = C::GameConfig::SASystemConfig;

namespace {

constexpr const char* ThunderRig = "effects/thunder";
constexpr const char* WindRig = "effects/whirlwind";
/// The radius of the whirlwind's ground part as it is drawn, in world units.
constexpr float WindRigRadius = 1.25f;
constexpr float SplashSeconds = 0.3f;

/// On a child, so that its scale leaves the effect's area alone.
Rig& addRig(Object& object, const char* name, int layer, float scale = 1.0f)
{
    // Requested while the template is being built, ahead of the rig that uses it.
    Rig::Preload(name);
    Object& child = object.AddChild("Rig");
    child.SetLocalScale(scale);
    return child.Add<Rig>({.name = name, .layer = layer});
}

/// One picture of light that swells and fades.
void addFlash(Object& object, const char* picture, Color tint, float size, float seconds)
{
    // A single particle without any speed, so the picture stays where the effect is. It starts at
    // 0.4 of `size`, which for a size of 3.5 is 1.4, and is fully transparent by the time it
    // reaches full size.
    object.Add<Particles>({.pictures = {picture},
                           .colors = {tint},
                           .burst = 1,
                           .lifetime = seconds,
                           .size = size,
                           .sizeOverLife = {0.4f, 0.85f, 1.0f},
                           .alphaOverLife = {1.0f, 0.6f, 0.0f},
                           .blend = Blend::Add,
                           .layer = look::AirLayer,
                           .order = 1});
}

void addSparks(Object& object, Color tint, int count)
{
    // Drag slows the sparks after a fast start, and `faceMotion` turns each along its path, so
    // that they read as streaks flying outwards.
    object.Add<Particles>({.pictures = {"effects/particles#spark"},
                           .colors = {White, tint},
                           .burst = count,
                           .speed = {6, 17},
                           .lifetime = {0.25f, 0.5f},
                           .drag = 4,
                           .size = {0.7f, 1.4f},
                           .faceMotion = true,
                           .sizeOverLife = {1.0f, 0.3f},
                           .layer = look::AirLayer,
                           .order = 2});
}

void buildSword(Object& object, InputController& input, battle::EffectSpawner& effects)
{
    // Read when the object is built, so the tint follows the katana that is equipped at that
    // moment.
    const bool advanced = SpecialAttackController::EquippedType() == SpecialAttackController::Type::KATANA_ADVANCED;
    const Color tint = advanced ? color::Gold : color::Sky;
    // The line tapers to nothing at its start, where it also has half the alpha of its end: 0.25
    // at the end gives 0.125 at the start. The component's address is returned because the sword
    // takes its lines as pointers.
    const auto line = [&](float width, Color tone, Blend blend) {
        return &object.Add<Line>({.startWidth = 0.0f,
                                  .endWidth = width,
                                  .startColor = tone.WithAlpha(tone.a / 2),
                                  .endColor = tone,
                                  .blend = blend,
                                  .layer = look::AirLayer});
    };
    // Three lines for one blade, from wide to narrow: a faint additive halo, the tinted body and a
    // white core.
    std::vector lines{line(1.3f, tint.WithAlpha(0.25f), Blend::Add), line(0.62f, tint, Blend::Normal),
                      line(0.3f, White, Blend::Normal)};
    object.Add<engine::Sprite>(
        {.picture = "effects/particles#twinkle", .size = {4.2f, 4.2f}, .layer = look::AirLayer, .order = 3});
    // About 110 pieces a second that live 0.45 seconds on average leave some 50 in the air at
    // once. Raise the rate or the lifetime with that product in mind.
    object.Add<Particles>({.pictures = {"effects/particles#petal", "effects/particles#twinkle"},
                           .rate = 110,
                           .radius = {0.0f, 0.6f},
                           .speed = {0.5f, 3.0f},
                           .lifetime = {0.3f, 0.6f},
                           .gravity = {0, -3},
                           .size = {0.6f, 1.2f},
                           .rotation = {0, 360},
                           .spin = {-300, 300},
                           .layer = look::AirLayer});
    // Added last, since it takes over the list of lines made above.
    object.Add<Sword>(input, effects, std::move(lines));
}

Effect& buildSplash(Object& object)
{
    engine::Picture::Preload("effects/sword_splash");
    // The cut has its own child so that the scale of 1.5 enlarges the sprite alone, and not the
    // flashes and sparks on the parent.
    Object& cut = object.AddChild("Cut");
    cut.SetLocalScale(1.5f);
    addFlash(object, "effects/particles#glow", color::Sky, 3.5f, 0.3f);
    addFlash(object, "effects/particles#flash", White, 1.6f, 0.16f);
    addSparks(object, color::Blossom, 12);
    return object.Add<SplashEffect>(
        cut.Add<engine::Sprite>({.picture = "effects/sword_splash", .layer = look::AirLayer}), SplashSeconds);
}

Effect& buildBolt(Object& object)
{
    // The bolt gets no area: damage comes from the ground effect that is spawned beside it.
    return object.Add<LightingAttackEffect>(addRig(object, ThunderRig, look::AirLayer));
}

Effect& buildStruckGround(Object& object, Color tint)
{
    // A wide, weak glow lights up the surroundings briefly, while the small ring at full tint
    // outlasts it and marks the spot.
    addFlash(object, "effects/particles#glow", tint.WithAlpha(0.22f), 14.0f, 0.22f);
    addFlash(object, "effects/particles#ring", tint, 3.6f, 0.35f);
    addSparks(object, tint, 14);
    // The area sits on the effect's own object, beside the rig's child. The radius of the circle
    // is not fixed here but given anew with each strike.
    return object.Add<LightingBotEffect>(addRig(object, ThunderRig, look::GroundLayer),
                                         object.Add<AttackArea>(battle::Weapon::Lightning));
}

Effect& buildParalysis(Object& object)
{
    // Nine twinkles a second that last 0.2 seconds each mean about two at a time, which gives a
    // flicker and not a cloud.
    object.Add<Particles>({.pictures = {"effects/particles#twinkle"},
                           .colors = {color::Gold, color::Sky},
                           .rate = 9,
                           .radius = {0.3f, 0.9f},
                           .lifetime = 0.2f,
                           .size = {0.4f, 0.8f},
                           .layer = look::AirLayer});
    return object.Add<LightingHitEffect>(addRig(object, ThunderRig, look::AirLayer));
}

/// Things blown round the rim of a whirlwind.
Particles& addDebris(Object& object, std::vector<std::string> pictures, float radius, float rise)
{
    // Pieces start in the outer half of the circle, between 1 and 2 units from the centre for a
    // radius of 2. `rise` is an upward pull: zero leaves them drifting near the ground, a positive
    // value carries them up. The alpha curve fades them in and out, so none pops into view.
    return object.Add<Particles>({.pictures = std::move(pictures),
                                  .rate = 26,
                                  .radius = {radius * 0.5f, radius},
                                  .speed = {0.5f, 2.5f},
                                  .lifetime = {0.4f, 0.7f},
                                  .gravity = {0, rise},
                                  .sway = 0.4f,
                                  .size = {0.6f, 1.1f},
                                  .rotation = {0, 360},
                                  .spin = {300, 700},
                                  .alphaOverLife = {0.0f, 1.0f, 1.0f, 0.0f},
                                  .layer = look::AirLayer,
                                  .order = 1});
}

Effect& buildWindGround(Object& object, float radius)
{
    // The rig is scaled so that its drawn rim matches the attack's radius: 2.5 units would give
    // 2.5 / 1.25, a scale of 2. If the artwork changes size, `WindRigRadius` has to change with
    // it, or the picture and the attack's reach drift apart.
    return object.Add<WindEffect>(addRig(object, WindRig, look::GroundLayer, radius / WindRigRadius),
                                  addDebris(object, {"effects/particles#swirl"}, radius, 0.0f),
                                  &object.Add<AttackArea>(battle::Weapon::Other));
}

Effect& buildFunnel(Object& object, float radius, Color tint)
{
    // The scale is the same for both whirlwinds; here the radius only spreads the debris.
    Rig& rig = addRig(object, WindRig, look::AirLayer, 1.6f);
    rig.SetColor(tint);
    auto& debris = addDebris(object, {"effects/particles#leaf", "effects/particles#petal"}, radius, 14.0f);
    // Null because the funnel is only for show; the area belongs to the ground part of the
    // whirlwind.
    return object.Add<WindEffect>(rig, debris, nullptr);
}

} // namespace

std::vector<AttackItem> KatanaAttackItems(InputController& input, battle::EffectSpawner& effects)
{
    // The builders hold on to `input` and `effects` by reference, so both must outlive the list
    // and whatever copies it.
    return {
        {AttackType::SWORD, [&](Object& object) { buildSword(object, input, effects); }},
        {AttackType::LIGHTING1, [&](Object& object) { object.Add<LightingAttack>(effects); }},
        {AttackType::WIND1, [&](Object& object) { object.Add<Wind1Attack>(input, effects); }},
        {AttackType::WIND2, [&](Object& object) { object.Add<Wind2Attack>(input, effects); }},
    };
}

std::vector<battle::EffectTemplate> KatanaEffectTemplates()
{
    using enum Effect::Type;
    using std::placeholders::_1;
    // A funnel is thin enough for the character and the enemies to show through.
    constexpr Color Gale = Color::Hex(0xe2ffe9, 0.85f);
    constexpr Color Typhoon = Color::Hex(0xdcecff, 0.6f);
    // The thunder and statue entries share their builders, and only the tint of the ground
    // differs. Which clip the rig plays is decided later, from the equipped katana. `std::bind`
    // fixes the radius and the tint now and leaves the object open as `_1`.
    return {
        {SPLASH_SWORD, buildSplash},
        {THUNDER_TOP, buildBolt},
        {THUNDER_BOT, std::bind(buildStruckGround, _1, color::Gold)},
        {THUNDER_HIT, buildParalysis},
        {STATUE_TOP, buildBolt},
        {STATUE_BOT, std::bind(buildStruckGround, _1, color::Sky)},
        {STATUE_HIT, buildParalysis},
        {WIND1_TOP, std::bind(buildFunnel, _1, Config::Wind1::AOERadius, Gale)},
        {WIND1_BOT, std::bind(buildWindGround, _1, Config::Wind1::AOERadius)},
        {WIND2_TOP, std::bind(buildFunnel, _1, Config::Wind2::AOERadius, Typhoon)},
        {WIND2_BOT, std::bind(buildWindGround, _1, Config::Wind2::AOERadius)},
    };
}

} // namespace player
