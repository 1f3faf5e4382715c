#include "engine/render/backend/ShelfPacker.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace engine {

namespace {

/// Four heights to each doubling, so that little room is lost above what stands on a shelf.
int shelfHeightFor(int height)
{
    const int step = std::max(int(std::bit_floor(unsigned(height))) / 4, 4);
    return (height + step - 1) / step * step;
}

} // namespace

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
    if (const auto place = takeFromUsed(wanted)) {
        return place;
    }
    const auto bare = std::ranges::find_if(_shelves, [&](const Shelf& s) { return isBare(s) && s.height >= wanted; });
    if (bare == _shelves.end() || width > _width) {
        return takeFromUsed(std::numeric_limits<int>::max());
    }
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
    if (gap->width == 0) {
        shelf.gaps.erase(gap);
    }
    return place;
}

void ShelfPacker::GiveBack(const Place& place)
{
    std::vector<Gap>& gaps = std::ranges::find(_shelves, place.y, &Shelf::y)->gaps;
    gaps.insert(std::ranges::upper_bound(gaps, place.x, {}, &Gap::x), {place.x, place.width});
    for (std::size_t i = gaps.size() - 1; i > 0; --i) {
        if (gaps[i - 1].x + gaps[i - 1].width == gaps[i].x) {
            gaps[i - 1].width += gaps[i].width;
            gaps.erase(gaps.begin() + i);
        }
    }
    for (std::size_t i = _shelves.size() - 1; i > 0; --i) {
        if (isBare(_shelves[i - 1]) && isBare(_shelves[i])) {
            _shelves[i - 1].height += _shelves[i].height;
            _shelves.erase(_shelves.begin() + i);
        }
    }
}

} // namespace engine
