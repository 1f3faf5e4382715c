/*
 * Packs rectangles on full-width shelves that are stacked from the top without holes, each with a
 * list of its free gaps sorted by x. Taking a place narrows a gap, or cuts a new shelf from a bare
 * one; giving it back merges gaps, and then bare shelves, so that the height can be cut anew.
 * Clearing changes nothing: it names the holders to give back, after which the rectangle can be
 * taken.
 */
#include "engine/render/backend/ShelfPacker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// Four heights to each doubling, so that little room is lost above what stands on a shelf.
int shelfHeightFor(int height)
{
    // Height 37 has the step 32 / 4 = 8 and gets a shelf of 40; height 5 has the least step, 4,
    // and gets 8.
    const int step = std::max(int(std::bit_floor(unsigned(height))) / 4, 4);
    return (height + step - 1) / step * step;
}

/// A stretch of a shelf: free room, or a holder.
struct Piece {
    int x = 0;
    int width = 0;
    std::size_t holder = 0;
};

// Marks a piece as free room; no index into the holders reaches this value.
constexpr std::size_t Free = std::numeric_limits<std::size_t>::max();

} // namespace

std::optional<ShelfPacker::Clearing> ShelfPacker::Clear(int width, int height, std::span<const Holder> holders) const
{
    const int wanted = shelfHeightFor(height);
    if (width > _width) {
        return std::nullopt;
    }
    std::vector<std::vector<Piece>> pieces(_shelves.size());
    for (std::size_t i = 0; i < holders.size(); ++i) {
        const Place& place = holders[i].place;
        // Shelves are sorted by y and a place has the y of its shelf, so the search finds that
        // very shelf, provided the holder's place is still taken here.
        const auto shelf = std::ranges::lower_bound(_shelves, place.y, {}, &Shelf::y);
        pieces[std::size_t(shelf - _shelves.begin())].push_back({place.x, place.width, i});
    }
    for (std::size_t s = 0; s < _shelves.size(); ++s) {
        for (const Gap& gap : _shelves[s].gaps) {
            pieces[s].push_back({gap.x, gap.width, Free});
        }
        std::ranges::sort(pieces[s], {}, &Piece::x);
    }

    std::optional<Clearing> best;
    Clearing clearing;
    const auto keep = [&] {
        if (std::isfinite(clearing.cost) && (!best || clearing.cost < best->cost)) {
            best = clearing;
        }
    };
    // Clears what lies in [left, left + width) of a shelf, and tells whether that is all free room or holders.
    const auto clearStretch = [&](const std::vector<Piece>& shelf, int left, int stretch) {
        int covered = 0;
        for (const Piece& piece : shelf) {
            const int overlap = std::min(piece.x + piece.width, left + stretch) - std::max(piece.x, left);
            if (overlap <= 0) {
                continue;
            }
            // A place that is taken but not among the holders has no piece, so it leaves `covered`
            // short of the stretch. A holder that is only partly overlapped still costs its whole
            // price.
            covered += overlap;
            if (piece.holder != Free) {
                clearing.holders.push_back(piece.holder);
                clearing.cost += holders[piece.holder].cost;
            }
        }
        return covered == stretch;
    };

    for (std::size_t s = 0; s < _shelves.size(); ++s) {
        if (_shelves[s].height < wanted) {
            continue;
        }
        // The cheapest stretch starts where a piece starts or ends where one ends.
        for (const Piece& piece : pieces[s]) {
            // For a piece at 40 that is 30 wide and a rectangle 20 wide, the starts tried are 40
            // and 50.
            for (const int left : {piece.x, piece.x + piece.width - width}) {
                if (left < 0 || left + width > _width) {
                    continue;
                }
                clearing = {};
                if (clearStretch(pieces[s], left, width)) {
                    keep();
                }
            }
        }
    }
    // Shelves too low by themselves can serve together: for a wanted 48, neighbours of 16, 20 and
    // 24 are cleared in full and give 60. Once bare, they merge into one shelf. A run that meets a
    // place that has to stay, or the bottom too early, is dropped.
    for (std::size_t first = 0; first < _shelves.size(); ++first) {
        clearing = {};
        int cleared = 0;
        for (std::size_t s = first; s < _shelves.size() && cleared < wanted; ++s) {
            if (!clearStretch(pieces[s], 0, _width)) {
                clearing.cost = INFINITY;
                break;
            }
            cleared += _shelves[s].height;
        }
        if (cleared >= wanted) {
            keep();
        }
    }
    return best;
}

