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
    std::vector<GroundMark*> laid;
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
    _over = reaches(*this) ? 1 : 0;
    Marks& all = marks();
    for (GroundMark* mark : all.laid) {
        if (reaches(*mark)) {
            ++mark->_over;
            ++_over;
        }
    }
    all.laid.push_back(this);
    _share = share();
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
    for (GroundMark* mark : all.laid) {
        if (reaches(*mark)) {
            --mark->_over;
        }
    }
}

float GroundMark::Alpha(float seconds)
{
    if (!_laid) {
        return _alpha;
    }
    _share = share();
    const float step = seconds / EaseSeconds;
    _alpha = std::clamp(_share, _alpha - step, _alpha + step);
    return _alpha;
}

int GroundMark::Laid()
{
    return int(marks().laid.size());
}

bool GroundMark::reaches(const GroundMark& other) const
{
    const float reach = _radius + other._radius;
    return engine::LengthSquared(other._centre - _centre) < reach * reach;
}

float GroundMark::share() const
{
    // n marks at a share each of 1 - (1 - MostAlpha)^(1/n) come to MostAlpha. Wherever m marks overlap, each overlaps
    // at least m, so together they come to MostAlpha at most.
    return 1.0f - std::pow(1.0f - MostAlpha, 1.0f / float(std::max(_over, 1)));
}

} // namespace chapter
