/*
 * Emits a burst of icons and steers them by hand to a target, ending each one as it arrives.
 * StartAnim uses up the route that was set beforehand and starts one of two routines: fly for the
 * straight way, flyAlong when there are points to pass. The routine moves the living particles
 * frame by frame until none is left or the time limit is reached, then runs the callback and gives
 * the object back.
 */
#include "foundation/widgets/CollectCoinEffect.h"

#include "engine/render/Particles.h"
#include "engine/scene/Object.h"
#include "foundation/pools/Assets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace foundation {

using engine::Particles;
using engine::Vec2;

namespace {

constexpr float ForcedSeconds = 1.5f;
constexpr float ArrivalShare = 0.05f;
constexpr float ShapeUnit = 24.0f;
constexpr float SlowestScatter = 300.0f;
constexpr float FastestScatter = 800.0f;
/// The share of a routed flight over which the coins set off, one after another.
constexpr float Stagger = 0.6f;
/// How soon a routed coin that spilled aside comes onto its route.
constexpr float SettleSeconds = 0.12f;

// Widens the cloud with the number of coins: up to 4 give a radius of 24, 5 to 19 give 72, and 20
// or more give 168, before the route's reach is applied.
float shapeScale(int amount)
{
    return amount <= 4 ? 1.0f : amount <= 19 ? 3.0f : 7.0f;
}

/// A line through points, measured by the share of its length.
class Guide {
public:
    explicit Guide(std::vector<Vec2> points) : _points(std::move(points))
    {
        for (std::size_t i = 1; i < _points.size(); ++i) {
            _length += engine::Distance(_points[i - 1], _points[i]);
        }
    }

    Vec2 At(float share) const
    {
        float left = std::clamp(share, 0.0f, 1.0f) * _length;
        // Walks the legs until the rest fits into one: with legs of 30 and 10, a share of 0.8 is
        // 32, which ends 2 into the second leg. Legs without length are passed over, so nothing is
        // divided by zero.
        for (std::size_t i = 1; i < _points.size(); ++i) {
            const float leg = engine::Distance(_points[i - 1], _points[i]);
            if (left <= leg && leg > 0.0f) {
                return _points[i - 1] + (_points[i] - _points[i - 1]) * (left / leg);
            }
            left -= leg;
        }
        return _points.back();
    }

