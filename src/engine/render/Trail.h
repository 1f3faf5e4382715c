#pragma once

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <span>

namespace engine {

/// A streak that its object leaves behind as it moves. It starts afresh when the object is activated; after a jump,
/// call `Clear`. Widths are in the units of `Object::Position`, whatever the object's scale.
class Trail final : public Renderer {
public:
    struct Options {
        float seconds = 0.2f;
        /// Beside the length, for the late update reads only these two of the options.
        Clock clock = Clock::Game;
        /// The start is at the object.
        float startWidth = 0.3f;
        float endWidth = 0.0f;
        Color startColor;
        /// The start's colour faded out, when left out.
        std::optional<Color> endColor;
        Blend blend = Blend::Normal;
        int layer = 0;
        int order = 0;
    };

    explicit Trail(const Options& options) : Renderer(White, options.layer, options.order), _options(options) {}
    Trail() : Trail(Options{}) {}

    /// May be changed at any time.
    Options& Settings() { return _options; }
    void Clear()
    {
        _marks.clear();
        _first = 0;
    }

    void Draw(DrawList& list, const DrawContext& context) override;
    void FetchForDraw() const override;

private:
    struct Mark {
        Vec2 position{};
        double time = 0.0;
    };

    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    std::span<const Mark> living() const { return std::span(_marks).subspan(_first); }
    /// `end` is the colour at the tail.
    StrokePoint pointAt(Vec2 position, float age, Color end) const;
    void drawPiece(DrawList& list, const DrawContext& context, std::vector<StrokePoint>& stroke) const;

    // What the late update reads comes first, on the line after the renderer's own fields: the phase has asked only
    // for the component's first line, and a fight has a trail behind every shuriken and every coin.
    /// Oldest first, from `_first` on: the marks before it have expired and wait to be let go of. The first from there
    /// may have expired too: the tail then ends between it and the second.
    std::vector<Mark> _marks;
    std::size_t _first = 0;
    Options _options;
};

} // namespace engine
