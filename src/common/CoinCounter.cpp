/*
 * Shows the coin balance in a pill and animates the number towards a new balance. Coin changes
 * refresh the number at once unless a hold is on; a hold ends when a count completes or the
 * counter is hidden. The number last shown is kept, so that a count can start from it.
 */
#include "common/CoinCounter.h"

#include "data/profile/ProfileService.h"
#include "engine/animation/Tweens.h"
#include "foundation/G.h"
#include "foundation/utils/StringHelper.h"
#include "kit/Kit.h"

namespace common {

namespace tween = engine::tween;
using engine::Ease;
using foundation::Topic;

namespace {
constexpr float Swell = 1.3f;
constexpr float SwellSeconds = 0.2f;
constexpr float CountSeconds = 0.4f;
} // namespace

CoinCounter& CoinCounter::Build(kit::Parent canvas)
{
    auto& pill = kit::Pill(canvas, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});
    return pill.GetObject().Add<CoinCounter>(pill.Text, pill.Icon->GetObject());
}

engine::Vec2 CoinCounter::Target() const
{
    return _icon.Position();
}

void CoinCounter::HoldAt(int coins)
{
    // A running count would go on overwriting the number, so it is stopped first.
    tween::Kill(*this);
    Hold();
    show(coins);
}

void CoinCounter::CountUp(engine::Callback<> then)
{
    // Finishing a running count ends in the completion below, which lifts the hold, so the hold is
    // taken again afterwards.
    tween::Kill(*this, engine::Finish::Yes);
    Hold();
    // Both ends are fixed here: from 120 to 150, a `t` of 0.5 shows 135.
    const auto count = [this, from = _shown, to = G::ProfileService().Coin()](float t) {
        show(from + engine::RoundToInt(static_cast<float>(to - from) * t));
    };
    engine::Object& text = _text.GetObject();
    tween::Sequence(*this)
        .Append(tween::Scale(text, Swell, SwellSeconds).SetEase(Ease::OutBack))
        .Join(tween::Value(*this, 0.0f, 1.0f, CountSeconds, count))
        .Append(tween::Scale(text, 1.0f, SwellSeconds).SetEase(Ease::InBack))
        .OnRealTime()
        .OnComplete([this, then] {
            _animatingCoinText = false;
            // Picks up a balance that changed during the count.
            refreshCoin();
            then();
        });
}

void CoinCounter::OnEnable()
{
    G::MessageBus().Subscribe(Topic::CoinChange, this);
    refreshCoin();
}

void CoinCounter::OnDisable()
{
    G::MessageBus().UnSubscribe(Topic::CoinChange, this);
    tween::Kill(*this);
    // The count may have been stopped in mid-swell; without the reset the text would come back
    // enlarged.
    _text.GetObject().SetLocalScale(1.0f);
    _animatingCoinText = false;
}

void CoinCounter::OnEvent(const foundation::Event&)
{
    refreshCoin();
}

void CoinCounter::refreshCoin()
{
    if (!_animatingCoinText) {
        show(G::ProfileService().Coin());
    }
}

void CoinCounter::show(int coins)
{
    _shown = coins;
    _text.SetText(foundation::StringHelper::Grouped(coins));
}

} // namespace common
