#pragma once

#include "chapter/skills/EnemyCc.h"
#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

class GumVisual;

/// Every few bounces the enemy that is hit is gummed to the spot. It walks on, harmless, until the gum yanks it back.
class GumEffect final : public SkillEffectBase {
public:
    static constexpr std::string_view Key = "gum_on_bounce";

    std::string_view EffectKey() const override { return Key; }
    void OnBallBounce(const battle::BallBounceInfo& info) override;
    engine::Task<> RunLoop() override;
    void Dispose() override;

private:
    struct Mark {
        engine::Ref<battle::Block> Target;
        engine::Vec2 SavedPos{};
        float MarkTime = 0.0f;
        float PullStart = 0.0f;
        /// The enemy is held only during the pull.
        int Token = EnemyCc::NoHold;
        engine::Ref<engine::Object> Vfx;
        engine::Ref<GumVisual> Visual;
        /// It is over, and waits for its visual.
        bool Popping = false;
    };

    void setUp(const SkillDef& def) override;
    void check();
    void advance(Mark& mark) const;
    static void pop(Mark& mark);
    void remove(std::size_t index);

    int _every = 5;
    float _delay = 3.0f;
    float _pullDuration = 0.4f;
    std::vector<Mark> _marks;
};

} // namespace chapter
