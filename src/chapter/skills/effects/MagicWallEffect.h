#pragma once

#include "chapter/skills/SkillEffectBase.h"

namespace chapter {

/// Every pick raises a wall near an edge of the screen, from which shurikens rebound for the rest of the run.
class MagicWallEffect final : public SkillEffectBase {
public:
    enum class Edge { Top, Bottom, Left, Right };
    static constexpr std::string_view Key = "object_wall";
    /// The looks of a wall across the top or the bottom; one at a side looks as `Key`.
    static constexpr std::string_view LevelKey = "object_wall_h";

    std::string_view EffectKey() const override { return Key; }
    void OnStacked(const SkillDef& def, int rank) override;
    void Dispose() override;

private:
    struct Wall {
        engine::Ref<engine::Object> Go;
        engine::Ref<engine::Object> Visual;
        Edge Side = Edge::Top;
        engine::Rect Bounds;
    };

    void setUp(const SkillDef& def) override;
    void addWall();
    Edge chooseEdge() const;
    int countOn(Edge edge) const;
    int capacityOf(Edge edge) const;
    engine::Vec2 fit(engine::Object* visual, bool horizontal) const;
    engine::Rect place(Edge edge, engine::Vec2 size) const;
    float clearanceOf(const engine::Rect& box) const;

    float _thin = 0.0f;
    float _long = 0.0f;
    std::vector<Wall> _walls;
};

} // namespace chapter
