#include "engine/render/BuildDrawList.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Clipper.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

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
        _fieldOrder.clear();
        _canvasOrder.clear();
        _canvasCount = 0;
        for (const Object* root : Scene::Roots()) {
            visit(*root, {.clip = Rect::Around({}, shown)});
        }
        sortKeys(_fieldOrder);
        sortKeys(_canvasOrder);

        for (std::size_t i = 0; i < _fieldOrder.size(); ++i) {
            if (i + DrawAhead < _fieldOrder.size()) {
                fetchRendererAhead(_items[_fieldOrder[i + DrawAhead].Item()].renderer);
            }
            // By now the renderer's first lines have come, and it can ask for what it draws from.
            if (i + DrawAhead / 2 < _fieldOrder.size()) {
                _items[_fieldOrder[i + DrawAhead / 2].Item()].renderer->FetchForDraw();
            }
            draw(list, _items[_fieldOrder[i].Item()], false);
        }
        bool blurPending = camera.IsBlurred();
        for (const SortKey& key : _canvasOrder) {
            if (blurPending && key.Layer() >= Camera::BlurredBelowOrder) {
                list.BlurBehind();
                blurPending = false;
            }
            draw(list, _items[key.Item()], true);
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

    /// The object's transform is taken while the walk has it at hand: drawing changes no transform.
    struct Item {
        Renderer* renderer = nullptr;
        Affine toWorld;
        float alpha = 1.0f;
        Rect clip;
    };

    /// Sorts by layer, then order, then depth, then tree order. Below a canvas, the layer is the canvas's sort order,
    /// the order its number and the depth 0. The signed numbers are biased so that they compare as unsigned ones.
    struct SortKey {
        std::uint64_t high = 0;
        std::uint64_t low = 0;

        SortKey() = default;
        SortKey(int layer, int order, int depth, std::uint32_t item)
            : high(std::uint64_t(biased(layer)) << 32 | biased(order)), low(std::uint64_t(biased(depth)) << 32 | item)
        {
        }

        int Layer() const { return int(std::uint32_t(high >> 32) ^ SignBit); }
        std::uint32_t Item() const { return std::uint32_t(low); }
        /// The depth, the order and the layer, from the least significant, as biased numbers: all but the item.
        std::uint32_t Field(int index) const
        {
            return std::uint32_t(index == 0 ? low >> 32 : index == 1 ? high : high >> 32);
        }

        static constexpr int Fields = 3;

    private:
        static constexpr std::uint32_t SignBit = 0x80000000u;
        static std::uint32_t biased(int value) { return std::uint32_t(value) ^ SignBit; }
    };

    /// Sorts keys made in the order of their items by all but the item: a stable sort keeps that order among equals.
    /// It is a radix sort, a byte a pass from the least significant, on each field's distance from its least value,
    /// so that it makes only the passes that the fields' spans need: a few for the layers and orders of a heavy field,
    /// none for the depth where nothing sorts by y. A comparison sort mispredicted most of its branches.
    void sortKeys(std::vector<SortKey>& keys)
    {
        _sorted.resize(keys.size());
        std::vector<SortKey>* from = &keys;
        std::vector<SortKey>* to = &_sorted;
        for (int field = 0; field < SortKey::Fields; ++field) {
            std::uint32_t least = std::numeric_limits<std::uint32_t>::max();
            std::uint32_t most = 0;
            for (const SortKey& key : *from) {
                least = std::min(least, key.Field(field));
                most = std::max(most, key.Field(field));
            }
            for (int shift = 0; shift < 32 && (most - least) >> shift != 0; shift += 8) {
                const auto digit = [&](const SortKey& key) { return ((key.Field(field) - least) >> shift) & 0xFFu; };
                std::array<std::uint32_t, 256> starts{};
                for (const SortKey& key : *from) {
                    ++starts[digit(key)];
                }
                std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
                for (const SortKey& key : *from) {
                    (*to)[starts[digit(key)]++] = key;
                }
                std::swap(from, to);
            }
        }
        if (from != &keys) {
            std::ranges::copy(*from, keys.begin());
        }
    }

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
        object.ForEachRenderer([&](Component& component) {
            if (component.IsActive()) {
                gather(object, static_cast<Renderer&>(component), state);
            }
        });
        if (clipper) {
            const Affine toCanvas = state.canvas ? object.DrawTransform() : _view * object.DrawTransform();
            state.clip = state.clip.Intersection(toCanvas.Bounds(clipper->ClipRect()));
        }
        if (!object.HasActiveChildren()) {
            return;
        }
        const std::vector<Object*>& children = object.Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + 1 < children.size()) {
                fetchAhead(children[i + 1]);
            }
            visit(*children[i], state);
        }
    }

    void gather(const Object& object, Renderer& renderer, const Inherited& state)
    {
        constexpr float DepthStepsPerUnit = 1000.0f;
        if (renderer.Alpha() <= 0.0f) {
            return;
        }
        const auto item = std::uint32_t(_items.size());
        _items.push_back({&renderer, object.DrawTransform(), state.alpha, state.clip});
        if (state.canvas) {
            _canvasOrder.emplace_back(state.canvasOrder, state.canvas, 0, item);
            return;
        }
        const int depth = renderer.SortsByY() ? TruncateToInt(-object.Position().y * DepthStepsPerUnit) : 0;
        _fieldOrder.emplace_back(renderer.SortingLayer(), renderer.SortingOrder(), depth, item);
    }

    void draw(DrawList& list, const Item& item, bool onCanvas) const
    {
        const DrawContext context =
            onCanvas ? DrawContext{item.toWorld, {}, 1.0f, item.alpha}
                     : DrawContext{_view * item.toWorld, _view, 1.0f / ArtUnitsPerWorldUnit, item.alpha};
        list.SetClip(item.clip);
        Guarded([&] { item.renderer->Draw(list, context); });
    }

    /// The walk waits on memory more than it computes: objects and renderers are fetched while the one before them is
    /// walked or drawn. Their first two lines hold what is read first.
    static void fetchAhead(const void* address)
    {
        __builtin_prefetch(address);
        __builtin_prefetch(static_cast<const char*>(address) + CacheLine);
    }

    /// What drawing reads of a sprite or a rig, its flips, fill and flash, lies on its third line.
    static void fetchRendererAhead(const Renderer* renderer)
    {
        fetchAhead(renderer);
        __builtin_prefetch(reinterpret_cast<const char*>(renderer) + 2 * CacheLine);
    }

    static constexpr std::size_t CacheLine = 64;
    /// How many renderers ahead of the one drawn are fetched.
    static constexpr std::size_t DrawAhead = 4;
    static inline const std::vector<std::unique_ptr<Component>> NoComponents;

    Affine _view;
    std::vector<Item> _items;
    std::vector<SortKey> _fieldOrder;
    std::vector<SortKey> _canvasOrder;
    /// Where the sort puts every other pass.
    std::vector<SortKey> _sorted;
    int _canvasCount = 0;
};

} // namespace

void BuildDrawList(DrawList& list, float pixelSize, Vec2 shown)
{
    list.Clear(pixelSize);
    Shared<SceneWalk>().Build(list, shown);
}

} // namespace engine
