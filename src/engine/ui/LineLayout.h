#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// A row, left to right, or a column, top to bottom. Children that hug their content give way when it is too narrow.
class LineLayout final : public LayoutGroup {
public:
    struct Options {
        Axis axis = Horizontal;
        float gap = 0.0f;
        Padding padding{};
        Vec2 align = RectTransform::Middle;
    };

    explicit LineLayout(Options options);

    Axis Direction() const { return _axis; }
    float PreferredLength(Axis axis) const override;

private:
    void apply(Axis axis) override;
    void arrangeAlong() const;
    void arrangeAcross(Axis axis) const;
    float gaps(std::size_t count) const { return count > 1 ? _gap * static_cast<float>(count - 1) : 0.0f; }

    Axis _axis = Horizontal;
    float _gap = 0.0f;
};

} // namespace engine::ui
