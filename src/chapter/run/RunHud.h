#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
} // namespace engine::ui

namespace foundation {
class XButton;
}

namespace chapter {

/// The top of a chapter run's screen: the pause button, the wave, the coins and the experience bar.
class RunHud final : public engine::Component {
public:
    struct Layout {
        foundation::XButton& pause;
        engine::ui::Text& wave;
        engine::ui::Text& level;
        engine::ui::Slider& xp;
        /// Lies over the bar's fill, and is clear at rest.
        engine::ui::Image& xpGlow;
    };

    explicit RunHud(const Layout& layout) : _layout(layout) {}

    foundation::XButton& PauseButton() const { return _layout.pause; }
    void ShowWave(int current, int total);
    /// `progress` is the way to the next level, from 0 to 1.
    void ShowXp(int level, float progress);
    /// The bar pulses while a draft is owed.
    void StartXpGlow();
    void StopXpGlow();

private:
    Layout _layout;
    engine::Tween _glow;
};

RunHud& BuildRunHud(engine::Object& root);

} // namespace chapter
