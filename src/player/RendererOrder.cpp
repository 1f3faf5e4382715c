/*
 * Remembers the renderer's layer and order at construction, changes them on request and puts both
 * back in `Init`.
 */
#include "player/RendererOrder.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace player {

using namespace engine;

namespace {

constexpr int ForwardStep = 10;

} // namespace

RendererOrder::RendererOrder(Renderer& renderer)
    : _renderer(renderer), _initLayer(renderer.SortingLayer()), _initOrder(renderer.SortingOrder())
{
}

void RendererOrder::Init()
{
    _renderer.SetSortingLayer(_initLayer);
    _renderer.SetSortingOrder(_initOrder);
}

void RendererOrder::Forward(const Object* object)
{
    if (object) {
        placeBeside(*object, 1);
    } else {
        // Steps without an object add up: two calls from order 0 give 20, while `Backward` takes
        // off only 1 at a time.
        _renderer.SetSortingOrder(_renderer.SortingOrder() + ForwardStep);
    }
}

void RendererOrder::Backward(const Object* object)
{
    if (object) {
        placeBeside(*object, -1);
    } else {
        _renderer.SetSortingOrder(_renderer.SortingOrder() - 1);
    }
}

// The layer is copied too, because orders compare only within one layer. Next to a renderer at
// order 5, forward gives 6 and backward 4, whatever the order was before.
void RendererOrder::placeBeside(const Object& object, int step)
{
    if (const Renderer* other = object.FindInChildren<Renderer>()) {
        _renderer.SetSortingLayer(other->SortingLayer());
        _renderer.SetSortingOrder(other->SortingOrder() + step);
    }
}

} // namespace player
