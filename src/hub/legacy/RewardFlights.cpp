#include "hub/legacy/RewardFlights.h"

#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/pools/Assets.h"
#include "foundation/widgets/CollectCoinEffect.h"

namespace hub::legacy {

using engine::Vec2;

namespace {

constexpr int FlyingCoins = 50;
constexpr float FlightSeconds = 4.0f;

} // namespace

void RewardFlights::Coins(Vec2 from, Vec2 to)
{
    fly(FlyingCoins, from, to, false);
}

void RewardFlights::Stamina(int amount, Vec2 from, Vec2 to)
{
    fly(amount, from, to, true);
}

void RewardFlights::fly(int amount, Vec2 from, Vec2 to, bool isStamina)
{
    std::erase_if(_effects, [](const auto& effect) { return !effect.Live(); });
    auto& effect = foundation::CollectCoinEffect::Spawn(GetObject());
    _effects.emplace_back(effect.GetObject());
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinDrop1);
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
