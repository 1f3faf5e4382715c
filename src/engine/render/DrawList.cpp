/*
 * Turns sprites, filled pictures, nine-slices, meshes and text into commands appended to
 * `_commands`, each marked with the index of the clip in force. Sprite pieces and glyph runs keep
 * their transform in the command, while mesh vertices are moved to canvas space at once. Vertices,
 * indices and glyphs go into shared arrays, and a command finds its stretch through an entry in
 * `_runs`, so positions in them must hold until `Clear`. For work on several threads the order is
 * `OpenFollowers`, clear and fill each follower, `CloseFollowers`, then `Pieces` to read it all
 * back in drawing order.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Error.h"
#include "engine/render/PictureLibrary.h"
#include "engine/scene/Camera.h"

#include <array>

namespace engine {

namespace {

/// How far a glyph may reach from the pen, in ems.
constexpr float GlyphReach = 1.5f;

/// The scale at which a mesh shows its picture, judged by its first triangle that has an area.
float rasterScale(std::span<const MeshVertex> vertices, std::span<const int> indices, Vec2 pictureSize)
{
    // Edges of 100 picture units that come out 200 canvas pixels long give a matrix that doubles
    // lengths, and the scale is read from that.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const MeshVertex& a = vertices[indices[i]];
        const MeshVertex& b = vertices[indices[i + 1]];
        const MeshVertex& c = vertices[indices[i + 2]];
        const Affine inPicture{(b.uv - a.uv) * pictureSize, (c.uv - a.uv) * pictureSize};
        const Affine onCanvas{b.position - a.position, c.position - a.position};
        // A cross product is twice the triangle's area. A picture triangle without area has no
        // usable inverse, and a NaN fails the comparison, so both are passed over.
        if (std::abs(Cross(inPicture.x, inPicture.y)) > 1.0f && std::abs(Cross(onCanvas.x, onCanvas.y)) > 1.0f) {
            return RasterScale(onCanvas * inPicture.Inverse());
        }
    }
    return 1.0f;
}

} // namespace

void DrawList::Clear(float pixelSize)
{
    // Without a clip of its own the list shows the whole canvas, which is centred on the origin.
    Clear(pixelSize, Rect::Around({}, CanvasSize));
}

void DrawList::Clear(float pixelSize, const Rect& clip)
{
    // Clearing a vector keeps its memory, which is what lets the next frame fill it without
    // allocating.
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    _glyphs.clear();
    _runs.clear();
    _clip = clip;
    // Entry 0 must exist before the first command, since `SetClip` adds nothing while the
    // rectangle stays the same.
    _clips.assign(1, _clip);
    _clipIndex = 0;
    _pixelSize = pixelSize;
    _blurredCount = 0;
    _stillCount = 0;
    _followersOpen = 0;
    _followedAt = NotFollowed;
    _followingCount = 0;
}

void DrawList::OpenFollowers(std::size_t count)
{
    // Only missing lists are made, and those kept still hold their old commands. A filler must
    // therefore clear its list even if it adds nothing, or the old commands are counted and drawn
    // again.
    while (_followers.size() < count) {
        _followers.push_back(std::make_unique<DrawList>());
    }
    _followersOpen = count;
}

void DrawList::CloseFollowers()
{
    // Call this only after the threads have finished, since it reads what they wrote. With 100
    // commands here and followers of 30 and 20, the followers come at 100 and `CommandCount` gives
    // 150.
    _followedAt = _commands.size();
    _followingCount = 0;
    for (std::size_t i = 0; i < _followersOpen; ++i) {
        _followingCount += _followers[i]->_commands.size();
    }
    if (_followersOpen > 0) {
        // Clip indices belong to one list, so the rectangle itself is carried over and gets an
        // index here.
        SetClip(_followers[_followersOpen - 1]->Clip());
    }
}

std::vector<DrawPiece> DrawList::Pieces() const
{
    if (_followedAt == NotFollowed) {
        return {{this, _commands}};
    }
    const std::span<const DrawCommand> own = _commands;
    // With 120 commands of its own and followers at 100, the list gives a piece of 100, the
    // followers' pieces and a piece of 20. The spans point into the lists, so adding or clearing
    // makes them stale.
    std::vector<DrawPiece> pieces{{this, own.first(_followedAt)}};
    for (std::size_t i = 0; i < _followersOpen; ++i) {
        pieces.push_back({_followers[i].get(), _followers[i]->Commands()});
    }
    pieces.push_back({this, own.subspan(_followedAt)});
    return pieces;
}

void DrawList::AddStamps(Picture picture, const Affine& toCanvas, std::span<const Vec2> offsets, const Paint& paint)
{
    // What `addPart` works out for each, less what the offsets leave as it is.
    const float scale = RasterScale(toCanvas);
    // The comparisons are negated so that a NaN alpha or scale is dropped too.
    if (!picture || !(paint.color.a > FaintestAlpha) || !(scale > 0.0f) || picture.Source()->blank) {
        return;
    }
    const Rect& part = picture.Source()->frame;
    const Vec2 centre = toCanvas.Vector(part.Centre());
    // The absolute axes add up to the upright box around the turned part: 10 by 4 turned a quarter
    // gives 4 by 10. An offset moves only the origin, so one box size serves every stamp.
    const Vec2 extent = glm::abs(toCanvas.x) * part.Width() + glm::abs(toCanvas.y) * part.Height();
    for (const Vec2& offset : offsets) {
        const Affine stamp{toCanvas.x, toCanvas.y, toCanvas.origin + offset};
        if (IsVisible(Rect::Around(stamp.origin + centre, extent))) {
            _commands.push_back({.transform = stamp,
                                 .part = part,
                                 .paint = paint,
                                 .picture = picture.Source(),
                                 .scale = scale,
                                 .clip = _clipIndex});
        }
    }
}

void DrawList::AddFilled(Picture picture, const Affine& toCanvas, const Fill& fill, const Paint& paint)
{
    if (!picture || !(fill.amount > 0.0f)) {
        return;
    }
    if (fill.amount >= 1.0f) {
        AddSprite(picture, toCanvas, paint);
        return;
    }
    Rect part = picture.Frame();
    // A frame 40 wide filled to 0.25 hides 30, and `FromLeft` keeps the left 10. The transform is
    // untouched, so the rest stays in place instead of stretching.
    const Vec2 hidden = part.Size() * (1.0f - fill.amount);
    switch (fill.method) {
    case Fill::FromLeft:
        part.max.x -= hidden.x;
        break;
    case Fill::FromRight:
        part.min.x += hidden.x;
        break;
    case Fill::FromBottom:
        part.max.y -= hidden.y;
        break;
    case Fill::FromTop:
        part.min.y += hidden.y;
        break;
    case Fill::Clockwise:
    case Fill::Anticlockwise:
        addRadial(picture, toCanvas, fill, paint);
        return;
    }
    addPart(*picture.Source(), part, toCanvas, RasterScale(toCanvas), paint);
}

void DrawList::addRadial(Picture picture, const Affine& toCanvas, const Fill& fill, const Paint& paint)
{
    // A fan that reaches beyond the frame's corners: a mesh shows nothing outside its picture.
    constexpr int Blades = 4;
    // In fractions of the frame, a corner lies 0.707 from the centre. A blade spans at most 90
    // degrees, so the middle of its outer edge is still 1.01 * 0.707 = 0.714 away, just beyond the
    // corner.
    constexpr float Reach = 1.01f;
    const Rect frame = picture.Frame();
    // Degrees grow anticlockwise with y up, so clockwise is negative: a quarter from 90 degrees
    // ends at 0.
    const float sweep = fill.amount * (fill.method == Fill::Clockwise ? -360.0f : 360.0f);
    const std::size_t firstVertex = _vertices.size();
    const std::size_t firstIndex = _indices.size();

    _vertices.push_back({toCanvas.Point(frame.Centre())});
    for (int i = 0; i <= Blades; ++i) {
        const Vec2 offset = Direction(fill.startDegrees + sweep * float(i) / Blades) * Reach;
        // One offset serves both position and uv, so the picture is not distorted. It is scaled by
        // the frame's size, so the 45 degree direction meets the corner even when the frame is not
        // square.
        _vertices.push_back({toCanvas.Point(frame.Centre() + offset * frame.Size()), White, offset + 0.5f});
        if (i > 0) {
            // Indices count from the hub, which is 0, so the rim points of this blade are `i` and
            // `i + 1`.
            _indices.insert(_indices.end(), {0, i, i + 1});
        }
    }
    closeMesh(firstVertex, firstIndex, picture, RasterScale(toCanvas), paint);
}

void DrawList::AddNineSlice(Picture picture, const Borders& borders, const Rect& target, const Affine& toCanvas,
                            const Paint& paint, float borderScale)
{
    if (!picture || target.IsEmpty()) {
        return;
    }
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    for (int axis = 0; axis < 2; ++axis) {
        // Both ways shrink together, which keeps round corners round.
        if (const float both = low[axis] + high[axis]; both > 0.0f) {
            // Borders of 20 and 20 on a target 30 high bring the scale down to 0.75. It never
            // grows here.
            borderScale = std::min(borderScale, target.Size()[axis] / both);
        }
    }
    const Rect frame = picture.Frame();
    // Four cut lines in the picture and four on the target, from bottom left to top right. Cell n
    // lies between lines n and n + 1.
    std::array from{frame.min, frame.min + low, frame.max - high, frame.max};
    const std::array to{target.min, target.min + low * borderScale, target.max - high * borderScale, target.max};
    // Borders that meet leave a sliver between them to stretch.
    constexpr float Sliver = 0.01f;
    // Two borders of 20 in a frame 40 wide both cut at 20. Moving the second to 20.01 keeps the
    // middle from being skipped as empty, which would leave a hole in the target.
    from[2] = glm::max(from[2], from[1] + Sliver);

    // All the cells ask for the borders' scale, however far the middle is stretched, so the
    // picture is wanted at a single scale.
    const float scale = RasterScale(toCanvas) * borderScale;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}};
            const Rect cell{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
            // A border of zero makes its row or column empty. Skipping it also keeps the division
            // below from dividing by zero.
            if (!part.IsEmpty() && !cell.IsEmpty()) {
                const Vec2 stretch = cell.Size() / part.Size();
                // A part from 10 to 20 on a cell from 0 to 40 has a stretch of 4 and an origin of
                // -40, so 10 lands on 0 and 20 on 40.
                const Affine onCell = Affine::From(cell.min - part.min * stretch, 0.0f, stretch);
                addPart(*picture.Source(), part, toCanvas * onCell, scale, paint);
            }
        }
    }
}

void DrawList::AddMesh(std::span<const MeshVertex> vertices, std::span<const int> indices, const Affine& toCanvas,
                       const Paint& paint, Picture picture)
{
    // Checked before anything is appended, so a throw leaves the list as it was. A negative index
    // becomes a huge unsigned number and is caught as well.
    if (std::ranges::any_of(indices, [&](int index) { return std::size_t(index) >= vertices.size(); })) {
        throw InvalidOperation("A mesh has an index beyond its vertices");
    }
    const std::size_t firstVertex = _vertices.size();
    const std::size_t firstIndex = _indices.size();
    for (const MeshVertex& vertex : vertices) {
        _vertices.push_back({toCanvas.Point(vertex.position), vertex.color, vertex.uv});
    }
    // Indices left over after the last whole triangle are dropped: of 8, 6 are kept.
    _indices.insert(_indices.end(), indices.begin(), indices.end() - indices.size() % 3);
    // Measured on the vertices just appended, which are in canvas space, so the scale includes
    // `toCanvas`.
    const float scale =
        picture ? rasterScale(std::span(_vertices).subspan(firstVertex), indices, picture.Size()) : 1.0f;
    closeMesh(firstVertex, firstIndex, picture ? picture : Picture::White(), scale, paint);
}

void DrawList::closeMesh(std::size_t firstVertex, std::size_t firstIndex, Picture picture, float scale,
                         const Paint& paint)
{
    // The bounds start inside out, so a mesh without vertices is never visible and is dropped.
    Rect bounds{Vec2{INFINITY}, Vec2{-INFINITY}};
    bool finite = true;
    for (const MeshVertex& vertex : std::span(_vertices).subspan(firstVertex)) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        // The minimum and maximum can pass over a NaN, so it is looked for separately. The sum is
        // not finite if either coordinate is not.
        finite = finite && std::isfinite(vertex.position.x + vertex.position.y);
    }
    if (!finite || !IsVisible(bounds) || !(paint.color.a > FaintestAlpha) || picture.Source()->blank) {
        // The caller has already appended its data, so dropping the mesh means cutting both arrays
        // back to where it began.
        _vertices.resize(firstVertex);
        _indices.resize(firstIndex);
        return;
    }
    // The run's index is the size of `_runs` before the push below, so the two must stay in this
    // order.
    _commands.push_back({.paint = paint,
                         .kind = DrawCommand::Kind::Mesh,
                         .picture = picture.Source(),
                         .scale = scale,
                         .clip = _clipIndex,
                         .run = std::uint32_t(_runs.size())});
    _runs.push_back({.first = std::uint32_t(firstVertex),
                     .count = std::uint32_t(_vertices.size() - firstVertex),
                     .firstIndex = std::uint32_t(firstIndex),
                     .indexCount = std::uint32_t(_indices.size() - firstIndex)});
}

void DrawList::AddGlyphs(std::span<const PlacedGlyph> glyphs, const Affine& toCanvas, Color color, float outline,
                         Color outlineColor)
{
    const float scale = RasterScale(toCanvas);
    if (!(color.a > FaintestAlpha && scale > 0.0f)) {
        return;
    }
    const std::size_t first = _glyphs.size();
    const float longestAxis = std::max(Length(toCanvas.x), Length(toCanvas.y));
    for (const PlacedGlyph& glyph : glyphs) {
        const Vec2 pen = toCanvas.Point(glyph.position);
        // A cheap guess that needs no glyph metrics: size 20 on an axis of length 2 reaches 60
        // canvas pixels each way from the pen.
        if (IsVisible(Rect{pen, pen}.Grown(glyph.size * longestAxis * GlyphReach))) {
            _glyphs.push_back(glyph);
        }
    }
    if (_glyphs.size() == first) {
        return;
    }
    const DrawRun glyphsRun{.first = std::uint32_t(first), .count = std::uint32_t(_glyphs.size() - first)};
    DrawCommand run{
        .transform = toCanvas, .paint = {color}, .kind = DrawCommand::Kind::Glyphs, .scale = scale, .clip = _clipIndex};
    if (outline > 0.0f && outlineColor.a > FaintestAlpha) {
        // Added before the letters, so it is drawn behind them all. Both runs name the same
        // glyphs, which are stored once. Letters at alpha 0.5 leave the outline a quarter of its
        // own alpha.
        DrawCommand& behind = _commands.emplace_back(run);
        // The outline shows through fading letters, so it goes sooner than they do.
        behind.paint.color = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
        behind.run = std::uint32_t(_runs.size());
        _runs.push_back(glyphsRun);
        _runs.back().outline = outline;
    }
    run.run = std::uint32_t(_runs.size());
    _runs.push_back(glyphsRun);
    _commands.push_back(run);
}

std::span<const MeshVertex> DrawList::VerticesOf(const DrawCommand& mesh) const
{
    // The command must be a mesh of this very list: a sprite's `run` stays 0 and would name some
    // other command's run. The span lasts until the list is next changed.
    const DrawRun& run = RunOf(mesh);
    return std::span(_vertices).subspan(run.first, run.count);
}

std::span<const int> DrawList::IndicesOf(const DrawCommand& mesh) const
{
    // These count from the first vertex that `VerticesOf` gives, not from the start of the shared
    // array.
    const DrawRun& run = RunOf(mesh);
    return std::span(_indices).subspan(run.firstIndex, run.indexCount);
}

std::span<const PlacedGlyph> DrawList::GlyphsOf(const DrawCommand& run) const
{
    const DrawRun& glyphs = RunOf(run);
    return std::span(_glyphs).subspan(glyphs.first, glyphs.count);
}

} // namespace engine
