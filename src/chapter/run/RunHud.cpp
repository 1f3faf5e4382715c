/*
 * Writes the wave, level and experience into the widgets it was given and animates them. The
 * tweens run on real time, so they keep moving while the game is frozen for a draft.
 */
#include "chapter/run/RunHud.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace chapter {

namespace tween = engine::tween;

namespace {

constexpr float GlowSeconds = 0.45f;
constexpr engine::Vec2 WavePunch{0.2f, 0.2f};
constexpr float WavePunchSeconds = 0.35f;
constexpr int WavePunchVibrato = 6;

} // namespace

void RunHud::ShowWave(int current, int total)
{
    _layout.wave.SetText(fmt::format("<size=65>{:02}</size>/{:02}", current, total));
    engine::Object& counter = _layout.wave.GetObject();
    // Finishes a punch still running, so that two quick wave changes do not pile up their scaling.
    tween::Complete(counter);
    tween::PunchScale(counter, WavePunch, WavePunchSeconds, WavePunchVibrato).OnRealTime();
}

void RunHud::ShowXp(int level, float progress)
{
    _layout.level.SetText(std::to_string(level));
    _layout.xp.SetValue(progress);
}

void RunHud::StartXpGlow()
{
    // A second level-up before the draft must not lay another endless fade over the first.
    if (!_glow.IsActive()) {
        _glow = tween::Fade(_layout.xpGlow, 1.0f, GlowSeconds)
                    .SetLoops(engine::Tween::Endless, engine::LoopType::Yoyo)
                    .OnRealTime();
    }
}

void RunHud::StopXpGlow()
{
    _glow.Kill();
    // Killing the tween leaves the glow at whatever strength it had reached, so it is cleared by
    // hand.
    _layout.xpGlow.SetAlpha(0.0f);
}

} // namespace chapter
