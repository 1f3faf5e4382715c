/*
 * Opens the demo ad and runs it to its end. The layout is built first and handed to the component;
 * once started, it wires both buttons to the same closing step, announces the display and counts
 * down. Only a finished countdown enables the proceed button and, on a rewarded card, raises the
 * reward.
 */
#include "platform/ads/DemoAdCard.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace platform {

DemoAdCard& DemoAdCard::Open(bool rewarded)
{
    engine::Object& root = engine::Object::Create("DemoAd");
    root.KeepAcrossLoads();
    engine::ui::Pointer::SetModal(root);
    return root.Add<DemoAdCard>(BuildDemoAdCardLayout(root, rewarded), rewarded);
}

DemoAdCard::DemoAdCard(DemoAdCardLayout layout, bool rewarded) : _layout(layout), _rewarded(rewarded)
{
    _layout.proceed.SetInteractable(false);
}

void DemoAdCard::OnStart()
{
    _layout.close.OnClick.Subscribe(this, &DemoAdCard::close);
    _layout.proceed.OnClick.Subscribe(this, &DemoAdCard::close);
    OnDisplayed.Raise();
    StartRoutine(countDown());
}

engine::Task<> DemoAdCard::countDown()
{
    const float length = _rewarded ? RewardedSeconds : InterstitialSeconds;
    // With 1.2 of 5 seconds left the text says 2 and the bar stands at 0.76.
    for (float left = length; left > 0.0f; left -= engine::Time::RealDelta()) {
        _layout.status.SetText(fmt::format("{} in {}", _rewarded ? "Reward" : "Ends", std::ceil(left)));
        _layout.progress.SetValue(1.0f - left / length);
        co_await engine::NextFrame();
    }
    _layout.status.SetText(_rewarded ? "Reward earned!" : "Thanks for waiting!");
    _layout.progress.SetValue(1.0f);
    _layout.proceed.SetInteractable(true);
    if (_rewarded) {
        OnRewardEarned.Raise();
    }
}

void DemoAdCard::close()
{
    // Stopping the countdown first keeps a reward from following an early close.
    StopAllRoutines();
    GetObject().Destroy();
    OnClosed.Raise();
}

} // namespace platform
