#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cstddef>

namespace engine {

class DrawList;

/// Whether points move along with a renderer's object, or are given like `Object::Position`.
enum class Space : std::uint8_t { Local, World };

/// Where a renderer is being drawn. With it the same renderer serves on the field and below a canvas.
struct DrawContext {
    /// From the object's local space.
    Affine toCanvas;
    /// From the space of `Object::Position`: the camera's view on the field, no change below a canvas.
    Affine worldToCanvas;
    /// Local units to an art unit: 1/80 on the field, 1 below a canvas.
    float artScale = 1.0f;
    /// Of the groups on and above the object.
    float alpha = 1.0f;

    /// From art units around the object, y up.
    Affine ArtToCanvas() const { return {toCanvas.x * artScale, toCanvas.y * artScale, toCanvas.origin}; }
    const Affine& From(Space space) const { return space == Space::Local ? toCanvas : worldToCanvas; }
    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

/// A component that shows something. Below a canvas, renderers are drawn in the order of the tree. On the field they
/// are drawn by sorting layer, then by sorting order, then by height where they ask for it, then in tree order.
class Renderer : public Component {
public:
    /// Called for an active renderer that is not transparent. It must not change the tree.
    virtual void Draw(DrawList& list, const DrawContext& context) = 0;
    /// On the field, called a few renderers before `Draw`, once the renderer's first three cache lines have been asked
    /// for: it asks for what drawing will read beyond them, so that the waits of several renderers overlap. It only
    /// hints.
    virtual void FetchForDraw() const {}

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Higher is in front, for both.
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Among those of one layer and order, the lower on the field is in front. The others count as being at y = 0.
    bool SortsByY() const { return _sortsByY; }
    void SetSortsByY(bool sortsByY) { _sortsByY = sortsByY; }

    /// About what drawing it costs, in sprites, as last drawn. The field is shared out among threads by it.
    int DrawCost() const { return _drawCost; }

protected:
    /// Asks for the cache lines of `bytes` from `start`, at most `MostLines` of them.
    static void FetchLines(const void* start, std::size_t bytes)
    {
        PrefetchBytes(start, std::min(bytes, MostLines * CacheLine));
    }

    /// For a renderer whose cost changes with what it shows; drawing may set it.
    void SetDrawCost(std::size_t cost) { _drawCost = std::uint16_t(std::min<std::size_t>(cost, MostCost)); }

    explicit Renderer(Color color = White, int sortingLayer = 0, int sortingOrder = 0)
        : Component(DrawRole::Renderer), _color(color), _sortingLayer(sortingLayer), _sortingOrder(sortingOrder)
    {
    }

private:
    /// Beyond a few lines the processor's own prefetching follows a stream.
    static constexpr std::size_t MostLines = 4;
    static constexpr std::size_t MostCost = 0xFFFF;

    Color _color;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    bool _sortsByY = false;
    std::uint16_t _drawCost = 1;
};

} // namespace engine
