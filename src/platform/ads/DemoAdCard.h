#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
} // namespace engine::ui

namespace platform {

struct DemoAdCardLayout {
    engine::ui::Text& status;
    engine::ui::Slider& progress;
    engine::ui::Button& close;
    engine::ui::Button& proceed;
};

DemoAdCardLayout BuildDemoAdCardLayout(engine::Object& root, bool rewarded);

/// The full-screen demo ad. It counts a few real seconds down and can be closed at any time, which before the end
/// forfeits the reward. While it shows, the game hears neither the finger nor the keys.
class DemoAdCard final : public engine::Component {
public:
    static constexpr float InterstitialSeconds = 3.0f;
    static constexpr float RewardedSeconds = 5.0f;

    /// The card's events begin in the next frame.
    static DemoAdCard& Open(bool rewarded);

    DemoAdCard(DemoAdCardLayout layout, bool rewarded);

    engine::Event<> OnDisplayed;
    engine::Event<> OnRewardEarned;
    engine::Event<> OnClosed;

private:
    void OnStart() override;

    engine::Task<> countDown();
    void close();

    DemoAdCardLayout _layout;
    bool _rewarded = false;
};

} // namespace platform
