#include "foundation/widgets/CollectCoinEffect.h"

#include "engine/render/Particles.h"
#include "engine/scene/Object.h"
#include "foundation/pools/Assets.h"

namespace foundation {

using engine::Particles;
using engine::Vec2;

namespace {

constexpr float ForcedSeconds = 1.5f;
constexpr float ArrivalShare = 0.05f;
constexpr float ShapeUnit = 24.0f;

float shapeScale(int amount)
{
    return amount <= 4 ? 1.0f : amount <= 19 ? 3.0f : 7.0f;
}

void build(engine::Object& object)
{
    object.Add<CollectCoinEffect>(object.Add<Particles>({.pictures = {"ui/coin"},
                                                         .playOnEnable = false,
                                                         .speed = {300, 800},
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
    GetObject().SetPosition(startPos);
    _onComplete = std::move(callback);
    _particles.SetPictures({isEffectStamina ? "ui/bolt" : "ui/coin"});
    Particles::Options& settings = _particles.Settings();
    settings.maxCount = amount;
    settings.lifetime = transitionTime;
    settings.radius = {0.0f, ShapeUnit * shapeScale(amount)};
    _particles.Emit(amount);

    const Vec2 target = GetObject().ToLocal(endPos);
    StartRoutine(fly(target, ArrivalShare * engine::Length(target), transitionTime,
                     forceDestroy ? ForcedSeconds : transitionTime));
}

void CollectCoinEffect::OnRecycle()
{
    _onComplete = nullptr;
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
                coin.position += (target - coin.position) * (step / left);
            }
        }
    } while (played < limit && _particles.IsAlive());
    _onComplete();
    Assets::Destroy(GetObject());
}

} // namespace foundation
