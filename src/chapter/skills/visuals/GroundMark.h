#pragma once

#include "engine/core/Math.h"

namespace chapter {

/// How a zone lies on the ground: as a mark that lets the field and all on it show through.
///
/// Late in a fight zones well up by the dozen, and mostly at the same walls, where shurikens bounce. Laid over each
/// other at one strength they would add up to a solid floor. So each mark is drawn at its share of `MostAlpha`: the
/// alpha which, laid as many times as there are marks over its own, comes to `MostAlpha`. Where marks overlap they are
/// together no more opaque than a lone mark, and a lone mark is drawn at `MostAlpha` itself.
class GroundMark {
public:
    static constexpr float MostAlpha = 0.5f;

    GroundMark() = default;
    GroundMark(const GroundMark&) = delete;
    GroundMark& operator=(const GroundMark&) = delete;
    ~GroundMark() { Lift(); }

    /// Puts it on the ground, a circle of that radius, among the other marks laid.
    void Lay(engine::Vec2 centre, float radius);
    void Lift();

    /// The alpha to draw it at, moving in `seconds` towards its share as other marks come and go under and over it.
    float Alpha(float seconds);

    /// The marks laid now.
    static int Laid();

private:
    bool reaches(const GroundMark& other) const;
    float share() const;

    engine::Vec2 _centre{};
    float _radius = 0.0f;
    bool _laid = false;
    /// The marks laid that reach over this one, itself among them; kept as marks come and go, since a late fight lays
    /// hundreds and counting them all again for each would grow with their square.
    int _over = 0;
    float _share = MostAlpha;
    float _alpha = 0.0f;
};

} // namespace chapter
