#include "engine/render/backend/Batcher.h"

#include "engine/render/PictureLibrary.h"
#include "engine/render/backend/FillTriangles.h"
#include "engine/scene/Camera.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <ranges>

namespace engine {

namespace {

/// How many commands one may pass to join a batch ahead of its turn.
constexpr std::size_t MostPassed = 48;

/// Touching counts: the pixels along a shared edge may take something of both.
bool overlaps(const Rect& a, const Rect& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Rect nothing()
{
    return {Vec2{INFINITY}, Vec2{-INFINITY}};
}

Rect around(const Rect& rect, const Rect& more)
{
    return {glm::min(rect.min, more.min), glm::max(rect.max, more.max)};
}

bool coversRect(const Rect& outer, const Rect& inner)
{
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

/// One colour that shows as `above` laid over `below`.
Color over(const Color& above, const Color& below)
{
    const float alpha = above.a + below.a * (1.0f - above.a);
    if (alpha <= 0.0f) {
        return {};
    }
    const Vec3 mixed =
        (Vec3{above.r, above.g, above.b} * above.a + Vec3{below.r, below.g, below.b} * (below.a * (1.0f - above.a))) /
        alpha;
    return {mixed.r, mixed.g, mixed.b, alpha};
}

bool covers(const Rect& rect, Vec2 point)
{
    return point.x >= rect.min.x && point.x <= rect.max.x && point.y >= rect.min.y && point.y <= rect.max.y;
}

constexpr std::uint64_t FingerprintSeed = 0xcbf29ce484222325;
constexpr std::uint64_t FingerprintPrime = 0x100000001b3;

/// How far from a whole pixel a corner may lie and still count as on it.
constexpr float PixelTolerance = 0.01f;
/// A turned quad is copied, under SDL's software renderer, when it is a rectangle (the cosine of its corners' angle
/// at most this) of at least this many pixels a side.
constexpr float SquareTolerance = 0.002f;
constexpr float MinTurnedSide = 2.0f;
/// Into its texel, from the edge: SDL truncates the first edge's texel and the count of texels after it.
constexpr float FirstTexelNudge = 0.25f;
constexpr float LastTexelNudge = 0.5f;
/// Of the target's pixels, a picture that covers at least this many may be copied in a call of its own: as it is when
/// opaque, or from a copy made tinted and turned over as it is drawn.
constexpr float LeastOwnCall = 128.0f * 128.0f;
/// A tinted or turned over copy is made once the same is drawn in two frames running, at any alpha, and goes when
/// unused this long.
constexpr std::int64_t FramesBakedUnused = 30;
constexpr std::size_t MostBaked = 16;
/// What the copies may hold in all, in bytes: a fight's ring, bamboo corners and top shade take a little over one, a
/// skill draft's three glows nearly two and a half.
constexpr std::size_t MostBakedBytes = std::size_t(4) << 20U;
/// SDL's software renderer reckons a texel from the product of a triangle's doubled area in half pixels and a texel's
/// place, in an int: a larger triangle is quartered, at most this many times over. The margin covers its rounding.
constexpr double MostTriangleProduct = double(1U << 30U);
constexpr double HalfPixelsSquared = 4.0;
constexpr double MarginPixels = 4.0;
constexpr int MostSplits = 6;
/// A batch of meshes is filled on the processor when its triangles cover at least this many of the target's pixels,
/// and at least this share of the rectangle around them, which is cleared and copied whole.
constexpr float LeastFilledPixels = 64.0f * 64.0f;
constexpr float LeastFilledShare = 0.15f;

bool isOnWholePixels(const SDL_Vertex& vertex)
{
    const auto isWhole = [](float at) { return std::abs(at - std::round(at)) < PixelTolerance; };
    return isWhole(vertex.position.x) && isWhole(vertex.position.y);
}

/// Orders the corners of an upright rectangle on whole pixels from the top left clockwise, on the target, and tells
/// whether they are one.
bool putInReadingOrder(std::span<SDL_Vertex> corners)
{
    const auto across = [](const SDL_Vertex& v) { return v.position.x; };
    const auto down = [](const SDL_Vertex& v) { return v.position.y; };
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(across));
    const auto [top, bottom] = std::ranges::minmax(corners | std::views::transform(down));
    const std::array wanted{SDL_FPoint{left, top}, SDL_FPoint{right, top}, SDL_FPoint{right, bottom},
                            SDL_FPoint{left, bottom}};
    std::array<SDL_Vertex, 4> ordered{};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto at = std::ranges::find_if(
            corners, [&](const SDL_Vertex& v) { return v.position.x == wanted[i].x && v.position.y == wanted[i].y; });
        if (at == corners.end() || !isOnWholePixels(*at)) {
            return false;
        }
        ordered[i] = *at;
    }
    // SDL copies the picture upright, mirrored at most: one turned by a right angle is left to the triangles.
    if (ordered[0].tex_coord.y != ordered[1].tex_coord.y || ordered[0].tex_coord.x != ordered[3].tex_coord.x) {
        return false;
    }
    std::ranges::copy(ordered, corners.begin());
    return true;
}

bool isSoftware(SDL_Renderer& renderer)
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

Uint8 toByte(float channel)
{
    return channel > 0.0f ? Uint8(std::min(channel, 1.0f) * 255.0f + 0.5f) : 0;
}

/// What a copy of that many texels holds.
std::size_t bytesOf(const SDL_Rect& texels)
{
    return std::size_t(texels.w) * std::size_t(texels.h) * sizeof(Pixel);
}

} // namespace

bool IsVeil(const DrawList& list, const DrawCommand& command)
{
    const Rect canvas = Rect::Around({}, CanvasSize);
    const Affine& transform = command.transform;
    return command.kind == DrawCommand::Kind::Sprite && command.picture && command.picture->white &&
           command.paint.blend == Blend::Normal && !command.paint.silhouette && transform.x.y == 0.0f &&
           transform.y.x == 0.0f && list.ClipOf(command) == canvas &&
           coversRect(transform.Bounds(command.part.Intersection(command.picture->frame)), canvas);
}

Batcher::Batcher(SDL_Renderer& renderer, DrawStats& stats)
    : _renderer(renderer), _stats(stats), _isSoftware(isSoftware(renderer))
{
}

void Batcher::Polygon::ClipTo(const Rect& rect, Vec2 MeshVertex::*space)
{
    if (std::all_of(corners.begin(), corners.begin() + count, [&](const auto& c) { return covers(rect, c.*space); })) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        ClipToSide(space, axis, rect.min[axis], 1.0f);
        ClipToSide(space, axis, rect.max[axis], -1.0f);
    }
}

