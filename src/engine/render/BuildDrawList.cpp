#include "engine/render/BuildDrawList.h"

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Shared.h"
#include "engine/core/WorkerPool.h"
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
///
/// A busy field is walked on the worker pool's threads: the calling thread walks the top of the tree, and where an
/// object on the field has many children it hands runs of them out as branches, each walked into items and keys of
/// its own. Their keys are then laid end to end in tree order, as the walk on one thread would have made them, so the
/// stable sort gives the same order. An item's number says whose items it is among.
///
/// A busy field is drawn on the worker pool's threads too: its sorted renderers are cut into runs of about equal cost,
/// the first drawn into the frame's list and each of the others into one of the list's followers. A renderer's drawing
/// reads its own state and writes only the list that it is given, so the list and its followers in order are the list
/// that drawing them one after the other gives. The canvases follow on the calling thread.
class SceneWalk {
public:
    void Build(DrawList& list, float pixelSize, Vec2 shown)
    {
        const Camera& camera = Camera::Main();
        _view = Affine::From(camera.WorldToCanvas({}), 0.0f, Vec2{camera.PixelsPerUnit()});
        walk(shown);
        sortKeys(_fieldOrder);
        sortKeys(_canvasOrder);

        drawField(list, pixelSize);
        bool blurPending = camera.IsBlurred();
        const std::optional<int> stillBelow = camera.StillBelowOrder();
        bool stillPending = stillBelow.has_value();
        for (const SortKey& key : _canvasOrder) {
            if (blurPending && key.Layer() >= Camera::BlurredBelowOrder) {
                list.BlurBehind();
                blurPending = false;
            }
            if (stillPending && key.Layer() >= *stillBelow) {
                list.StillBehind();
                stillPending = false;
            }
            Guarded([&] { draw(list, item(key), true); });
        }
        if (blurPending) {
            list.BlurBehind();
        }
        if (stillPending) {
            list.StillBehind();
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
        int cost = 1;
    };

    /// A run of the sorted field and what went wrong in it, which is logged once the field is drawn. On lines of its
    /// own, as each is written by the thread that draws it.
    struct alignas(CacheLine) Share {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::vector<std::exception_ptr> failures;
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

    /// Which items an item's number is among, and its place there.
    static constexpr int PlaceBits = 24;
    static constexpr std::uint32_t PlaceMask = (1u << PlaceBits) - 1;
    /// The calling thread's, then one for each branch.
    static constexpr std::size_t MostParts = std::size_t(1) << (32 - PlaceBits);

    /// What one thread's walk of its part of the tree gathers. The field's keys are made in tree order. On lines of
    /// its own, as its lists' ends move with each renderer gathered.
    struct alignas(CacheLine) Part {
        std::vector<Item> items;
        std::vector<SortKey> fieldKeys;
        std::uint32_t number = 0;
    };

    /// Children `first` to `end` of an object on the field, walked on whichever thread takes them. The calling
    /// thread's field keys up to `keysBefore` come before theirs.
    struct Branch {
        const Object* parent = nullptr;
        std::size_t first = 0;
        std::size_t end = 0;
        Inherited state;
        std::size_t keysBefore = 0;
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

    void walk(Vec2 shown)
    {
        _canvasOrder.clear();
        _canvasCount = 0;
        _branches.clear();
        startPart(0);
        const bool mayShare = Shared<WorkerPool>().Helpers() > 0;
        for (const Object* root : Scene::Roots()) {
            visit(_parts[0], *root, {.clip = Rect::Around({}, shown)}, mayShare);
        }
        for (std::size_t branch = 0; branch < _branches.size(); ++branch) {
            startPart(branch + 1);
        }
        Shared<WorkerPool>().Run(int(_branches.size()), [&](int branch) { walkBranch(std::size_t(branch)); });
        const Part& own = _parts[0];

        // The keys in tree order: the calling thread's up to each branch, then the branch's.
        _fieldOrder.clear();
        std::size_t taken = 0;
        for (std::size_t branch = 0; branch < _branches.size(); ++branch) {
            const std::size_t before = _branches[branch].keysBefore;
            _fieldOrder.insert(_fieldOrder.end(), own.fieldKeys.begin() + std::ptrdiff_t(taken),
                               own.fieldKeys.begin() + std::ptrdiff_t(before));
            taken = before;
            const std::vector<SortKey>& keys = _parts[branch + 1].fieldKeys;
            _fieldOrder.insert(_fieldOrder.end(), keys.begin(), keys.end());
        }
        _fieldOrder.insert(_fieldOrder.end(), own.fieldKeys.begin() + std::ptrdiff_t(taken), own.fieldKeys.end());
    }

    /// Only between the walks of the branches: it may move the parts.
    void startPart(std::size_t number)
    {
        if (_parts.size() <= number) {
            _parts.resize(number + 1);
        }
        Part& part = _parts[number];
        part.items.clear();
        part.fieldKeys.clear();
        part.number = std::uint32_t(number);
    }

    void walkBranch(std::size_t number)
    {
        const Branch& branch = _branches[number];
        Part& part = _parts[number + 1];
        const std::vector<Object*>& children = branch.parent->Children();
        for (std::size_t i = branch.first; i < branch.end; ++i) {
            if (i + 1 < branch.end) {
                fetchAhead(children[i + 1]);
            }
            visit(part, *children[i], branch.state, false);
        }
    }

    /// Hands the object's children out in branches of about `BranchWeight` objects, counting each child with its own
    /// children; a child with many children is walked here, so that its children are handed out in turn. Only the
    /// children's first lines are read, many at once.
    void shareChildren(Part& own, const Object& object, const Inherited& state)
    {
        // Fresh from here up, so that a branch brings only its own objects up to date.
        static_cast<void>(object.Transform());
        const std::vector<Object*>& children = object.Children();
        std::size_t first = 0;
        std::size_t weight = 0;
        // When the items' numbers have no room for another branch, the rest is walked here.
        const auto branchOff = [&](std::size_t end) {
            if (end > first && _branches.size() + 1 < MostParts) {
                _branches.push_back({&object, first, end, state, own.fieldKeys.size()});
            } else {
                for (std::size_t i = first; i < end; ++i) {
                    visit(own, *children[i], state, false);
                }
            }
            first = end;
            weight = 0;
        };
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + ScanAhead < children.size()) {
                __builtin_prefetch(children[i + ScanAhead]);
            }
            const Object& child = *children[i];
            const std::size_t below = child.IsActiveSelf() && child.HasActiveChildren() ? child.Children().size() : 0;
            if (below >= ShareChildren) {
                branchOff(i);
                visit(own, child, state, true);
                first = i + 1;
                continue;
            }
            weight += 1 + below;
            if (weight >= BranchWeight) {
                branchOff(i + 1);
            }
        }
        branchOff(children.size());
    }

    void visit(Part& out, const Object& object, Inherited state, bool mayShare)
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
                gather(out, object, static_cast<Renderer&>(component), state);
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
        if (mayShare && state.canvas == 0 && children.size() >= ShareChildren && !object.HasCanvasWithin()) {
            shareChildren(out, object, state);
            return;
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + 1 < children.size()) {
                fetchAhead(children[i + 1]);
            }
            visit(out, *children[i], state, mayShare);
        }
    }

    /// Below a canvas only on the calling thread: branches are all on the field.
    void gather(Part& out, const Object& object, Renderer& renderer, const Inherited& state)
    {
        constexpr float DepthStepsPerUnit = 1000.0f;
        if (renderer.Alpha() <= 0.0f) {
            return;
        }
        const auto item = out.number << PlaceBits | std::uint32_t(out.items.size());
        out.items.push_back({&renderer, object.DrawTransform(), state.alpha, state.clip, renderer.DrawCost()});
        if (state.canvas) {
            _canvasOrder.emplace_back(state.canvasOrder, state.canvas, 0, item);
            return;
        }
        const int depth = renderer.SortsByY() ? TruncateToInt(-object.Position().y * DepthStepsPerUnit) : 0;
        out.fieldKeys.emplace_back(renderer.SortingLayer(), renderer.SortingOrder(), depth, item);
    }

    const Item& item(const SortKey& key) const { return _parts[key.Item() >> PlaceBits].items[key.Item() & PlaceMask]; }

    void drawField(DrawList& list, float pixelSize)
    {
        WorkerPool& pool = Shared<WorkerPool>();
        std::int64_t total = 0;
        for (const SortKey& key : _fieldOrder) {
            total += item(key).cost;
        }
        const int shares = std::min(int(_fieldOrder.size()), (pool.Helpers() + 1) * SharesPerLane);
        if (pool.Helpers() == 0 || total < CostWorthSharing || shares < 2) {
            Share whole{.end = _fieldOrder.size()};
            drawShare(list, whole);
            logFailures(whole);
            return;
        }
        shareOut(shares, total);
        // The first run goes straight into the frame's list, and the others into its followers, which follow it
        // as they are: nothing is copied to join them.
        list.OpenFollowers(_shares.size() - 1);
        for (std::size_t i = 1; i < _shares.size(); ++i) {
            // Each begins where the serial walk would be: under the clip of the renderer before it.
            list.Follower(i - 1).Clear(pixelSize, item(_fieldOrder[_shares[i].begin - 1]).clip);
        }
        pool.Run(int(_shares.size()), [&](int share) {
            drawShare(share == 0 ? list : list.Follower(std::size_t(share) - 1), _shares[std::size_t(share)]);
        });
        list.CloseFollowers();
        for (const Share& share : _shares) {
            logFailures(share);
        }
    }

    /// Cuts the sorted field into that many runs of about equal cost.
    void shareOut(int shares, std::int64_t total)
    {
        _shares.assign(std::size_t(shares), {});
        std::size_t share = 0;
        std::int64_t reached = 0;
        for (std::size_t i = 0; i + 1 < _fieldOrder.size() && share + 1 < _shares.size(); ++i) {
            reached += item(_fieldOrder[i]).cost;
            if (reached * shares >= total * std::int64_t(share + 1)) {
                _shares[share].end = i + 1;
                _shares[++share].begin = i + 1;
            }
        }
        _shares[share].end = _fieldOrder.size();
        _shares.resize(share + 1);
    }

    void drawShare(DrawList& list, Share& share) const
    {
        share.failures.clear();
        for (std::size_t i = share.begin; i < share.end; ++i) {
            if (i + DrawAhead < share.end) {
                fetchRendererAhead(item(_fieldOrder[i + DrawAhead]).renderer);
            }
            // By now the renderer's first lines have come, and it can ask for what it draws from.
            if (i + DrawAhead / 2 < share.end) {
                item(_fieldOrder[i + DrawAhead / 2]).renderer->FetchForDraw();
            }
            try {
                draw(list, item(_fieldOrder[i]), false);
            } catch (...) {
                share.failures.push_back(std::current_exception());
            }
        }
    }

    /// The log is the calling thread's, and hears of them in the order of drawing.
    static void logFailures(const Share& share)
    {
        for (const std::exception_ptr& failure : share.failures) {
            Log::Unhandled(failure);
        }
    }

    void draw(DrawList& list, const Item& item, bool onCanvas) const
    {
        const DrawContext context =
            onCanvas ? DrawContext{item.toWorld, {}, 1.0f, item.alpha}
                     : DrawContext{_view * item.toWorld, _view, 1.0f / ArtUnitsPerWorldUnit, item.alpha};
        list.SetClip(item.clip);
        item.renderer->Draw(list, context);
    }

    /// The walk waits on memory more than it computes: objects and renderers are fetched while the one before them is
    /// walked or drawn. Their first two lines hold what is read first.
    static void fetchAhead(const void* address) { PrefetchBytes(address, 2 * CacheLine); }

    /// What drawing reads of a sprite or a rig, its flips, fill and flash, lies on its third line.
    static void fetchRendererAhead(const Renderer* renderer) { PrefetchBytes(renderer, 3 * CacheLine); }

    /// An object on the field with this many children has them walked in branches. A heavy fight's effects, enemies
    /// and shurikens lie below a few such (the enemies below the 38 spawn points), and a menu's lists are below
    /// canvases.
    static constexpr std::size_t ShareChildren = 16;
    /// About how many objects a branch walks: a heavy fight gives a few dozen branches, so that the threads that wake
    /// late still find some.
    static constexpr std::size_t BranchWeight = 48;
    /// How many children ahead of the one weighed are fetched while the branches are made.
    static constexpr std::size_t ScanAhead = 8;
    /// How many renderers ahead of the one drawn are fetched.
    static constexpr std::size_t DrawAhead = 4;
    /// Below this cost, in sprites, waking the pool's threads costs more than it gains. A heavy fight costs about
    /// ten thousand.
    static constexpr int CostWorthSharing = 1500;
    /// Runs for each thread, so that one that is slow to wake or busy elsewhere holds up little.
    static constexpr int SharesPerLane = 3;
    static inline const std::vector<std::unique_ptr<Component>> NoComponents;

    Affine _view;
    /// The calling thread's, then the branches'.
    std::vector<Part> _parts;
    std::vector<Branch> _branches;
    std::vector<SortKey> _fieldOrder;
    std::vector<SortKey> _canvasOrder;
    /// Where the sort puts every other pass.
    std::vector<SortKey> _sorted;
    std::vector<Share> _shares;
    int _canvasCount = 0;
};

} // namespace

void BuildDrawList(DrawList& list, float pixelSize, Vec2 shown)
{
    list.Clear(pixelSize);
    Shared<SceneWalk>().Build(list, pixelSize, shown);
}

} // namespace engine
