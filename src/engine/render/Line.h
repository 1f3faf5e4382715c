#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A line through points, whose width and colour change evenly from start to end. With a picture it is a row of that
/// picture instead: a dotted line. Lengths are in the units of the points.
class Line final : public Renderer {
public:
    struct Options {
        float startWidth = 0.1f;
        /// The same as at the start when left out, as is the colour.
        std::optional<float> endWidth;
        Color startColor;
        std::optional<Color> endColor;
        Space space = Space::World;
        StrokeEnds ends = StrokeEnds::Round;
        /// Drawn as high as the line is wide, with its x along the line, one every `spacing`.
        std::string_view picture;
        float spacing = 0.4f;
        Blend blend = Blend::Normal;
        int layer = 0;
        int order = 0;
    };

    explicit Line(const Options& options);
    Line() : Line(Options{}) {}

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::span<const Vec2> points) { _points.assign(points.begin(), points.end()); }
    void SetEnds(Vec2 start, Vec2 end) { _points = {start, end}; }
    void Clear() { _points.clear(); }

    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidths(float start, float end);
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(Color start, Color end);
    /// Shifts the pictures along the line; let it grow to make them march.
    void SetOffset(float offset) { _offset = offset; }

    void Draw(DrawList& list, const DrawContext& context) override;

private:
    void drawPictures(DrawList& list, const Affine& toCanvas, const Paint& paint) const;

    std::vector<Vec2> _points;
    std::vector<StrokePoint> _stroke;
    float _startWidth = 0.0f;
    float _endWidth = 0.0f;
    Color _startColor;
    Color _endColor;
    Space _space = Space::World;
    StrokeEnds _ends = StrokeEnds::Round;
    Picture _picture;
    float _spacing = 0.0f;
    float _offset = 0.0f;
    Blend _blend = Blend::Normal;
};

} // namespace engine
