#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureLibrary.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct MeshVertex {
    Vec2 position{};
    Color color;
    /// The point of the picture shown here, from (0, 0) at the bottom left of its frame to (1, 1).
    Vec2 uv{0.5f, 0.5f};
};

struct StrokePoint {
    Vec2 position{};
    float width = 1.0f;
    Color color;
};

enum class StrokeEnds : std::uint8_t { Flat, Round, Closed };

struct PlacedGlyph {
    char32_t code = 0;
    /// The pen's place on the baseline.
    Vec2 position{};
    float size = 0.0f;
    /// In place of the run's colour, whose alpha still applies.
    std::optional<Color> color;
};

/// One thing to draw. A frame of a heavy fight writes some ten thousand, nearly all of them sprites, so what only
/// meshes and glyphs need lies apart, in the list (`DrawList::RunOf`).
struct DrawCommand {
    enum class Kind : std::uint8_t { Sprite, Mesh, Glyphs };

    /// To canvas space. A mesh's vertices are there already.
    Affine transform;
    /// The piece of the frame that a sprite shows.
    Rect part;
    Paint paint;
    Kind kind = Kind::Sprite;
    const PictureSource* picture = nullptr;
    /// Canvas pixels to an art unit, which decides how finely the picture is rasterised.
    float scale = 1.0f;
    /// The rectangle that it shows in, among the list's (`DrawList::ClipOf`).
    std::uint32_t clip = 0;
    /// A mesh's or a run's place among the list's runs.
    std::uint32_t run = 0;
};
static_assert(sizeof(DrawCommand) <= 88, "A frame writes and reads every command: keep them small");

/// Where a mesh's vertices and indices, or a run's glyphs, lie in the list.
struct DrawRun {
    /// The glyphs or vertices, and a mesh's indices, which count from its first vertex.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// Above zero, the glyphs' outlines are drawn, this many ems wide, in place of the glyphs.
    float outline = 0.0f;
};

class DrawList;

/// A stretch of a frame's commands, and the list that holds the clips, vertices and glyphs that they name.
struct DrawPiece {
    const DrawList* list = nullptr;
    std::span<const DrawCommand> commands;
};

/// One frame's drawing, back to front, in canvas space. It names pictures and glyphs and knows no textures, so it can
/// be built without a window. Whatever is empty, transparent or out of sight is dropped as it is added. A list that is
/// reused allocates nothing.
///
/// Every `toCanvas` leads from the space that the other arguments are in, y up, to canvas space.
class DrawList {
public:
    DrawList()
    {
        // Growing in the middle of a fight would copy the whole list into pages that are all new at once.
        _commands.reserve(CommandsOfAHeavyFight);
        Clear();
    }
    /// `pixelSize` is the size of a pixel of the target, in canvas pixels: the width of an anti-aliased edge.
    void Clear(float pixelSize = 1.0f);
    /// The same, and what is added shows inside `clip` until `SetClip` changes it.
    void Clear(float pixelSize, const Rect& clip);
    /// Opens `count` lists for several threads to fill at once. Read in order (`Pieces`), they come after the commands
    /// that this list holds when they are closed and before those that it takes after, and nothing is copied to join
    /// them. Each is cleared by its filler, with this list's pixel size and the clip under which it begins; their own
    /// `BlurBehind` does not count.
    void OpenFollowers(std::size_t count);
    /// The follower of that index, from 0, while they are open.
    DrawList& Follower(std::size_t index) { return *_followers[index]; }
    /// What this list takes from now on comes after the followers, under the clip that the last of them ended with.
    void CloseFollowers();

    /// `toCanvas` starts from the picture's art units. Inline: most of a frame's commands are sprites.
    void AddSprite(Picture picture, const Affine& toCanvas, const Paint& paint = {})
    {
        if (picture) {
            addPart(*picture.Source(), picture.Source()->frame, toCanvas, RasterScale(toCanvas), paint);
        }
    }
    /// The sprite once for each offset, in canvas pixels, as the stamps of an outline are laid.
    void AddStamps(Picture picture, const Affine& toCanvas, std::span<const Vec2> offsets, const Paint& paint);
    void AddFilled(Picture picture, const Affine& toCanvas, const Fill& fill, const Paint& paint = {});
    /// Covers `target`. An art unit of the borders is `borderScale` long, or shorter where they would not fit.
    void AddNineSlice(Picture picture, const Borders& borders, const Rect& target, const Affine& toCanvas,
                      const Paint& paint = {}, float borderScale = 1.0f);
    /// Triangles, in plain colours when there is no picture. Throws for an index that is out of range.
    void AddMesh(std::span<const MeshVertex> vertices, std::span<const int> indices, const Affine& toCanvas,
                 const Paint& paint = {}, Picture picture = {});
    /// A line through the points, with anti-aliased edges.
    void AddStroke(std::span<const StrokePoint> points, StrokeEnds ends, const Affine& toCanvas,
                   const Paint& paint = {});
    /// The outline is `outline` ems wide and lies behind the whole run.
    void AddGlyphs(std::span<const PlacedGlyph> glyphs, const Affine& toCanvas, Color color, float outline = 0.0f,
                   Color outlineColor = Black);

