/*
 * Draws a row of points either as one stroke or as a run of pictures. Draw rebuilds _stroke on
 * each call, giving each point a width and colour by its share of the whole length. Both ways of
 * drawing read from it, so drawPictures relies on Draw having filled it first.
 */
#include "engine/render/Line.h"

namespace engine {

namespace {
// Counted over the whole line, not for each segment, so that a tiny spacing cannot flood the draw
// list.
constexpr int MostPictures = 1000;
}

Line::Line(const Options& options)
    : Renderer(White, options.layer, options.order),
      _startWidth(options.startWidth),
      _endWidth(options.endWidth.value_or(options.startWidth)),
      _startColor(options.startColor),
      _endColor(options.endColor.value_or(options.startColor)),
      _space(options.space),
      _ends(options.ends),
      _picture(options.picture.empty() ? Picture{} : Picture::Load(options.picture)),
      _spacing(options.spacing),
      _blend(options.blend)
{
}

void Line::SetWidths(float start, float end)
{
    _startWidth = start;
    _endWidth = end;
}

void Line::SetColors(Color start, Color end)
{
    _startColor = start;
    _endColor = end;
}

void Line::Draw(DrawList& list, const DrawContext& context)
{
    // The whole length is needed before any point can be placed on it: with points at x = 0, 1 and
    // 4 and widths from 0.1 to 0.5, the middle one has t = 0.25 and a width of 0.2.
    float length = 0.0f;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        length += Distance(_points[i - 1], _points[i]);
    }
    _stroke.clear();
    float travelled = 0.0f;
    for (const Vec2& point : _points) {
        travelled += _stroke.empty() ? 0.0f : Distance(_stroke.back().position, point);
        const float t = InverseLerp(0.0f, length, travelled);
        _stroke.push_back({point, Lerp(_startWidth, _endWidth, t), Lerp(_startColor, _endColor, t)});
    }
    const Paint paint{context.Faded(GetColor()), _blend};
    if (_picture) {
        drawPictures(list, context.From(_space), paint);
    } else {
        list.AddStroke(_stroke, _ends, context.From(_space), paint);
    }
}

void Line::drawPictures(DrawList& list, const Affine& toCanvas, const Paint& paint) const
{
    // Measured from the start of the current segment to the next picture.
    float next = Repeat(_offset, _spacing);
    int drawn = 0;
    for (std::size_t i = 1; i < _stroke.size(); ++i) {
        const StrokePoint& from = _stroke[i - 1];
        const StrokePoint& to = _stroke[i];
        const float length = Distance(from.position, to.position);
        const Vec2 along = Normalized(to.position - from.position);
        // A segment of no length ends the loop at once, before the division by it.
        for (; next < length && drawn < MostPictures; next += _spacing, ++drawn) {
            const float t = next / length;
            // One factor scales both axes, so the picture becomes as high as the line is wide
            // there and keeps its proportions.
            const Vec2 axis = along * (Lerp(from.width, to.width, t) / _picture.Size().y);
            list.AddSprite(_picture, toCanvas * Affine{axis, Perpendicular(axis), from.position + along * next},
                           {paint.color * Lerp(from.color, to.color, t), paint.blend});
        }
        // Carries the spacing round the corner: at 0.4 apart, a segment of length 1 gets pictures
        // at 0, 0.4 and 0.8, and the next segment starts at 1.2 - 1 = 0.2.
        next -= length;
    }
}

} // namespace engine