void Batcher::Polygon::ClipToSide(Vec2 MeshVertex::*space, int axis, float limit, float inward)
{
    const Polygon whole = *this;
    count = 0;
    for (int i = 0; i < whole.count && count + 2 <= int(corners.size()); ++i) {
        const MeshVertex& from = whole.corners[i];
        const MeshVertex& to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = ((from.*space)[axis] - limit) * inward;
        const float toDepth = ((to.*space)[axis] - limit) * inward;
        if (fromDepth >= 0.0f) {
            corners[count++] = from;
        }
        if (fromDepth * toDepth < 0.0f) {
            const float t = fromDepth / (fromDepth - toDepth);
            corners[count++] = {Lerp(from.position, to.position, t), Lerp(from.color, to.color, t),
                                Lerp(from.uv, to.uv, t)};
        }
    }
}

void Batcher::Draw(std::span<const DrawPiece> pieces, const Affine& toTarget, RasterCache& cache)
{
    _toTarget = toTarget;
    _premultiplied = cache.Textures().IsPremultiplied();
    _white = cache.Textures().White();
    _cache = &cache;
    plan(pieces, cache);
    if (_fingerprint) {
        for (const std::vector<Region>* regions : {&_regions, &_glyphRegions}) {
            for (const Region& region : *regions) {
                addToFingerprint(std::as_bytes(std::span(&region.stored, 1)));
            }
        }
    }
    const std::size_t count = _plans.size();
    _drawn.assign(count, false);
    std::size_t first = 0;
    while (first < count) {
        const Planned& batch = _plans[first];
        add(first);
        _drawn[first] = true;
        _passed.clear();
        for (std::size_t i = first + 1; i < count && _passed.size() < MostPassed && !batch.fixed; ++i) {
            const Planned& planned = _plans[i];
            if (_drawn[i]) {
                continue;
            }
            if (planned.fixed) {
                break;
            }
            const auto isPassed = [&](const Rect& passed) { return overlaps(passed, planned.bounds); };
            if (mayJoin(planned, batch) && std::ranges::none_of(_passed, isPassed)) {
                add(i);
                _drawn[i] = true;
            } else {
                _passed.push_back(planned.bounds);
            }
        }
        while (first < count && _drawn[first]) {
            ++first;
        }
    }
    flush();
}

