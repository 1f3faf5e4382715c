#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ring around its object, or a piece of one, whole or in dashes. Lengths
/// are in the object's units.
class Arc final : public Renderer {
public:
    struct Options {
        /// To the middle of the line.
        float radius = 1.0f;
        float width = 0.1f;
        Color color;
        float startDegrees = 90.0f;
        /// Anticlockwise; negative for clockwise.
        float sweepDegrees = 360.0f;
        /// How many dashes the sweep is cut into, and how much of its stretch each one covers.
        int dashes = 0;
        float dashShare = 0.6f;
        bool roundEnds = true;
        Blend blend = Blend::Normal;
        int layer = 0;
        int order = 0;
    };

    explicit Arc(const Options& options) : Renderer(options.color, options.layer, options.order), _options(options) {}
    Arc() : Arc(Options{}) {}

    float Radius() const { return _options.radius; }
    void SetRadius(float radius) { _options.radius = radius; }
    float Width() const { return _options.width; }
    void SetWidth(float width) { _options.width = width; }
    float StartDegrees() const { return _options.startDegrees; }
    void SetStartDegrees(float degrees) { _options.startDegrees = degrees; }
    float SweepDegrees() const { return _options.sweepDegrees; }
    void SetSweepDegrees(float degrees) { _options.sweepDegrees = degrees; }

    void Draw(DrawList& list, const DrawContext& context) override;

private:
    void drawPiece(DrawList& list, const DrawContext& context, float start, float sweep);

    Options _options;
    std::vector<StrokePoint> _stroke;
};

} // namespace engine
