/*
 * Runs the quest screen. OnActive fills the cards from the profile and listens to their claim and
 * skip events; OnHidden undoes the subscriptions. A card only reports a tap: this screen changes
 * the quest through the service, pays the prize of a claim and has the card fold and refill
 * itself. While the first-claim lesson is pending and a quest can be claimed, closing and skipping
 * are refused.
 */
#include "hub/legacy/quests/Quest.h"

#include "classic/progress/StaminaManager.h"
#include "common/CoinPanel.h"
#include "common/YesNo.h"
#include "data/profile/ProfileService.h"
#include "engine/ui/RectTransform.h"
#include "foundation/screens/SceneManager.h"
#include "hub/legacy/RewardFlights.h"
#include "hub/legacy/quests/FirstClaim.h"
#include "hub/legacy/quests/QuestItemList.h"
#include "kit/Plate.h"
#include "platform/analytics/ICrashReporter.h"
#include "services/tracking/TrackingManager.h"

namespace hub::legacy {

using foundation::SceneManager;
using foundation::TextHelper;
using platform::Preferences;
using services::TrackingManager;

namespace {

constexpr float CardStagger = 0.2f;
/// How far in from a card's end its coins spring, beside its countdown.
constexpr float CoinSpring = 100.0f;

/// With nothing to claim, the lesson would shut the player in.
bool mustClaimFirst()
{
    return FirstClaim::IsPending() && G::QuestService().HaveQuestReadyClaimed();
}

void confirmSkip(engine::Ref<QuestItem> card)
{
    // The card may be gone by the time the dialog is answered. The service must change first, as
    // Hide ends by reading the quest's data afresh.
    if (card) {
        G::QuestService().SkipQuest(card->QuestID());
        G::QuestService().CountdownQuest();
        card->Hide();
        TrackingManager::TrackTapButton("btn_yes_skip_quest");
    }
}

} // namespace

Quest::Quest(const Layout& layout) : _layout(layout) {}

void Quest::OnActive(const foundation::DataPtr&)
{
    if (FirstClaim::IsPending()) {
        // Lets the claim hand appear again on this opening. It must come before the cards are
        // filled, as a card reads and sets this value while filling itself.
        Preferences::SetInt(C::PlayerPrefKeys::IsShowHandClaim, 0);
    }
    _layout.CoinPanel.Init(true);
    _layout.StaminaManager.Init(false);
    // The older menu hands out the first quests when it unlocks this screen; opened by other means, it does so itself.
    G::QuestService().InstanceFirstQuestList();
    _layout.Cards.SetData(G::ProfileService().GetAllQuestID());
    for (int i = 0; i < _layout.Cards.Count(); ++i) {
        QuestItem& card = _layout.Cards.GetItem(i);
        card.OnClaimQuest.Subscribe(this, &Quest::ClaimQuest);
        card.OnCloseQuest.Subscribe(this, &Quest::SkipQuest);
        // Cards unfold in turn: the third waits 0.4 seconds.
        card.Show(CardStagger * static_cast<float>(i));
        card.Init();
    }
    _layout.BtnClose.OnClicked.Subscribe(this, &Quest::closeBtnClick);
    platform::ICrashReporter::Instance().Log("Quest onActive");
}

void Quest::OnHidden()
{
    _layout.BtnClose.RemoveAllListeners();
    _layout.CoinPanel.OnHidden();
    for (int i = 0; i < _layout.Cards.Count(); ++i) {
        QuestItem& card = _layout.Cards.GetItem(i);
        card.OnClaimQuest.Unsubscribe(this);
        card.OnCloseQuest.Unsubscribe(this);
        card.OnRemoveItem();
    }
}

void Quest::closeBtnClick()
{
    if (mustClaimFirst()) {
        return;
    }
    TrackingManager::TrackTapButton("btn_close_quest");
    // With this at zero, QuestIcon no longer picks its new-quest badge.
    Preferences::SetInt(C::PlayerPrefKeys::NewQuest, 0);
    // Taken before the close, so that the callback can still run after it.
    const auto argument = Argument<Data>();
    SceneManager::Close(true, SceneName());
    if (argument) {
        argument->OnCloseQuest();
    }
}

void Quest::ClaimQuest(QuestItem& card)
{
    const std::string id = card.QuestID();
    G::QuestService().ClaimQuest(id);
    // Hide refills the card only when its fold ends, so Prize and Stamina below still belong to
    // the claimed quest.
    card.Hide();
    if (const int prize = card.Prize(); prize != QuestItem::NoReward) {
        G::ProfileService().AddCoin(prize, true);
        const std::string from = TrackingManager::SceneOpenQuest() + "_quest";
        TrackingManager::TrackEarnVirtualCurrency(from, "coins", prize, "n/a");
        // The coins were added above, so the balance sent includes the prize: 200 held and 50 won
        // are reported as 250.
        TrackingManager::TrackBiResourceEvent("source", from, "n/a", "coins", prize, "n/a", G::ProfileService().Coin());
        // From the card's far end, right of the countdown that it turns to, and up that side of the screen.
        const engine::Rect bounds = engine::ui::RectTransform::Of(card.GetObject()).CanvasRect();
        const engine::Vec2 start{bounds.max.x - CoinSpring, card.GetObject().Position().y};
        _layout.Flights.Coins(start, _layout.CoinPill.Icon->GetObject().Position(),
                              RewardFlights::UpTheSide(start, _layout.CoinPill, true));
    }
    if (const int stamina = card.Stamina(); stamina != QuestItem::NoReward) {
        _layout.StaminaManager.AddStaminaReward(stamina);
        TrackingManager::TrackEarnVirtualCurrency("quest", "stamina", stamina, "n/a");
    }
    TrackingManager::TrackTapButton("btn_claim_quest");
    // Finishing the lesson makes mustClaimFirst false, which lets the player close and skip again;
    // the tutorial events go out only with the claim that ends it.
    if (FirstClaim::IsPending()) {
        FirstClaim::Finish();
        TrackingManager::TrackTutorialStep("tt_unlock_quest_3");
        TrackingManager::TrackTutorialComplete();
    }
}

void Quest::SkipQuest(QuestItem& card)
{
    if (mustClaimFirst()) {
        return;
    }
    TrackingManager::TrackTapButton("btn_skip_quest");
    const auto question = std::make_shared<common::YesNo::Data>();
    question->ScreenName = "warning_skip_quest";
    question->Title = TextHelper::GetTextByKey("warning_skip_quest");
    question->Content = TextHelper::GetTextByKey("content_skip_quest");
    // The button handlers are set once the dialog is shown, when there is a screen to set them on.
    // The card is held by a checked reference, and nothing is skipped until yes is tapped.
    question->OnShown = [skipped = engine::Ref<QuestItem>(card)](Controller& screen) {
        auto& dialog = screen.As<common::YesNo>();
        dialog.OnYesBtnClicked = [skipped] { confirmSkip(skipped); };
        dialog.OnNoBtnClicked = [] { TrackingManager::TrackTapButton("btn_no_skip_quest"); };
    };
    SceneManager::View(C::Scenes::TarnelYesNo, false, true, question);
}

} // namespace hub::legacy
