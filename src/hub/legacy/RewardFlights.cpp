#include "hub/legacy/RewardFlights.h"

#include "engine/ui/RectTransform.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/pools/Assets.h"
#include "foundation/widgets/CollectCoinEffect.h"
#include "kit/Plate.h"

#include <cmath>

namespace hub::legacy {

using engine::Vec2;

namespace {

constexpr int FlyingCoins = 50;
constexpr float FlightSeconds = 4.0f;
/// A routed flight spills out of its source towards its way, in a narrow fan no longer than the source is wide.
constexpr float ScatterReach = 0.25f;
constexpr float ScatterArc = 40.0f;
/// How far in from the counter's outer end the side lane runs, and how far under the counter the coins go across.
constexpr float LaneInset = 10.0f;
constexpr float UnderCounter = 40.0f;

} // namespace

std::vector<Vec2> RewardFlights::UpTheSide(Vec2 from, const kit::Plate& counter, bool rightSide)
{
    const engine::Rect pill = engine::ui::RectTransform::Of(counter.Background.GetObject()).CanvasRect();
    const Vec2 icon = counter.Icon->GetObject().Position();
    const float lane = rightSide ? pill.max.x - LaneInset : pill.min.x + LaneInset;
    const float under = pill.min.y - UnderCounter;
    return {{lane, from.y}, {lane, under}, {icon.x, under}};
}

void RewardFlights::Coins(Vec2 from, Vec2 to, std::vector<Vec2> via)
{
    fly(FlyingCoins, from, to, std::move(via), false);
}

void RewardFlights::Stamina(int amount, Vec2 from, Vec2 to, std::vector<Vec2> via)
{
    fly(amount, from, to, std::move(via), true);
}

void RewardFlights::fly(int amount, Vec2 from, Vec2 to, std::vector<Vec2> via, bool isStamina)
{
    std::erase_if(_effects, [](const auto& effect) { return !effect.Live(); });
    auto& effect = foundation::CollectCoinEffect::Spawn(GetObject());
    _effects.emplace_back(effect.GetObject());
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinDrop1);
    if (!via.empty()) {
        const Vec2 out = via.front() - from;
        const float towards = engine::Length(out) > 0.0f ? std::atan2(out.y, out.x) * engine::RadToDeg : 90.0f;
        effect.SetRoute({.via = std::move(via), .reach = ScatterReach, .direction = towards, .arc = ScatterArc});
    }
    effect.StartAnim(amount, from, to, FlightSeconds, {}, false, isStamina);
}

void RewardFlights::OnDisable()
{
    for (const auto& flight : std::exchange(_effects, {})) {
        if (engine::Object* effect = flight.Live(); effect && !IsBeingDestroyed()) {
            foundation::Assets::Destroy(*effect);
        }
    }
}

} // namespace hub::legacy
