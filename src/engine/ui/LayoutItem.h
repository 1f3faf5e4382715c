#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui {

enum class Sizing {
    /// The rectangle keeps the length it was given.
    Fixed,
    /// As long as the text, row, column or grid on the same object wants.
    Hug,
    /// In a row or column: an equal share of the spare length, or the whole breadth.
    Fill,
};

/// Says how an object's rectangle is sized, and whether its parent's layout group places it.
class LayoutItem final : public Layout {
public:
    struct Options {
        Sizing width = Sizing::Fixed;
        Sizing height = Sizing::Fixed;
        /// The parent's layout group leaves the object to its anchors.
        bool floating = false;
        /// The least that it hugs to.
        Vec2 minSize{};
    };

    explicit LayoutItem(Options options);

    Sizing SizingOf(Axis axis) const { return axis == Horizontal ? _options.width : _options.height; }
    bool IsFloating() const { return _options.floating; }
    void SetOptions(Options options) { _options = options; }
    float WantedLength(Axis axis) const;

private:
    void apply(Axis axis) override;

    Options _options;
};

} // namespace engine::ui