void Batcher::plan(std::span<const DrawPiece> pieces, RasterCache& cache)
{
    // The cache is asked in the order of the list, as it would be without the batching.
    _plans.clear();
    _veils.clear();
    _regions.clear();
    _glyphRegions.clear();
    bool afterVeil = false;
    bool merged = false;
    for (const DrawPiece& piece : pieces) {
        const DrawList& list = *piece.list;
        for (const DrawCommand& command : piece.commands) {
            // Filling a veil over the whole target costs the same however light it is, so two cost twice one.
            const bool veil = IsVeil(list, command) && !command.paint.pulses;
            if (veil && afterVeil) {
                Planned& below = _plans.back();
                if (!merged) {
                    below.command = &_veils.emplace_back(*below.command);
                    merged = true;
                }
                _veils.back().paint.color = over(command.paint.color, below.command->paint.color);
                continue;
            }
            afterVeil = veil;
            merged = false;
            Planned planned{.command = &command, .list = &list, .blend = command.paint.blend, .bounds = nothing()};
            if (command.kind == DrawCommand::Kind::Glyphs) {
                planGlyphs(list, command, cache, planned);
                _regions.emplace_back();
            } else {
                const Region region = cache.ForPicture(*command.picture, command.paint.silhouette, command.scale);
                planned.texture = region.texture;
                Rect shown = nothing();
                if (command.kind == DrawCommand::Kind::Sprite) {
                    shown = command.transform.Bounds(command.part.Intersection(region.area));
                } else {
                    for (const MeshVertex& vertex : list.VerticesOf(command)) {
                        shown = around(shown, {vertex.position, vertex.position});
                    }
                }
                planned.bounds = shown.Intersection(list.ClipOf(command));
                _regions.push_back(region);
            }
            _plans.push_back(planned);
        }
    }
}

void Batcher::planGlyphs(const DrawList& list, const DrawCommand& run, RasterCache& cache, Planned& planned)
{
    planned.firstRegion = _glyphRegions.size();
    const float outline = list.RunOf(run).outline;
    const Affine& text = run.transform;
    for (const PlacedGlyph& glyph : list.GlyphsOf(run)) {
        const Region region = cache.ForGlyph(glyph.code, outline, glyph.size, run.scale);
        _glyphRegions.push_back(region);
        if (!region.texture || region.area.IsEmpty()) {
            continue;
        }
        if (!planned.texture) {
            planned.texture = region.texture;
        } else if (planned.texture != region.texture) {
            planned.fixed = true;
        }
        const Affine quad{text.x * glyph.size, text.y * glyph.size, text.Point(glyph.position)};
        planned.bounds = around(planned.bounds, quad.Bounds(region.area));
    }
    planned.bounds = planned.bounds.Intersection(list.ClipOf(run));
}

bool Batcher::mayJoin(const Planned& planned, const Planned& batch) const
{
    return planned.texture && planned.texture == batch.texture && (_premultiplied || planned.blend == batch.blend);
}

void Batcher::add(std::size_t index)
{
    const Planned& planned = _plans[index];
    const DrawList& list = *planned.list;
    const DrawCommand& command = *planned.command;
    if (command.kind == DrawCommand::Kind::Glyphs) {
        addGlyphs(list, command, planned.firstRegion);
        return;
    }
    const Region& region = _regions[index];
    if (command.kind == DrawCommand::Kind::Sprite) {
        addQuad(region, command.part.Intersection(region.area), command.transform, command.paint, list.ClipOf(command));
    } else if (region.texture) {
        addMesh(command, list.VerticesOf(command), list.IndicesOf(command), list.ClipOf(command), region);
    }
}

void Batcher::addGlyphs(const DrawList& list, const DrawCommand& run, std::size_t firstRegion)
{
    const std::span<const PlacedGlyph> glyphs = list.GlyphsOf(run);
    const bool outlined = list.RunOf(run).outline != 0.0f;
    const Rect& clip = list.ClipOf(run);
    const Affine& text = run.transform;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const PlacedGlyph& glyph = glyphs[i];
        Paint paint = run.paint;
        if (glyph.color && !outlined) {
            paint.color = glyph.color->WithAlpha(glyph.color->a * paint.color.a);
        }
        const Region& region = _glyphRegions[firstRegion + i];
        addQuad(region, region.area, {text.x * glyph.size, text.y * glyph.size, text.Point(glyph.position)}, paint,
                clip);
    }
}

void Batcher::addMesh(const DrawCommand& mesh, std::span<const MeshVertex> vertices, std::span<const int> indices,
                      const Rect& clip, const Region& region)
{
    use(textureFor(region, mesh.paint.blend), mesh.paint.blend);
    const Rect frame = mesh.picture->frame;
    const auto inPicture = [&](const MeshVertex& vertex) { return frame.min + vertex.uv * frame.Size(); };
    const auto isUncut = [&](const MeshVertex& v) {
        return covers(clip, v.position) && covers(region.area, inPicture(v));
    };

    if (std::ranges::all_of(vertices, isUncut)) {
        const int first = int(_vertices.size());
        for (const MeshVertex& vertex : vertices) {
            const SDL_Color color = pack(vertex.color * mesh.paint.color, mesh.paint.blend);
            _vertices.push_back(vertexAt(vertex.position, color, region.UvAt(inPicture(vertex))));
        }
        const std::size_t firstIndex = _indices.size();
        for (const int index : indices) {
            _indices.push_back(first + index);
        }
        splitLarge(firstIndex);
        return;
    }
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        _polygon.count = 0;
        for (const int index : indices.subspan(i, 3)) {
            const MeshVertex& vertex = vertices[index];
            _polygon.corners[_polygon.count++] = {vertex.position, vertex.color * mesh.paint.color, inPicture(vertex)};
        }
        _polygon.ClipTo(region.area, &MeshVertex::uv);
        _polygon.ClipTo(clip, &MeshVertex::position);
        addPolygon(region, mesh.paint.blend);
    }
}

