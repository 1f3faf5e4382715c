#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Rows of equal cells, filled from the top left. Every child gets the size of a cell.
class GridLayout final : public LayoutGroup {
public:
    struct Options {
        int columns = 1;
        Vec2 cell{100.0f, 100.0f};
        Vec2 gap{};
        Padding padding{};
        Vec2 align{0.5f, 1.0f};
    };

    explicit GridLayout(Options options);

    float PreferredLength(Axis axis) const override;

private:
    void apply(Axis axis) override;
    float contentLength(Axis axis, std::size_t count) const;

    std::size_t _columns = 1;
    Vec2 _cell{};
    Vec2 _gap{};
};

} // namespace engine::ui
