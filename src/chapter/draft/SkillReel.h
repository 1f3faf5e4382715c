#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "kit/Place.h"

#include <vector>

namespace engine::ui {
class Image;
}

namespace chapter {

struct SkillDef;

/// A slot-machine reel of skill icons behind a window.
class SkillReel final : public engine::Component {
public:
    static constexpr engine::Vec2 Window{310.0f, 330.0f};
    /// Above the middle of the card.
    static constexpr float WindowY = 70.0f;
    static constexpr float IconSize = 255.0f;

    static SkillReel& Build(kit::Parent card);

    SkillReel(engine::ui::RectTransform& strip, std::vector<engine::ui::Image*> icons);

    /// Fills the strip at random from the catalogue and winds it up, so that a spin ends on `result`.
    void Load(const SkillDef& result);
    /// On real time.
    engine::Tween Spin(float seconds);

private:
    engine::ui::RectTransform& _strip;
    std::vector<engine::ui::Image*> _icons;
};

} // namespace chapter