void Batcher::addQuad(const Region& region, const Rect& part, const Affine& toCanvas, const Paint& paint,
                      const Rect& clip)
{
    if (!region.texture || part.IsEmpty()) {
        return;
    }
    use(textureFor(region, paint.blend), paint.blend);
    _quads = true;
    const Rect bounds = toCanvas.Bounds(part);
    if (covers(clip, bounds.min) && covers(clip, bounds.max)) {
        addUncut(region, part, toCanvas, paint);
        return;
    }
    if (_isSoftware && toCanvas.x.y == 0.0f && toCanvas.y.x == 0.0f && toCanvas.x.x != 0.0f && toCanvas.y.y != 0.0f) {
        // Cut in the picture, so that what shows stays an upright rectangle, which SDL copies.
        const Vec2 scale{toCanvas.x.x, toCanvas.y.y};
        const Vec2 from = (clip.min - toCanvas.origin) / scale;
        const Vec2 to = (clip.max - toCanvas.origin) / scale;
        const Rect shown = part.Intersection({glm::min(from, to), glm::max(from, to)});
        if (!shown.IsEmpty()) {
            addUncut(region, shown, toCanvas, paint);
        }
        return;
    }
    const std::array points{part.min, Vec2{part.max.x, part.min.y}, part.max, Vec2{part.min.x, part.max.y}};
    _polygon.count = 0;
    for (const Vec2& point : points) {
        _polygon.corners[_polygon.count++] = {toCanvas.Point(point), paint.color, point};
    }
    _polygon.ClipTo(clip, &MeshVertex::position);
    addPolygon(region, paint.blend);
}

void Batcher::addUncut(const Region& region, const Rect& part, const Affine& toCanvas, const Paint& paint)
{
    const std::array points{part.min, Vec2{part.max.x, part.min.y}, part.max, Vec2{part.min.x, part.max.y}};
    const SDL_Color color = pack(paint.color, paint.blend);
    std::array<SDL_Vertex, 4> corners{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        corners[i] = vertexAt(toCanvas.Point(points[i]), color, region.UvAt(points[i]));
    }
    // SDL's software renderer copies two triangles as a rectangle, many times faster than it fills them, when
    // they run from the top left clockwise as the target shows them and lie on whole pixels.
    if (_isSoftware) {
        Copy copy;
        const Snapped snapped = snapUpright(corners, part == region.area, copy);
        if (snapped == Snapped::ToNothing) {
            return;
        }
        const bool white = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
        const float area =
            std::abs((corners[2].position.x - corners[0].position.x) * (corners[2].position.y - corners[0].position.y));
        // Worth a call of its own only when large, such as the ground.
        if (snapped == Snapped::Yes && _texture && area >= LeastOwnCall) {
            if (region.opaque && white && paint.blend == Blend::Normal) {
                use(region.texture, paint.blend, true);
            } else if (!white || copy.flip != SDL_FLIP_NONE) {
                copy.color = color;
                if (SDL_Texture* baked = bakedFor(copy)) {
                    useBaked(corners, baked, copy, paint.blend);
                }
            }
        }
    }
    if (!putInReadingOrder(corners) && _isSoftware && _texture && copyTurned(corners, paint.blend)) {
        return;
    }
    const std::size_t firstIndex = _indices.size();
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    addFan(int(points.size()));
    // A quad that SDL copies as a rectangle is never filled, and stays whole.
    if (!_isSoftware || !isOnWholePixels(corners[0]) || !isOnWholePixels(corners[2]) ||
        corners[0].position.y != corners[1].position.y) {
        splitLarge(firstIndex);
    }
}

