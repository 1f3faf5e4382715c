#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "kit/Place.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace foundation {
class XButton;
}

namespace chapter {

class SkillReel;
struct SkillDef;

/// One card of the draft. It is dealt face down with a reel on its back, and turns up behind a flash.
class SkillCard final : public engine::Component {
public:
    static constexpr engine::Vec2 Size{336.0f, 740.0f};

    struct Options {
        foundation::XButton& button;
        engine::Object& back;
        SkillReel& reel;
        /// Holds the rest of the face.
        engine::ui::Image& frame;
        engine::ui::Text& rarity;
        engine::ui::Text& name;
        engine::Object& rays;
        engine::ui::Image& icon;
        engine::ui::Text& description;
        engine::ui::Image& glow;
        engine::ui::Image& flash;
    };

    /// The glow is built in `glows`, which should lie behind all cards.
    static SkillCard& Build(kit::Parent table, kit::Parent glows, std::string_view name, engine::Vec2 at);
    /// What a card shows larger than its art, at that size.
    static void Preload();

    explicit SkillCard(const Options& parts) : _parts(parts) {}

    foundation::XButton& Button() const { return _parts.button; }

    /// Lays the skill face down, and ends whatever the card was doing. Null takes the card away.
    void Deal(const SkillDef* skill);
    engine::Tween Spin(float seconds);
    void Reveal();

private:
    void populate(const SkillDef& skill);
    void setFaceUp(bool up);

    Options _parts;
};

} // namespace chapter
