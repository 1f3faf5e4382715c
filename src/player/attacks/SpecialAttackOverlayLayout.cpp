/*
 * Builds the overlay's objects under one root, together with the animator states that bring them
 * in and take them away. An ordinary attack goes from hidden to prompt, leave and running; the
 * intro goes from hidden through intro and practice to the same end. The flags on the transitions
 * are the ones SpecialAttackOverlay sets, so their names must match in both places. The backdrop,
 * the hand and the small texts are not among the animator's pieces: the overlay switches those
 * itself.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Widgets.h"
#include "player/attacks/AttackLook.h"
#include "player/attacks/SpecialAttackOverlay.h"

namespace player {

using engine::Animator;
using engine::Clip;
using engine::Ease;
using engine::Object;
using foundation::TextHelper;

namespace {

constexpr float ShowSeconds = 0.3f;
constexpr float HideSeconds = 0.15f;
/// At 0.65 of this, the circling hand runs along the energy circle.
constexpr float HandRigScale = 2.9f;
// The scale of the hand for all gestures but circling, on top of HandRigScale.
constexpr float HandScale = 0.55f;

/// What the animator brings in and takes away.
struct Pieces {
    Object& banner;
    Object& intro;
    /// Shows the swipe between the intro's OK and the first stroke.
    Object& practice;
};

/// Night falls on the ground, under everything that stands on it, and embers rise.
engine::Sprite& buildBackdrop(Object& parent)
{
    // The picture is made 4% larger than the view, so it reaches a little past the edges.
    const engine::Vec2 view = engine::Camera::Main().View().Size();
    Object& backdrop = parent.AddChild("Backdrop");
    auto& night = backdrop.Add<engine::Sprite>({.picture = "effects/special_backdrop",
                                                .size = view * 1.04f,
                                                .layer = look::BackdropLayer,
                                                .order = look::BackdropOrder});
    // The embers sit on the same object as the night, so switching the backdrop off stops both.
    // Their order is one higher, which draws them over the dark.
    backdrop.Add<engine::Particles>({.pictures = {"effects/particles#twinkle", "effects/particles#dot"},
                                     .colors = {kit::color::Gold, kit::color::Sky, kit::color::Blossom},
                                     .rate = 22,
                                     .box = view,
                                     .spread = 30,
                                     .speed = {0.8f, 2.4f},
                                     .lifetime = {1.0f, 2.0f},
                                     .size = {0.25f, 0.6f},
                                     .alphaOverLife = {0.0f, 0.8f, 0.6f, 0.0f},
                                     .blend = engine::Blend::Add,
                                     .layer = look::BackdropLayer,
                                     .order = look::BackdropOrder + 1});
    // This is the sprite whose alpha the overlay fades.
    return night;
}

void makePulse(Object& object)
{
    // Grows by 8% up to the middle of the 0.8 seconds and shrinks back. Both ends have the same
    // scale, so the loop doesn't jump.
    object.Add<Animator>(engine::Clock::Real)
        .AddState(Clip("pulse", 0.8f).Looping().Scale(object, {{0, {1, 1}}, {0.4f, {1.08f, 1.08f}}, {0.8f, {1, 1}}}));
}

Clip state(std::string name, float seconds, const Pieces& pieces, const Object* shown)
{
    Clip clip(std::move(name), seconds);
    // Each state says for all three pieces whether they are seen, so none is left over from the
    // state before. With a null `shown` all of them are off.
    for (Object* piece : {&pieces.banner, &pieces.intro, &pieces.practice}) {
        clip.Active(*piece, piece == shown);
    }
    return clip;
}

void addStates(Animator& animator, const Pieces& pieces)
{
    const engine::Curve<engine::Vec2> popIn{{0, {0, 0}, Ease::OutBack}, {ShowSeconds, {1, 1}}};
    // The banner widens to 1.2 while its height goes to 0, so it closes like a lid.
    const engine::Curve<engine::Vec2> foldAway{{0, {1, 1}, Ease::InQuad}, {HideSeconds, {1.2f, 0}}};

    animator.AddState(state("hidden", 0, pieces, nullptr));
    animator.AddState(state("prompt", ShowSeconds, pieces, &pieces.banner).Scale(pieces.banner, popIn));
    animator.AddState(state("intro", ShowSeconds, pieces, &pieces.intro).Scale(pieces.intro, popIn));
    // The helper turns on a single piece, so the practice hand is added here beside the banner.
    animator.AddState(state("practice", ShowSeconds, pieces, &pieces.banner)
                          .Active(pieces.practice, true)
                          .Scale(pieces.banner, popIn));
    animator.AddState(state("leave", HideSeconds, pieces, &pieces.banner).Scale(pieces.banner, foldAway));
    animator.AddState(state("running", 0, pieces, nullptr));

    // With "active" and "firsttime" both set, the next transition's condition holds too, so the
    // narrower one is listed first.
    animator.AddTransition({"hidden", "intro", {{"active"}, {"firsttime"}}});
    animator.AddTransition({"hidden", "prompt", {{"active"}}});
    // The OK button sets "start", which means practice here but leaving in the prompt. The first
    // stroke after the intro therefore needs a flag of its own, "end".
    animator.AddTransition({"intro", "practice", {{"start"}}});
    // Covers a stroke made while the intro is still open: it goes straight to running, with no
    // banner to fold away.
    animator.AddTransition({"intro", "running", {{"end"}}});
    animator.AddTransition({"practice", "leave", {{"end"}}});
    animator.AddTransition({"prompt", "leave", {{"start"}}});
    // Needs no flag, as nothing more has to happen once the banner is folding.
    animator.AddTransition({"leave", "running", {}, true});
}

} // namespace

SpecialAttackOverlay& BuildSpecialAttackOverlay(Object& parent)
{
    Object& root = parent.AddChild("SpecialAttackOverlay");
    engine::Rig::Preload("pickups/hand");
    auto& backdrop = buildBackdrop(root);
    auto& canvas = kit::ScreenCanvas(root, look::OverlayCanvasOrder);

    auto& banner = kit::Art(canvas, "effects/special_banner", {.name = "Banner", .at = {0, 470}});
    auto& introText = widgets::Text(banner, "", kit::Heading, {.size = {940, 110}});

    auto& hand = widgets::Figure(canvas, "pickups/hand", "", HandRigScale);
    // Must come before the overlay is added, whose constructor remembers this scale as the hand's
    // usual one.
    hand.GetObject().SetLocalScale(HandScale);
    auto& gestureText = widgets::Text(canvas, "", kit::Headline.In(kit::color::Gold), {.at = {0, -660}});
    makePulse(gestureText.GetObject());
    auto& doubleTapText = widgets::Text(canvas, TextHelper::GetTextByKey("gesture_double_tap"),
                                        kit::Heading.In(kit::color::Gold), {.at = {0, -400}});
    makePulse(doubleTapText.GetObject());
    // 2.9 * 0.55 = 1.595 in one factor, the same size the hint hand gets from its two scales. The
    // place matches HandPosition in the overlay, so practice and hint look alike.
    auto& practice =
        widgets::Figure(canvas, "pickups/hand", "tutorial_swipe", HandRigScale * HandScale, {.at = {0, -330}});

    auto& intro = kit::Dialog(canvas, TextHelper::GetTextByKey("special_attack_title"));
    auto& stage = kit::Well(intro, {.size = {kit::Full, 300}});
    kit::Icon(stage, "items/ktn001", 220, {.at = {-240, 0}});
    widgets::Figure(stage, "pickups/hand", "tutorial_swipe", 1.2f, {.at = {110, 60}});
    kit::Body(intro, TextHelper::GetTextByKey("special_attack_first_use"));
    auto& okButton = widgets::Button(intro, "OK", kit::Primary);

    auto& animator = root.Add<Animator>(engine::Clock::Real);
    addStates(animator, {banner.GetObject(), intro.GetObject(), practice.GetObject()});
    // The overlay keeps references to these parts. They all hang below the same root, which ties
    // their lifetime to its own.
    auto& overlay = root.Add<SpecialAttackOverlay>({.okButton = okButton,
                                                    .animator = animator,
                                                    .blurBg = backdrop,
                                                    .doubleTapText = doubleTapText,
                                                    .introText = introText,
                                                    .hand = hand,
                                                    .gestureText = gestureText});
    // Clears the flags, makes the backdrop transparent and switches the root off, so nothing shows
    // before the first Show.
    overlay.Hide();
    return overlay;
}

} // namespace player
