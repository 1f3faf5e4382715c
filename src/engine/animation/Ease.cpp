/*
 * Only the way in is written out for each family: the way out is its mirror image, and in-out
 * joins two half-sized copies. An ease is split into family and side by its place in the
 * enumeration, and parsing counts through the name tables in the same order, so all of these must
 * change together.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

#include <array>

namespace engine {

namespace {

// From `InSine` on, the eases are every family in every direction, in this order.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };
constexpr std::array<std::string_view, 9> FamilyNames{"Sine", "Quad", "Cubic",   "Quart", "Expo",
                                                      "Circ", "Back", "Elastic", "Bounce"};
constexpr std::array<std::string_view, 3> SideNames{"In", "Out", "InOut"};
constexpr std::size_t FirstShaped = static_cast<std::size_t>(Ease::InSine);

constexpr float ElasticPeriod = 0.3f;

/// A ball dropped from 0 onto 1, whose every hop lasts half as long as the one before.
float bounce(float t)
{
    constexpr float DropsInAll = 2.75f;
    const float time = t * DropsInAll;
    if (time < 1.0f) {
        return time * time;
    }
    // The hops last 1, 0.5 and 0.25, with their tops at 1.5, 2.25 and 2.625. For t = 0.6 the time
    // is 1.65, which gives 1 + 0.0225 - 0.25 = 0.7725.
    const float halfHop = time < 2.0f ? 0.5f : time < 2.5f ? 0.25f : 0.125f;
    const float fromApex = time - (3.0f - 3.0f * halfHop);
    return 1.0f + fromApex * fromApex - halfHop * halfHop;
}

float easeIn(Family family, float t, float overshoot)
{
    switch (family) {
    case Family::Sine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Expo:
        return std::exp2(10.0f * (t - 1.0f));
    case Family::Circ:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Family::Back:
        // Negative while t is below overshoot / (overshoot + 1), about 0.63 by default.
        return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Family::Elastic:
        return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Pi / ElasticPeriod);
    case Family::Bounce:
        return 1.0f - bounce(1.0f - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, float overshoot)
{
    // The ends are settled here because not every formula meets them: `Expo` would start at 2^-10
    // and not at 0.
    if (t <= 0.0f || t >= 1.0f || ease == Ease::Linear) {
        return Clamp01(t);
    }
    if (ease == Ease::Step) {
        return 0.0f;
    }
    // `OutQuad` lies 4 places after `InSine`: 4 / 3 gives family 1, `Quad`, and 4 % 3 gives side
    // 1, `Out`.
    const std::size_t index = static_cast<std::size_t>(ease) - FirstShaped;
    const auto family = static_cast<Family>(index / SideNames.size());
    switch (static_cast<Side>(index % SideNames.size())) {
    case Side::In:
        return easeIn(family, t, overshoot);
    case Side::Out:
        return 1.0f - easeIn(family, 1.0f - t, overshoot);
    case Side::InOut:
        break;
    }
    // For `InOutQuad` at 0.75, the distance to the nearer end is 0.25, doubled 0.5, squared 0.25
    // and halved 0.125, so the result is 0.875.
    const float half = easeIn(family, 2.0f * std::min(t, 1.0f - t), overshoot) / 2.0f;
    return t < 0.5f ? half : 1.0f - half;
}

std::optional<Ease> ParseEase(std::string_view name)
{
    if (name == "Linear") {
        return Ease::Linear;
    }
    if (name == "Step") {
        return Ease::Step;
    }
    std::size_t index = FirstShaped;
    for (const std::string_view family : FamilyNames) {
        for (const std::string_view side : SideNames) {
            // The remainder has to match as a whole: "InOutSine" also starts with "In", but
            // "OutSine" is no family, so the search goes on to "InOut".
            if (name.starts_with(side) && name.substr(side.size()) == family) {
                return static_cast<Ease>(index);
            }
            ++index;
        }
    }
    return std::nullopt;
}

} // namespace engine
