/*
 * Shows a screen as a narrow scroll that spins in and then widens, and hides it in the reverse
 * order. The end of one tween starts the next step: Show leads to unroll, and Hide to spinAway.
 * The tweens act on the panel, its background and the canvas group, so each carries this component
 * as its id for Stop to find it.
 */
#include "foundation/screens/animations/PirroSceneAnimationUnlockEnemies.h"

#include "engine/animation/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

using engine::Object;
using engine::Vec2;
namespace tween = engine::tween;

namespace {
constexpr float SpinSeconds = 0.5f;
constexpr float RollUpSeconds = 0.2f;
constexpr float FlashSeconds = 0.2f;
constexpr float FullTurn = 360.0f;
constexpr float SmallScale = 0.5f;
constexpr float FlashScale = 0.8f;
// A scroll 900 wide rolls up to 60 and keeps its height.
constexpr float RolledWidthFraction = 1.0f / 15.0f;
constexpr Vec2 NarrowGlow{0.5f, 1.0f};
} // namespace

PirroSceneAnimationUnlockEnemies::PirroSceneAnimationUnlockEnemies(Controller& target, Object& background, Object& glow,
                                                                   Object& particleLight)
    : SceneAnimation(target),
      _bg(engine::ui::RectTransform::Of(background)),
      _glow(glow),
      _particleLight(particleLight),
      _canvasGroup(groupAround(background)),
      _size(_bg.SizeDelta()),
      _animationTime(animationTimeOr(TweenFallbackSeconds))
{
    _bg.SetSizeDelta({0.0f, _size.y});
    _canvasGroup.SetAlpha(0.0f);
    resetAnim();
}

void PirroSceneAnimationUnlockEnemies::Show(bool hasAnimation)
{
    // A hide that was stopped midway may have left the panel turned or the light on. The spin is
    // relative, so it ends upright only if it starts from a rotation of 0.
    resetAnim();
    Object& panel = _bg.GetObject();
    if (!hasAnimation) {
        panel.SetLocalScale(1.0f);
        _glow.SetLocalScale(1.0f);
        _bg.SetSizeDelta(_size);
        _canvasGroup.SetAlpha(1.0f);
        reportShown();
        return;
    }
    _glow.SetLocalScale(NarrowGlow);
    tween::Scale(panel, 1.0f, SpinSeconds).SetId(*this);
    tween::RotateBy(panel, FullTurn, SpinSeconds).SetId(*this);
    tween::Resize(_bg, rolledSize(), SpinSeconds).SetId(*this).OnComplete([this] { unroll(); });
    tween::Fade(_canvasGroup, 1.0f, _animationTime).SetId(*this).OnRealTime();
}

void PirroSceneAnimationUnlockEnemies::Hide(bool hasAnimation)
{
    // The tweens below run on game time. At a time scale of 0 they would never end, and the hide
    // would never be reported.
    if (!hasAnimation || engine::Time::Scale() <= 0.0f) {
        _canvasGroup.SetAlpha(0.0f);
        _bg.SetSizeDelta({_size.x, 0.0f});
        reportHidden();
        return;
    }
    tween::Resize(_bg, rolledSize(), RollUpSeconds).SetId(*this).OnComplete([this] { spinAway(); });
    activeTopScene();
}

void PirroSceneAnimationUnlockEnemies::resetAnim()
{
    _bg.GetObject().SetLocalRotation(0.0f);
    _bg.GetObject().SetLocalScale(SmallScale);
    _particleLight.SetActive(false);
}

// Reports the screen as shown when the widening starts, not when it ends. The widening runs on
// real time, so it still finishes if the game is paused from then on.
void PirroSceneAnimationUnlockEnemies::unroll()
{
    _glow.SetLocalScale(1.0f);
    tween::Resize(_bg, _size, _animationTime).SetId(*this).OnRealTime();
    reportShown();
}

void PirroSceneAnimationUnlockEnemies::spinAway()
{
    Object& panel = _bg.GetObject();
    _glow.SetLocalScale(NarrowGlow);
    _particleLight.SetActive(true);
    // The scale reaches 0.8 after 0.2 seconds and 0.5 after another 0.3, so that both legs
    // together last as long as the turn.
    tween::Scale(panel, FlashScale, FlashSeconds).SetId(*this).OnComplete([this, &panel] {
        _particleLight.SetActive(false);
        tween::Scale(panel, SmallScale, SpinSeconds - FlashSeconds).SetId(*this);
    });
    tween::RotateBy(panel, -FullTurn, SpinSeconds).SetId(*this).OnComplete([this] {
        // The shrinking ends at about the same moment as the turn. Stopping it first keeps it from
        // changing the scale after the reset.
        Stop();
        resetAnim();
        reportHidden();
    });
}

Vec2 PirroSceneAnimationUnlockEnemies::rolledSize() const
{
    return {_size.x * RolledWidthFraction, _size.y};
}

} // namespace foundation