    /// What is added from now on shows only inside this rectangle of the canvas.
    void SetClip(const Rect& clip)
    {
        if (!(clip == _clip)) {
            _clip = clip;
            _clipIndex = std::uint32_t(_clips.size());
            _clips.push_back(clip);
        }
    }
    const Rect& Clip() const { return _clip; }
    /// Lets a renderer save itself the work for something that would be dropped.
    bool IsVisible(const Rect& canvasBounds) const
    {
        // Written so that a NaN is out of sight.
        return canvasBounds.max.x > _clip.min.x && canvasBounds.min.x < _clip.max.x &&
               canvasBounds.max.y > _clip.min.y && canvasBounds.min.y < _clip.max.y && !_clip.IsEmpty();
    }

    /// Blurs all that has been added so far.
    void BlurBehind() { _blurredCount = CommandCount(); }
    /// Counted in the order of `Pieces`.
    std::size_t BlurredCount() const { return _blurredCount; }
    /// All that has been added so far is a picture that may be kept while it stays the same.
    void StillBehind() { _stillCount = CommandCount(); }
    /// Counted in the order of `Pieces`.
    std::size_t StillCount() const { return _stillCount; }

    /// This list's own commands: without followers, all there are.
    std::span<const DrawCommand> Commands() const { return _commands; }
    /// All the commands, this list's and its followers', in the order in which they are drawn.
    std::vector<DrawPiece> Pieces() const;
    std::size_t CommandCount() const { return _commands.size() + _followingCount; }
    std::span<const MeshVertex> VerticesOf(const DrawCommand& mesh) const;
    std::span<const int> IndicesOf(const DrawCommand& mesh) const;
    std::span<const PlacedGlyph> GlyphsOf(const DrawCommand& run) const;
    const Rect& ClipOf(const DrawCommand& command) const { return _clips[command.clip]; }
    const DrawRun& RunOf(const DrawCommand& command) const { return _runs[command.run]; }

private:
    static constexpr float FaintestAlpha = 0.002f;

    void addPart(const PictureSource& picture, const Rect& part, const Affine& toCanvas, float scale,
                 const Paint& paint)
    {
        if (paint.color.a > FaintestAlpha && scale > 0.0f && !picture.blank && IsVisible(toCanvas.Bounds(part))) {
            _commands.push_back({.transform = toCanvas,
                                 .part = part,
                                 .paint = paint,
                                 .picture = &picture,
                                 .scale = scale,
                                 .clip = _clipIndex});
        }
    }
    void addRadial(Picture picture, const Affine& toCanvas, const Fill& fill, const Paint& paint);
    /// Makes a command of the vertices and indices added since those places.
    void closeMesh(std::size_t firstVertex, std::size_t firstIndex, Picture picture, float scale, const Paint& paint);
    void addStrokeRib(Vec2 centre, Vec2 side, float halfWidth, Color color, std::size_t firstVertex);
    void addStrokeCap(const StrokePoint& end, Vec2 outward, bool isStart, std::size_t firstVertex);
    Color fainter(Color color, float halfWidth) const;
    static constexpr int RibVertices = 4;
    /// Points across the line, the outer two clear, joined to the rib before unless it is the stroke's first.
    void addRib(const std::array<Vec2, RibVertices>& across, Color color, std::size_t firstVertex);

    /// More than the busiest frame of a heavy fight draws (2.75 MiB, paged in only as it is filled).
    static constexpr std::size_t CommandsOfAHeavyFight = 32768;

    std::vector<DrawCommand> _commands;
    std::vector<MeshVertex> _vertices;
    std::vector<int> _indices;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<DrawRun> _runs;
    std::vector<StrokePoint> _stroke;
    /// The direction from each point of `_stroke` to the next.
    std::vector<Vec2> _strokeLeaving;
    /// The clips that commands were added under, one more each time that it changed.
    std::vector<Rect> _clips;
    Rect _clip;
    std::uint32_t _clipIndex = 0;
    float _pixelSize = 1.0f;
    std::size_t _blurredCount = 0;
    std::size_t _stillCount = 0;

    /// Kept from frame to frame, with all that they hold, so that a list that is reused allocates nothing. Each lies
    /// apart, since a list's ends move with each command and the followers are filled at once.
    std::vector<std::unique_ptr<DrawList>> _followers;
    std::size_t _followersOpen = 0;
    static constexpr std::size_t NotFollowed = std::numeric_limits<std::size_t>::max();
    /// Where among this list's commands the followers come, once they are closed.
    std::size_t _followedAt = NotFollowed;
    std::size_t _followingCount = 0;
};

} // namespace engine