SDL_Texture* Batcher::bakedFor(const Copy& copy)
{
    // A copy shows the same pixels as the picture tinted, so a fingerprint leaves it out. Nor does a fingerprint keep
    // one: a picture kept in the painter's still picture is summed every frame but drawn only when that is made again,
    // and its copy would hold the room of one drawn every frame.
    if (_fingerprint) {
        return nullptr;
    }
    const std::int64_t frame = _cache->Frame();
    const auto kept = _cache->TexelsKept();
    // The alpha is left out: a picture that fades, as a closing dialog's glow, has its copy made again at each alpha,
    // which with the copy costs less than drawing it tinted.
    const auto same = [&](const Baked& baked) {
        return baked.source == _texture && baked.texelsKept == kept && baked.copy.flip == copy.flip &&
               std::memcmp(&baked.copy.texels, &copy.texels, sizeof(SDL_Rect)) == 0 &&
               baked.copy.color.r == copy.color.r && baked.copy.color.g == copy.color.g &&
               baked.copy.color.b == copy.color.b;
    };
    std::erase_if(_baked, [&](const Baked& baked) {
        return baked.lastUsed < frame - FramesBakedUnused || baked.texelsKept != kept;
    });
    const auto found = std::ranges::find_if(_baked, same);
    if (found == _baked.end()) {
        if (_baked.size() < MostBaked) {
            _baked.push_back({_texture, copy, kept, nullptr, frame, frame});
        }
        return nullptr;
    }
    // Only what was drawn in the frame before: a picture drawn once would be copied for nothing.
    if (found->lastUsed < frame - 1) {
        found->firstUsed = frame;
    }
    found->lastUsed = frame;
    if (found->texture && found->copy.color.a == copy.color.a) {
        return found->texture.get();
    }
    if (found->firstUsed == frame) {
        return nullptr;
    }
    if (!found->texture) {
        std::size_t bytes = bytesOf(copy.texels);
        for (const Baked& baked : _baked) {
            bytes += baked.texture ? bytesOf(baked.copy.texels) : 0;
        }
        if (bytes > MostBakedBytes) {
            return nullptr;
        }
        found->texture = CreateTarget(_renderer, copy.texels.w, copy.texels.h);
    }
    found->copy.color = copy.color;
    SDL_Texture* target = SDL_GetRenderTarget(&_renderer);
    SDL_SetRenderTarget(&_renderer, found->texture.get());
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(_texture, copy.color.r, copy.color.g, copy.color.b);
    SDL_SetTextureAlphaMod(_texture, copy.color.a);
    SDL_RenderCopyEx(&_renderer, _texture, &copy.texels, nullptr, 0.0, nullptr, copy.flip);
    SDL_SetTextureColorMod(_texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(_texture, 255);
    SDL_SetRenderTarget(&_renderer, target);
    return found->texture.get();
}

void Batcher::useBaked(std::array<SDL_Vertex, 4>& corners, SDL_Texture* baked, const Copy& copy, Blend blend)
{
    use(baked, blend);
    ++_stats.bakedCopies;
    const auto across = [](const SDL_Vertex& v) { return v.position.x; };
    const auto down = [](const SDL_Vertex& v) { return v.position.y; };
    const float left = std::ranges::min(corners | std::views::transform(across));
    const float top = std::ranges::min(corners | std::views::transform(down));
    const Vec2 texels{float(copy.texels.w), float(copy.texels.h)};
    for (SDL_Vertex& corner : corners) {
        // The copy is already turned over as the target shows it.
        const Vec2 at{corner.position.x == left ? FirstTexelNudge : texels.x + LastTexelNudge,
                      corner.position.y == top ? FirstTexelNudge : texels.y + LastTexelNudge};
        corner.tex_coord = {Clamp01(at.x / texels.x), Clamp01(at.y / texels.y)};
        corner.color = {255, 255, 255, 255};
    }
}

SDL_Texture* Batcher::textureFor(const Region& region, Blend blend) const
{
    const bool isWhite =
        region.texture == _white.texture && region.uvOrigin == _white.uvOrigin && region.uvScale == _white.uvScale;
    return _isSoftware && isWhite && blend == Blend::Normal ? nullptr : region.texture;
}

Batcher::Snapped Batcher::snapUpright(std::array<SDL_Vertex, 4>& corners, bool whole, Copy& copy) const
{
    // As addQuad makes them, from the part's bottom left around: 0 and 1 share a row of texels, 1 and 2 a column.
    const auto near = [](float a, float b) { return std::abs(a - b) < PixelTolerance; };
    if (!near(corners[0].position.y, corners[1].position.y) || !near(corners[2].position.y, corners[3].position.y) ||
        !near(corners[1].position.x, corners[2].position.x) || !near(corners[0].position.x, corners[3].position.x)) {
        return Snapped::No;
    }
    if (!_texture) {
        for (SDL_Vertex& corner : corners) {
            corner.position = {std::round(corner.position.x), std::round(corner.position.y)};
        }
        const bool empty =
            corners[0].position.x == corners[1].position.x || corners[0].position.y == corners[3].position.y;
        return empty ? Snapped::ToNothing : Snapped::Yes;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(_texture, nullptr, nullptr, &textureWidth, &textureHeight);
    struct Span {
        std::array<float, 2> pixels;
        std::array<float, 2> texels;
    };
    Span across{{corners[0].position.x, corners[1].position.x},
                {corners[0].tex_coord.x * float(textureWidth), corners[1].tex_coord.x * float(textureWidth)}};
    Span down{{corners[0].position.y, corners[3].position.y},
              {corners[0].tex_coord.y * float(textureHeight), corners[3].tex_coord.y * float(textureHeight)}};
    for (Span* span : {&across, &down}) {
        auto& [pixels, texels] = *span;
        texels = {std::round(texels[0]), std::round(texels[1])};
        const float texelLength = std::abs(texels[1] - texels[0]);
        if (texelLength == 0.0f) {
            return Snapped::No;
        }
        const float middle = (pixels[0] + pixels[1]) * 0.5f;
        const bool reversed = pixels[1] < pixels[0];
        if (whole && std::abs(std::abs(pixels[1] - pixels[0]) - texelLength) < 0.5f) {
            const float low = std::round(middle - texelLength * 0.5f);
            pixels = reversed ? std::array{low + texelLength, low} : std::array{low, low + texelLength};
        } else {
            pixels = {std::round(pixels[0]), std::round(pixels[1])};
        }
        if (pixels[0] == pixels[1]) {
            return Snapped::ToNothing;
        }
        // SDL takes the texel of the first edge on the target and counts whole texels from there towards zero, so
        // each is nudged into the texel that it starts or ends.
        const std::size_t first = reversed ? 1 : 0;
        const std::size_t second = 1 - first;
        const bool isAcross = span == &across;
        (isAcross ? copy.texels.x : copy.texels.y) = int(std::min(texels[0], texels[1]));
        (isAcross ? copy.texels.w : copy.texels.h) = int(texelLength);
        if (texels[first] > texels[second]) {
            copy.flip = SDL_RendererFlip(copy.flip | (isAcross ? SDL_FLIP_HORIZONTAL : SDL_FLIP_VERTICAL));
        }
        texels[first] += FirstTexelNudge;
        texels[second] += texels[second] > texels[first] ? LastTexelNudge : -LastTexelNudge;
    }
    const auto place = [&](SDL_Vertex& corner, std::size_t column, std::size_t row) {
        corner.position = {across.pixels[column], down.pixels[row]};
        corner.tex_coord = {Clamp01(across.texels[column] / float(textureWidth)),
                            Clamp01(down.texels[row] / float(textureHeight))};
    };
    place(corners[0], 0, 0);
    place(corners[1], 1, 0);
    place(corners[2], 1, 1);
    place(corners[3], 0, 1);
    return Snapped::Yes;
}

bool Batcher::copyTurned(const std::array<SDL_Vertex, 4>& corners, Blend blend)
{
    // Where the texture's top left, top right and bottom left land.
    const auto [minU, maxU] =
        std::ranges::minmax(corners | std::views::transform([](auto& v) { return v.tex_coord.x; }));
    const auto [minV, maxV] =
        std::ranges::minmax(corners | std::views::transform([](auto& v) { return v.tex_coord.y; }));
    const auto cornerAt = [&](float u, float v) {
        return std::ranges::find_if(corners, [&](auto& c) { return c.tex_coord.x == u && c.tex_coord.y == v; });
    };
    const auto topLeft = cornerAt(minU, minV);
    const auto topRight = cornerAt(maxU, minV);
    const auto bottomLeft = cornerAt(minU, maxV);
    if (topLeft == corners.end() || topRight == corners.end() || bottomLeft == corners.end()) {
        return false;
    }
    const Vec2 origin{topLeft->position.x, topLeft->position.y};
    const Vec2 across = Vec2{topRight->position.x, topRight->position.y} - origin;
    const Vec2 down = Vec2{bottomLeft->position.x, bottomLeft->position.y} - origin;
    const float width = glm::length(across);
    const float height = glm::length(down);
    // An upright one, mirrored or not, is left as it is, so that the pieces of a nine-slice meet without a seam.
    const bool upright = std::abs(across.y) < PixelTolerance && std::abs(down.x) < PixelTolerance;
    if (upright || width < MinTurnedSide || height < MinTurnedSide ||
        std::abs(glm::dot(across, down)) > SquareTolerance * width * height) {
        return false;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(_texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const Vec2 texels{float(textureWidth), float(textureHeight)};
    const Vec2 from = Vec2{minU, minV} * texels;
    const Vec2 to = Vec2{maxU, maxV} * texels;
    if (glm::any(glm::greaterThan(glm::abs(from - glm::round(from)), Vec2{PixelTolerance})) ||
        glm::any(glm::greaterThan(glm::abs(to - glm::round(to)), Vec2{PixelTolerance}))) {
        return false;
    }
    const SDL_Rect source{int(std::round(from.x)), int(std::round(from.y)), int(std::round(to.x - from.x)),
                          int(std::round(to.y - from.y))};
    // SDL turns the picture clockwise about the middle of the rectangle, after flipping it across.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    const float degrees = std::atan2(-down.x, down.y) * (180.0f / std::numbers::pi_v<float>);
    const Vec2 middle = origin + (across + down) * 0.5f;
    // SDL cuts the rectangle to whole pixels.
    const SDL_FRect target{std::round(middle.x - width * 0.5f), std::round(middle.y - height * 0.5f), std::round(width),
                           std::round(height)};
    const SDL_Color color = corners[0].color;
    if (_fingerprint) {
        const std::array state{reinterpret_cast<std::uintptr_t>(_texture),
                               std::uintptr_t(blend),
                               std::uintptr_t(source.x),
                               std::uintptr_t(source.y),
                               std::uintptr_t(source.w),
                               std::uintptr_t(source.h)};
        addToFingerprint(std::as_bytes(std::span(state)));
        addToFingerprint(std::as_bytes(std::span(corners)));
        return true;
    }
    flush();
    SDL_SetTextureBlendMode(_texture, blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(_texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(_texture, color.a);
    SDL_RenderCopyExF(&_renderer, _texture, &source, &target, degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(_texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(_texture, 255);
    ++_stats.drawCalls;
    _stats.triangles += 2;
    return true;
}

void Batcher::addPolygon(const Region& region, Blend blend)
{
    const std::size_t firstIndex = _indices.size();
    for (const MeshVertex& corner : std::span(_polygon.corners).first(_polygon.count)) {
        _vertices.push_back(vertexAt(corner.position, pack(corner.color, blend), region.UvAt(corner.uv)));
    }
    addFan(_polygon.count);
    splitLarge(firstIndex);
}

void Batcher::splitLarge(std::size_t firstIndex)
{
    if (!_isSoftware || !_texture) {
        return;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(_texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // SDL multiplies a triangle's doubled area, in half pixels, by a texel's place in an int.
    const auto fits = [&](const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
        const double doubled = std::abs(double(b.position.x - a.position.x) * double(c.position.y - a.position.y) -
                                        double(b.position.y - a.position.y) * double(c.position.x - a.position.x));
        const double farthest = std::max({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x}) * textureWidth +
                                std::max({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y}) * textureHeight;
        return (doubled + MarginPixels) * HalfPixelsSquared * (farthest + 1.0) < MostTriangleProduct;
    };
    bool any = false;
    for (std::size_t i = firstIndex; i + 2 < _indices.size() && !any; i += 3) {
        any = !fits(_vertices[_indices[i]], _vertices[_indices[i + 1]], _vertices[_indices[i + 2]]);
    }
    if (!any) {
        return;
    }
    _split.assign(_indices.begin() + std::ptrdiff_t(firstIndex), _indices.end());
    _indices.resize(firstIndex);
    const auto middle = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        const auto mix = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
        return SDL_Vertex{{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
                          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                           mix(a.color.a, b.color.a)},
                          {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
    };
    // Quartered by the middles of its sides until each part fits.
    const auto add = [&](auto& self, int a, int b, int c, int depth) -> void {
        if (depth >= MostSplits || fits(_vertices[a], _vertices[b], _vertices[c])) {
            _indices.insert(_indices.end(), {a, b, c});
            return;
        }
        const int ab = int(_vertices.size());
        _vertices.push_back(middle(_vertices[a], _vertices[b]));
        _vertices.push_back(middle(_vertices[b], _vertices[c]));
        _vertices.push_back(middle(_vertices[c], _vertices[a]));
        const int bc = ab + 1;
        const int ca = ab + 2;
        self(self, a, ab, ca, depth + 1);
        self(self, ab, b, bc, depth + 1);
        self(self, ca, bc, c, depth + 1);
        self(self, ab, bc, ca, depth + 1);
    };
    for (std::size_t i = 0; i + 2 < _split.size(); i += 3) {
        add(add, _split[i], _split[i + 1], _split[i + 2], 0);
    }
}

void Batcher::addFan(int corners)
{
    const int hub = int(_vertices.size()) - corners;
    for (int i = 2; i < corners; ++i) {
        _indices.push_back(hub);
        _indices.push_back(hub + i - 1);
        _indices.push_back(hub + i);
    }
}

SDL_Vertex Batcher::vertexAt(Vec2 position, SDL_Color color, Vec2 uv) const
{
    const Vec2 pixel = _toTarget.Point(position);
    // SDL refuses the whole batch for one coordinate outside the texture.
    return {{pixel.x, pixel.y}, color, {Clamp01(uv.x), Clamp01(uv.y)}};
}

SDL_Color Batcher::pack(Color color, Blend blend) const
{
    if (_premultiplied) {
        const float alpha = Clamp01(color.a);
        color = (color * alpha).WithAlpha(blend == Blend::Add ? 0.0f : alpha);
    }
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void Batcher::use(SDL_Texture* texture, Blend blend, bool opaque)
{
    if (texture != _texture || (blend != _blend && !_premultiplied) || opaque != _opaque) {
        flush();
        _texture = texture;
        _blend = blend;
        _opaque = opaque;
    }
}

void Batcher::flush()
{
    if (!_indices.empty() && _fingerprint) {
        const std::array state{reinterpret_cast<std::uintptr_t>(_texture), std::uintptr_t(_blend),
                               std::uintptr_t(_opaque)};
        addToFingerprint(std::as_bytes(std::span(state)));
        addToFingerprint(std::as_bytes(std::span(_vertices)));
        addToFingerprint(std::as_bytes(std::span(_indices)));
    } else if (!_indices.empty() && !fillOnProcessor()) {
        if (!_texture) {
            SDL_SetRenderDrawBlendMode(&_renderer, _blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        } else if (_opaque) {
            SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        } else if (!_premultiplied) {
            SDL_SetTextureBlendMode(_texture, _blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(&_renderer, _texture, _vertices.data(), int(_vertices.size()), _indices.data(),
                           int(_indices.size()));
        ++_stats.drawCalls;
        _stats.triangles += int(_indices.size() / 3);
    }
    _vertices.clear();
    _indices.clear();
    _quads = false;
}

bool Batcher::fillOnProcessor()
{
    if (!_isSoftware || _texture || _quads || _blend != Blend::Normal) {
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_Texture* target = SDL_GetRenderTarget(&_renderer);
    if (target ? SDL_QueryTexture(target, nullptr, nullptr, &width, &height) != 0
               : SDL_GetRendererOutputSize(&_renderer, &width, &height) != 0) {
        return false;
    }
    Rect bounds = nothing();
    for (const SDL_Vertex& vertex : _vertices) {
        bounds = around(bounds, {{vertex.position.x, vertex.position.y}, {vertex.position.x, vertex.position.y}});
    }
    bounds = bounds.Intersection({{0.0f, 0.0f}, {float(width), float(height)}});
    if (bounds.IsEmpty()) {
        return false;
    }
    const glm::ivec2 min{glm::floor(bounds.min)};
    const glm::ivec2 max{glm::ceil(bounds.max)};
    const SDL_Rect area{min.x, min.y, max.x - min.x, max.y - min.y};
    float covered = 0.0f;
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const SDL_FPoint& a = _vertices[std::size_t(_indices[i])].position;
        const SDL_FPoint& b = _vertices[std::size_t(_indices[i + 1])].position;
        const SDL_FPoint& c = _vertices[std::size_t(_indices[i + 2])].position;
        covered += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    covered = std::min(covered, float(area.w) * float(area.h));
    if (covered < LeastFilledPixels || covered < LeastFilledShare * float(area.w) * float(area.h)) {
        return false;
    }
    int keptWidth = 0;
    int keptHeight = 0;
    if (_filled) {
        SDL_QueryTexture(_filled.get(), nullptr, nullptr, &keptWidth, &keptHeight);
    }
    if (keptWidth < area.w || keptHeight < area.h) {
        _filled.reset(SDL_CreateTexture(&_renderer, FastLayout, SDL_TEXTUREACCESS_STREAMING,
                                        std::max(keptWidth, area.w), std::max(keptHeight, area.h)));
        if (!_filled) {
            return false;
        }
        SDL_SetTextureBlendMode(_filled.get(), SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect from{0, 0, area.w, area.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_filled.get(), &from, &pixels, &pitch) != 0) {
        return false;
    }
    const FilledPixels into{static_cast<std::uint32_t*>(pixels), pitch / int(sizeof(std::uint32_t)), area};
    for (int row = 0; row < area.h; ++row) {
        std::fill_n(into.pixels + std::ptrdiff_t(row) * into.pitch, area.w, 0U);
    }
    FillTriangles(_vertices, _indices, into);
    SDL_UnlockTexture(_filled.get());
    SDL_RenderCopy(&_renderer, _filled.get(), &from, &area);
    ++_stats.drawCalls;
    _stats.triangles += int(_indices.size() / 3);
    return true;
}

std::pair<Rect, bool> Batcher::Footprint(std::span<const DrawPiece> pieces, RasterCache& cache)
{
    plan(pieces, cache);
    Rect bounds = nothing();
    bool normal = true;
    for (const Planned& planned : _plans) {
        bounds = around(bounds, planned.bounds);
        normal = normal && planned.blend == Blend::Normal;
    }
    return {bounds, normal};
}

std::uint64_t Batcher::Fingerprint(std::span<const DrawPiece> pieces, const Affine& toTarget, RasterCache& cache)
{
    _fingerprint = FingerprintSeed;
    Draw(pieces, toTarget, cache);
    const std::uint64_t sum = *_fingerprint;
    _fingerprint.reset();
    return sum;
}

void Batcher::addToFingerprint(std::span<const std::byte> bytes)
{
    // FNV-1a, a word at a time: the vertices of a frame are a few hundred kilobytes at most.
    std::uint64_t sum = *_fingerprint;
    const std::size_t words = bytes.size() / sizeof(std::uint64_t);
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i * sizeof(word), sizeof(word));
        sum = (sum ^ word) * FingerprintPrime;
    }
    for (const std::byte rest : bytes.subspan(words * sizeof(std::uint64_t))) {
        sum = (sum ^ std::uint64_t(rest)) * FingerprintPrime;
    }
    sum = (sum ^ bytes.size()) * FingerprintPrime;
    _fingerprint = sum;
}

} // namespace engine
