#include "engine/render/BuildDrawList.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Clipper.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

/// Gathers the renderers of the tree, sorts them and has them draw. It is kept for the sake of its buffers.
class SceneWalk {
public:
    void Build(DrawList& list, Vec2 shown)
    {
        const Camera& camera = Camera::Main();
        _view = Affine::From(camera.WorldToCanvas({}), 0.0f, Vec2{camera.PixelsPerUnit()});
        _items.clear();
        _order.clear();
        _canvasCount = 0;
        for (const Object* root : Scene::Roots()) {
            visit(*root, {.clip = Rect::Around({}, shown)});
        }
        std::sort(_order.begin(), _order.end());

        bool blurPending = camera.IsBlurred();
        for (const SortKey& key : _order) {
            if (blurPending && key.onCanvas && key.layer >= Camera::BlurredBelowOrder) {
                list.BlurBehind();
                blurPending = false;
            }
            draw(list, _items[key.item], key.onCanvas);
        }
        if (blurPending) {
            list.BlurBehind();
        }
    }

private:
    struct Inherited {
        float alpha = 1.0f;
        Rect clip = Rect::Around({}, CanvasSize);
        /// Counts from 1 in tree order; 0 on the field.
        int canvas = 0;
        int canvasOrder = 0;
    };

    struct Item {
        Renderer* renderer = nullptr;
        float alpha = 1.0f;
        Rect clip;
    };

    /// Below a canvas, `layer` is the canvas's sort order and `order` its number.
    struct SortKey {
        bool onCanvas = false;
        int layer = 0;
        int order = 0;
        int depth = 0;
        std::uint32_t item = 0;

        auto operator<=>(const SortKey&) const = default;
    };

    void visit(const Object& object, Inherited state)
    {
        if (!object.IsActiveSelf()) {
            return;
        }
        const Clipper* clipper = nullptr;
        const bool affectsBranch = object.HasDrawRole(DrawRole::Canvas) || object.HasDrawRole(DrawRole::Group) ||
                                   object.HasDrawRole(DrawRole::Clip);
        for (const auto& component : affectsBranch ? object.Components() : NoComponents) {
            const DrawRole role = component->RoleInDrawing();
            if (role == DrawRole::Canvas) {
                if (!component->IsActive()) {
                    return;
                }
                state = {.alpha = state.alpha,
                         .canvas = ++_canvasCount,
                         .canvasOrder = static_cast<const Canvas&>(*component).SortOrder()};
            } else if (role == DrawRole::Group && component->IsActive()) {
                state.alpha *= Clamp01(static_cast<const CanvasGroup&>(*component).Alpha());
            } else if (role == DrawRole::Clip && component->IsActive()) {
                clipper = static_cast<const Clipper*>(component.get());
            }
        }
        if (state.alpha <= 0.0f) {
            return;
        }
        for (const auto& component : object.HasDrawRole(DrawRole::Renderer) ? object.Components() : NoComponents) {
            if (component->RoleInDrawing() == DrawRole::Renderer && component->IsActive()) {
                gather(static_cast<Renderer&>(*component), state);
            }
        }
        if (clipper) {
            const Affine toCanvas = state.canvas ? object.DrawTransform() : _view * object.DrawTransform();
            state.clip = state.clip.Intersection(toCanvas.Bounds(clipper->ClipRect()));
        }
        for (const Object* child : object.Children()) {
            visit(*child, state);
        }
    }

    void gather(Renderer& renderer, const Inherited& state)
    {
        constexpr float DepthStepsPerUnit = 1000.0f;
        if (renderer.Alpha() <= 0.0f) {
            return;
        }
        const auto item = std::uint32_t(_items.size());
        _items.push_back({&renderer, state.alpha, state.clip});
        if (state.canvas) {
            _order.push_back({true, state.canvasOrder, state.canvas, 0, item});
            return;
        }
        const int depth =
            renderer.SortsByY() ? TruncateToInt(-renderer.GetObject().Position().y * DepthStepsPerUnit) : 0;
        _order.push_back({false, renderer.SortingLayer(), renderer.SortingOrder(), depth, item});
    }

    void draw(DrawList& list, const Item& item, bool onCanvas) const
    {
        const Affine toWorld = item.renderer->GetObject().DrawTransform();
        const DrawContext context = onCanvas
                                        ? DrawContext{toWorld, {}, 1.0f, item.alpha}
                                        : DrawContext{_view * toWorld, _view, 1.0f / ArtUnitsPerWorldUnit, item.alpha};
        list.SetClip(item.clip);
        Guarded([&] { item.renderer->Draw(list, context); });
    }

    static inline const std::vector<std::unique_ptr<Component>> NoComponents;

    Affine _view;
    std::vector<Item> _items;
    std::vector<SortKey> _order;
    int _canvasCount = 0;
};

} // namespace

void BuildDrawList(DrawList& list, float pixelSize, Vec2 shown)
{
    list.Clear(pixelSize);
    Shared<SceneWalk>().Build(list, shown);
}

} // namespace engine
