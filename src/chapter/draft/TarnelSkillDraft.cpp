/*
 * Runs one card draft from deal to close. OnActive takes the argument and deals the cards, OnShown
 * spins them, and spinReels arms the buttons when the last reel stops; then a pick closes the
 * popup, or a reroll replaces the choices and spins again. _armed is the gate for picks and
 * rerolls alike, and prepareCards shuts it whenever cards are dealt. OnHidden lets go of the data
 * and closes it.
 */
#include "chapter/draft/TarnelSkillDraft.h"

#include "chapter/draft/SkillCard.h"
#include "common/AdCoins.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/Widgets.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"

#include <fmt/format.h>

namespace chapter {

using foundation::SceneManager;
using services::TrackingManager;

namespace {

constexpr std::array<float, TarnelSkillDraft::CardCount> ReelSeconds{1.2f, 1.4f, 1.6f};

} // namespace

TarnelSkillDraft::TarnelSkillDraft(const Layout& layout) : _layout(layout)
{
    for (size_t index = 0; index < CardCount; ++index) {
        layout.cards[index]->Button().OnClicked.Subscribe(this, [this, index] { pick(index); });
    }
    layout.rerollForAd.OnClicked.Subscribe(this, &TarnelSkillDraft::onWatchAd);
    layout.rerollForCoins.OnClicked.Subscribe(this, &TarnelSkillDraft::onPay);
}

void TarnelSkillDraft::OnActive(const foundation::DataPtr&)
{
    _data = Argument<CardDraft::Data>();
    _cost = G::DataService().BlockConfig().RerollCost;
    widgets::PartsOf(_layout.rerollForCoins).price->SetText(std::to_string(_cost));
    prepareCards();
}

void TarnelSkillDraft::OnShown()
{
    _spin.Restart(spinReels());
}

void TarnelSkillDraft::OnHidden()
{
    // _data is emptied first, so prepareCards finds no choices and clears all three cards; the
    // local copy keeps the data alive for Close.
    const auto data = std::exchange(_data, nullptr);
    prepareCards();
    if (data) {
        data->Close();
    }
}

size_t TarnelSkillDraft::cardsDealt() const
{
    return _data ? std::min(_data->Choices.size(), CardCount) : 0;
}

void TarnelSkillDraft::prepareCards()
{
    // A spin still under way would otherwise arm the buttons later, over the new cards.
    _spin.Cancel();
    setArmed(false);
    for (size_t index = 0; index < CardCount; ++index) {
        _layout.cards[index]->Deal(index < cardsDealt() ? _data->Choices[index].Def : nullptr);
    }
}

engine::Task<> TarnelSkillDraft::spinReels()
{
    engine::Tween slowest;
    for (size_t index = 0; index < cardsDealt(); ++index) {
        slowest = _layout.cards[index]->Spin(ReelSeconds[index]);
    }
    if (slowest.IsActive()) {
        co_await slowest.Finished();
    }
    setArmed(true);
    for (size_t index = 0; index < cardsDealt(); ++index) {
        _layout.cards[index]->Reveal();
    }
}

void TarnelSkillDraft::setArmed(bool armed)
{
    _armed = armed;
    for (SkillCard* card : _layout.cards) {
        card->Button().SetEnable(armed);
    }
    _layout.rerollForAd.SetEnable(armed);
    _layout.rerollForCoins.SetEnable(armed);
}

void TarnelSkillDraft::pick(size_t index)
{
    // Disarms as it tests, so a second tap before the popup has gone cannot pick twice. With no
    // cards dealt it still closes, without a pick.
    if (!std::exchange(_armed, false)) {
        return;
    }
    if (index < cardsDealt()) {
        _data->OnPick(*_data->Choices[index].Def);
    }
    SceneManager::Close(true, SceneName());
}

bool TarnelSkillDraft::canReroll() const
{
    return _armed && _data && _data->OnReroll;
}

// Call only after canReroll: _data and OnReroll are used unchecked.
void TarnelSkillDraft::reroll()
{
    _data->Choices = _data->OnReroll();
    prepareCards();
    _spin.Restart(spinReels());
}

void TarnelSkillDraft::onPay()
{
    if (!canReroll()) {
        return;
    }
    data::ProfileService& profile = G::ProfileService();
    if (profile.Coin() < _cost) {
        SceneManager::Popup(C::Scenes::TarnelNotEnoughGold, true);
        return;
    }
    profile.ConsumeCoin(_cost);
    // The tracked number is one more than the chapter id, padded to four digits: id 4 gives
    // "0005".
    const std::string levelId = fmt::format("{:04}", _data->ChapterId + 1);
    TrackingManager::TrackSpendVirtualCurrency("coins", _cost, "reroll", levelId);
    TrackingManager::TrackBiResourceEvent("sink", "n/a", "reroll", "coins", _cost, levelId, profile.Coin());
    reroll();
}

void TarnelSkillDraft::onWatchAd()
{
    const auto onClosed = [this](bool earned) {
        // Asked again because the draft may have been picked from or hidden while the video ran.
        if (earned && canReroll()) {
            reroll();
        }
    };
    if (canReroll() && !services::RewardedVideo::TryShow(this, "reward_reroll", onClosed)) {
        common::AdCoins::ShowNoVideo();
    }
}

} // namespace chapter
