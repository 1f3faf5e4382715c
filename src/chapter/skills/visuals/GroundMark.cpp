#include "chapter/skills/visuals/GroundMark.h"

#include "engine/core/Shared.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace chapter {

namespace {

/// A share is reached in about this long, so that a mark dims or brightens as its neighbours come and go, and does not
/// blink.
constexpr float EaseSeconds = 0.25f;

/// Every mark laid. On the main thread only, as zones are.
struct Marks {
    std::vector<const GroundMark*> laid;
    /// Counts the changes to `laid`, so that a mark counts its neighbours again only when they have changed.
    unsigned changes = 1;
};

Marks& marks()
{
    return engine::Shared<Marks>();
}

} // namespace

void GroundMark::Lay(engine::Vec2 centre, float radius)
{
    Lift();
    _centre = centre;
    _radius = radius;
    _laid = true;
    Marks& all = marks();
    all.laid.push_back(this);
    ++all.changes;
    _share = share();
    _seen = all.changes;
    // It comes in as those under it make room for it.
    _alpha = 0.0f;
}

void GroundMark::Lift()
{
    if (!std::exchange(_laid, false)) {
        return;
    }
    Marks& all = marks();
    std::erase(all.laid, this);
    ++all.changes;
}

float GroundMark::Alpha(float seconds)
{
    if (!_laid) {
        return _alpha;
    }
    if (const unsigned changes = marks().changes; changes != _seen) {
        _share = share();
        _seen = changes;
    }
    const float step = seconds / EaseSeconds;
    _alpha = std::clamp(_share, _alpha - step, _alpha + step);
    return _alpha;
}

int GroundMark::Laid()
{
    return int(marks().laid.size());
}

float GroundMark::share() const
{
    // Itself and every mark that reaches over it: n marks at a share each of 1 - (1 - MostAlpha)^(1/n) come to
    // MostAlpha. Wherever m marks overlap, each overlaps at least m, so together they come to MostAlpha at most.
    const auto over = std::ranges::count_if(marks().laid, [this](const GroundMark* mark) {
        const float reach = _radius + mark->_radius;
        return engine::LengthSquared(mark->_centre - _centre) < reach * reach;
    });
    return 1.0f - std::pow(1.0f - MostAlpha, 1.0f / float(std::max<std::ptrdiff_t>(over, 1)));
}

} // namespace chapter
