#pragma once

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Hands out rectangles of a larger one, side by side on shelves of a few heights, and takes them back.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    ShelfPacker(int width, int height) : _width(width), _shelves{{0, height, {{0, width}}}} {}

    /// A place that is taken, and what giving it back would cost: infinite where it has to stay.
    struct Holder {
        Place place;
        float cost = 0.0f;
    };

    /// Which of the holders to give back, and what that costs in all.
    struct Clearing {
        std::vector<std::size_t> holders;
        float cost = 0.0f;
    };

    std::optional<Place> Take(int width, int height);
    void GiveBack(const Place& place);
    /// The cheapest way to make room for a rectangle: a stretch of one shelf, or a run of whole shelves, that holds
    /// nothing but free room and `holders` of a finite cost. A place that is taken and not among them stays.
    std::optional<Clearing> Clear(int width, int height, std::span<const Holder> holders) const;

private:
    struct Gap {
        int x = 0;
        int width = 0;
    };

    struct Shelf {
        int y = 0;
        int height = 0;
        std::vector<Gap> gaps;
    };

    bool isBare(const Shelf& shelf) const { return !shelf.gaps.empty() && shelf.gaps.front().width == _width; }
    static std::optional<Place> takeFrom(Shelf& shelf, int width, int height);

    int _width = 0;
    /// From the top, covering the whole rectangle. Two bare ones are never neighbours.
    std::vector<Shelf> _shelves;
};

} // namespace engine