std::optional<ShelfPacker::Place> ShelfPacker::Take(int width, int height)
{
    const int wanted = shelfHeightFor(height);
    const auto takeFromUsed = [&](int tallest) -> std::optional<Place> {
        for (Shelf& shelf : _shelves) {
            if (shelf.height >= wanted && shelf.height <= tallest && !isBare(shelf)) {
                if (const auto place = takeFrom(shelf, width, height)) {
                    return place;
                }
            }
        }
        return std::nullopt;
    };
    // A used shelf of just the right height comes first, then a new one cut from bare room, and a
    // used shelf that is too tall only when neither is to be had.
    if (const auto place = takeFromUsed(wanted)) {
        return place;
    }
    const auto bare = std::ranges::find_if(_shelves, [&](const Shelf& s) { return isBare(s) && s.height >= wanted; });
    if (bare == _shelves.end() || width > _width) {
        return takeFromUsed(std::numeric_limits<int>::max());
    }
    // Copied while `bare` still has its full height and its single gap: a wanted 40 from a bare
    // 1024 at y 0 leaves 984 at y 40. The insertion below invalidates `bare`, so the place is
    // taken first.
    Shelf rest{bare->y + wanted, bare->height - wanted, bare->gaps};
    bare->height = wanted;
    const auto place = takeFrom(*bare, width, height);
    if (rest.height > 0) {
        _shelves.insert(bare + 1, std::move(rest));
    }
    return place;
}

std::optional<ShelfPacker::Place> ShelfPacker::takeFrom(Shelf& shelf, int width, int height)
{
    const auto gap = std::ranges::find_if(shelf.gaps, [&](const Gap& g) { return g.width >= width; });
    if (gap == shelf.gaps.end()) {
        return std::nullopt;
    }
    const Place place{gap->x, shelf.y, width, height};
    *gap = {gap->x + width, gap->width - width};
    // A full shelf thus has no gaps at all, which `isBare` allows for.
    if (gap->width == 0) {
        shelf.gaps.erase(gap);
    }
    return place;
}

void ShelfPacker::GiveBack(const Place& place)
{
    // The place has to be one that was taken here and not yet given back, as its y has to match a
    // shelf.
    std::vector<Gap>& gaps = std::ranges::find(_shelves, place.y, &Shelf::y)->gaps;
    gaps.insert(std::ranges::upper_bound(gaps, place.x, {}, &Gap::x), {place.x, place.width});
    // Going backwards, one pass joins both neighbours: gaps 0-20, 20-30 and 30-50 become 20-50,
    // then 0-50.
    for (std::size_t i = gaps.size() - 1; i > 0; --i) {
        if (gaps[i - 1].x + gaps[i - 1].width == gaps[i].x) {
            gaps[i - 1].width += gaps[i].width;
            gaps.erase(gaps.begin() + i);
        }
    }
    // The upper shelf keeps its y and its one full-width gap and only grows in height, so the
    // shelves still cover everything.
    for (std::size_t i = _shelves.size() - 1; i > 0; --i) {
        if (isBare(_shelves[i - 1]) && isBare(_shelves[i])) {
            _shelves[i - 1].height += _shelves[i].height;
            _shelves.erase(_shelves.begin() + i);
        }
    }
}

} // namespace engine