    /// How far along it the point nearest to `point` lies.
    float ShareNearest(Vec2 point) const
    {
        float nearest = std::numeric_limits<float>::max();
        float share = 0.0f;
        float before = 0.0f;
        // Drops a perpendicular on each leg, kept within its ends. On equal distances the earlier
        // leg wins.
        for (std::size_t i = 1; i < _points.size(); ++i) {
            const Vec2 from = _points[i - 1];
            const Vec2 leg = _points[i] - from;
            const float length = engine::Length(leg);
            const float along =
                length > 0.0f ? std::clamp(engine::Dot(point - from, leg) / length, 0.0f, length) : 0.0f;
            const Vec2 foot = length > 0.0f ? from + leg * (along / length) : from;
            if (const float distance = engine::Distance(point, foot); distance < nearest) {
                nearest = distance;
                share = _length > 0.0f ? (before + along) / _length : 1.0f;
            }
            before += length;
        }
        return share;
    }

private:
    std::vector<Vec2> _points;
    float _length = 0.0f;
};

/// Slow to leave and slow to arrive.
float eased(float share)
{
    const float t = std::clamp(share, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

void build(engine::Object& object)
{
    // Local space matches the targets that come from ToLocal, and the real clock matches the
    // RealDelta by which the routines step.
    object.Add<CollectCoinEffect>(object.Add<Particles>({.pictures = {"ui/coin"},
                                                         .playOnEnable = false,
                                                         .speed = {SlowestScatter, FastestScatter},
                                                         .drag = 4.0f,
                                                         .size = {0.7f, 0.9f},
                                                         .spin = {-120, 120},
                                                         .alphaOverLife = {},
                                                         .space = engine::Space::Local,
                                                         .clock = engine::Clock::Real}));
}

} // namespace

CollectCoinEffect& CollectCoinEffect::Spawn(engine::Object& parent)
{
    return Assets::Clone<CollectCoinEffect>({"CollectCoinEffect", build}, &parent);
}

void CollectCoinEffect::StartAnim(int amount, Vec2 startPos, Vec2 endPos, float transitionTime,
                                  engine::Callback<> callback, bool forceDestroy, bool isEffectStamina)
{
    // Moved first, because the ToLocal calls below measure from here.
    GetObject().SetPosition(startPos);
    _onComplete = std::move(callback);
    _particles.SetPictures({isEffectStamina ? "ui/bolt" : "ui/coin"});
    // Taken out and reset, so a later flight without SetRoute scatters all round and flies
    // straight.
    const Route route = std::exchange(_route, {});
    Particles::Options& settings = _particles.Settings();
    settings.maxCount = amount;
    settings.lifetime = transitionTime;
    settings.radius = {0.0f, ShapeUnit * shapeScale(amount) * route.reach};
    settings.speed = {SlowestScatter * route.reach, FastestScatter * route.reach};
    settings.direction = route.direction;
    settings.spread = route.arc;
    _particles.Emit(amount);

    const Vec2 target = GetObject().ToLocal(endPos);
    const float limit = forceDestroy ? ForcedSeconds : transitionTime;
    if (route.via.empty()) {
        StartRoutine(fly(target, ArrivalShare * engine::Length(target), transitionTime, limit));
        return;
    }
    std::vector<Vec2> guide{Vec2{}};
    for (const Vec2& point : route.via) {
        guide.push_back(GetObject().ToLocal(point));
    }
    guide.push_back(target);
    StartRoutine(flyAlong(std::move(guide), transitionTime, limit));
}

// Drops what the last user left, so a pooled effect keeps neither an old callback nor a route that
// was never flown.
void CollectCoinEffect::OnRecycle()
{
    _onComplete = nullptr;
    _route = {};
}

engine::Task<> CollectCoinEffect::fly(Vec2 target, float minDistance, float transitionTime, float limit)
{
    float played = 0.0f;
    do {
        co_await engine::NextFrame();
        const float step = engine::Time::RealDelta();
        played += step;
        for (Particles::Particle& coin : _particles.Living()) {
            const float left = coin.lifetime - coin.age;
            if (coin.age < transitionTime * 0.5f) {
                continue;
            }
            if (left <= step || engine::Distance(coin.position, target) <= minDistance) {
                coin.age = coin.lifetime;
            } else {
                // Closes as much of the gap as this frame takes of the time left: with 0.5 s left,
                // a step of 0.1 covers a fifth. The test above keeps that share below 1, so no
                // coin overshoots.
                coin.position += (target - coin.position) * (step / left);
            }
        }
    } while (played < limit && _particles.IsAlive());
    // Called before the object is given up, because OnRecycle clears the callback.
    _onComplete();
    Assets::Destroy(GetObject());
}

engine::Task<> CollectCoinEffect::flyAlong(std::vector<Vec2> points, float transitionTime, float limit)
{
    // The coins leave the cloud one after another and run along the route as a stream, each keeping its share of
    // what is left of its way. A coin that does not sway has no use for its sway's phase, a random angle, which
    // here says how late it sets off.
    const Guide guide(std::move(points));
    const float scatter = transitionTime * 0.5f;
    const auto progress = [&](const Particles::Particle& coin, float age) {
        // A phase between 0 and a full turn delays the coin by 0 to 0.6 of the second half, and
        // its own run takes the other 0.4. In a flight of 1 s, half a turn waits 0.3: the coin
        // leaves at 0.65 s and arrives at 0.85 s.
        const float late = coin.swayPhase / (2.0f * engine::Pi) * Stagger;
        return eased(((age - scatter) / (transitionTime - scatter) - late) / (1.0f - Stagger));
    };
    float played = 0.0f;
    do {
        co_await engine::NextFrame();
        const float step = engine::Time::RealDelta();
        played += step;
        for (Particles::Particle& coin : _particles.Living()) {
            const float was = progress(coin, coin.age - step);
            const float now = progress(coin, coin.age);
            if (now <= 0.0f) {
                continue;
            }
            if (now >= 1.0f) {
                coin.position = guide.At(1.0f);
                coin.age = coin.lifetime;
                continue;
            }
            const float share = guide.ShareNearest(coin.position);
            const Vec2 aside = coin.position - guide.At(share);
            // Shrinks the way that remains as the eased progress does: at a share of 0.2, going
            // from 0.5 to 0.6 keeps 0.4 / 0.5 of the remaining 0.8, which gives 0.36. `was` is
            // below 1 here, so the division holds.
            const float next = 1.0f - (1.0f - share) * (1.0f - now) / (1.0f - was);
            coin.position = guide.At(next) + aside * std::exp(-step / SettleSeconds);
            // The scatter's speed is dropped, or it would keep pushing the coin off the route.
            coin.velocity = {};
        }
    } while (played < limit && _particles.IsAlive());
    _onComplete();
    Assets::Destroy(GetObject());
}

} // namespace foundation
