/*
 * Builds the energy bar out of stacked arcs, two markers and an animator, then hands references to
 * them to `EnergyBar`. The arcs share one radius, start and sweep, so they lie over each other and
 * differ only in width and colour. `EnergyBar` drives the animator through its parameters; each
 * state is a pulse over the same halo, fill and katana, so entering one replaces the look of the
 * last.
 */
#include "battle/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/render/Arc.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "foundation/widgets/XCurveSlider.h"
#include "kit/Theme.h"
#include "player/EnergyBar.h"

namespace player {

using namespace engine;

namespace {

/// Over the enemies that walk under it.
constexpr int Layer = battle::SortingLayer::ItemText;
constexpr float StartDegrees = 128.0f;
// Negative is clockwise: the arc runs from 128 to 52 degrees, evenly about 90, which is why
// `Inlet` can take the point straight above the origin as its middle.
constexpr float SweepDegrees = -76.0f;
constexpr float FillWidth = 0.22f;
constexpr float OutlineWidth = 0.38f;
constexpr float HaloWidth = 0.7f;
constexpr float KatanaScale = 1.15f;

using kit::color::Gold;
using kit::color::Plum;
using kit::color::Sky;
using kit::color::Vermilion;
constexpr Color Groove = Color::Hex(0x54465c);

Arc& addArc(Object& bar, const char* name, float radius, float width, Color color)
{
    return bar.AddChild(name).Add<Arc>({.radius = radius,
                                        .width = width,
                                        .color = color,
                                        .startDegrees = StartDegrees,
                                        .sweepDegrees = SweepDegrees,
                                        .layer = Layer});
}

EnergyBar::Marker addMarker(Object& bar, const char* name, Vec2 position, const char* normal, const char* active)
{
    return {bar.AddChild(name, position).Add<Sprite>({.picture = normal, .layer = Layer}), normal, active};
}

/// A pulse from the resting look to a bright one and back.
Clip pulse(const char* name, float seconds, Color color, float strength, Arc& halo, Arc& fill, Object& katana)
{
    // The peak comes at 30 percent of the time, so the rise is quicker than the fall: 0.18 of 0.6
    // seconds for "Ready". At strength 1 the katana grows there from 1.15 to 1.495.
    const float peak = seconds * 0.3f;
    const Vec2 rest(KatanaScale);
    // The pulse's own colour at no opacity, so that the halo fades without a change of hue.
    const Color glow = color.WithAlpha(0.0f);
    Clip clip(name, seconds);
    clip.Tint(fill, {{0.0f, color}, {peak, Lerp(color, White, strength * 0.7f)}, {seconds, color}})
        .Tint(halo, {{0.0f, glow}, {peak, color.WithAlpha(strength * 0.6f)}, {seconds, glow}})
        .Scale(katana, {{0.0f, rest}, {peak, rest * (1.0f + strength * 0.3f)}, {seconds, rest}});
    return clip;
}

Animator& addAnimator(Object& bar, Arc& halo, Arc& fill, Object& katana)
{
    using Param = EnergyBar::AnimatorParam;
    auto& animator = bar.Add<Animator>();
    // Strength 0 makes all keys equal, so this state holds the resting colour and scale and clears
    // what a pulse has left.
    animator.AddState(pulse("Filling", 1.0f, Sky, 0.0f, halo, fill, katana));
    animator.AddState(pulse("Add", 0.25f, Sky, 0.8f, halo, fill, katana));
    animator.AddState(pulse("Ready", 0.6f, Gold, 1.0f, halo, fill, katana)).Looping();
    animator.AddState(pulse("Ready2", 0.45f, Vermilion, 1.0f, halo, fill, katana)).Looping();
    animator.AddTransition({.to = "Ready", .when = {{Param::Ready}}});
    animator.AddTransition({.to = "Ready2", .when = {{Param::Ready2}}});
    animator.AddTransition({.from = "Ready", .to = "Filling", .when = {{Param::Ready, false}}});
    animator.AddTransition({.from = "Ready2", .to = "Filling", .when = {{Param::Ready2, false}}});
    // Only from "Filling", so an orb that arrives at a full bar does not break into the ready
    // pulse.
    animator.AddTransition({.from = "Filling", .to = "Add", .when = {{Param::OnAdd}}});
    animator.AddTransition({.from = "Add", .to = "Filling", .atEnd = true});
    return animator;
}

} // namespace

EnergyBar& BuildEnergyBar(Object& parent, battle::BattleField& battleField, float radius)
{
    Picture::Preload("field/energy_markers");
    Object& bar = parent.AddChild("EnergyBar");
    Arc& halo = addArc(bar, "Halo", radius, HaloWidth, Transparent);
    addArc(bar, "Outline", radius, OutlineWidth, Plum);
    addArc(bar, "Groove", radius, FillWidth, Groove);
    Arc& fill = addArc(bar, "Fill", radius, FillWidth, Sky);

    // For a radius of 5 the start is about (-3.08, 3.94), and the katana, 76 degrees further
    // clockwise, is at about (3.08, 3.94).
    const Vec2 start = Direction(StartDegrees) * radius;
    const auto katana = addMarker(bar, "KatanaPoint", Rotated(start, SweepDegrees), "field/energy_markers#katana",
                                  "field/energy_markers#katana_lit");
    const auto mask = addMarker(bar, "MaskPoint", start, "field/energy_markers#mask", "field/energy_markers#mask_lit");
    // Waits hidden at the empty end until `InitPointOfMaskInBar` shows it and moves it to its
    // place.
    mask.icon.GetObject().SetActive(false);

    // Arcs, markers and animator are held by reference, so the copy that `EnergyBar` keeps works
    // on these same objects under `bar`.
    const EnergyBar::Layout layout{.progressBar = bar.Add<foundation::XCurveSlider>(fill),
                                   .animator = addAnimator(bar, halo, fill, katana.icon.GetObject()),
                                   .startPoint = bar.AddChild("StartPoint", start),
                                   .katana = katana,
                                   .mask = mask};
    return bar.Add<EnergyBar>(battleField, layout);
}

} // namespace player
