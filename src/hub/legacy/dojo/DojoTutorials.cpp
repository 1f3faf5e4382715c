/*
 * Leads the player through the tabs whose tutorial is still pending, one after another.
 * startNextTutorial opens the first tab that can be taught and leaves its guides up;
 * completeTutorialDojo takes them down, stores the result and starts the coroutine that leads on
 * to the next one. Progress lives in preferences, one key per tab, so the chain picks up at the
 * first pending tab whenever it looks. When none is left, the room is unlocked and a hint points
 * at the close button after a delay.
 */
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/XSkeletonGraphic.h"
#include "foundation/widgets/XStaticToggleList.h"
#include "hub/legacy/dojo/Dojo.h"
#include "hub/legacy/dojo/DojoItemInfo.h"
#include "hub/legacy/dojo/DojoItemList.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"

namespace hub::legacy {

using engine::RealSeconds;
using engine::Task;
using platform::Preferences;
using services::TrackingManager;

namespace {

constexpr float SpecialAttackDelay = 0.5f;
constexpr float NextTutorialDelay = 1.0f;
constexpr float CloseHintDelay = 1.5f;

void point(foundation::XSkeletonGraphic& hand)
{
    hand.GetObject().SetActive(true);
    hand.SetAnimationName("tutorial_click");
}

void trackStep(DojoKind kind, int step)
{
    TrackingManager::TrackTutorialStep(DojoTab::Of(kind).stepPrefix + std::to_string(step));
}

} // namespace

const DojoTab* Dojo::checkTutorialDojo()
{
    for (const DojoTab& tab : DojoTab::All()) {
        if (Preferences::GetInt(tab.tutorialKey) == TutorialPending) {
            return &tab;
        }
    }
    return nullptr;
}

void Dojo::startNextTutorial()
{
    _isTutorial = true;
    _layout.close.SetEnable(false);
    // Terminates because a tab that cannot be taught is marked done before the next look, so
    // checkTutorialDojo does not return it again.
    while (const DojoTab* tab = checkTutorialDojo()) {
        if (initTutorialDojo(*tab)) {
            return;
        }
        // Its item is equipped already or costs too much, so it would hold the player here for good.
        Preferences::SetInt(tab->tutorialKey, TutorialDone);
        TrackingManager::TrackTutorialComplete();
        _layout.items.Refresh();
    }
    _chain.Start(initRemainTutorial());
}

bool Dojo::initTutorialDojo(const DojoTab& tab)
{
    _layout.itemTypes.Init(tab.name);
    _layout.itemTypes.ActiveTutorial(tab.name);
    TrackingManager::TrackOpenScreen(tab.openedScreen);
    showTab(tab);
    if (tab.firstUnlockedKey) {
        _layout.items.SelectItemByID(Preferences::GetString(tab.firstUnlockedKey));
    }
    _layout.items.ActiveTutorial();
    // A false result comes before any guide is shown, so the caller can go on to another tab with
    // no guide to take down.
    if (!_layout.itemInfo.CanCompleteTutorial(tab.kind)) {
        return false;
    }

    const bool isUpgrade = tab.kind == DojoKind::PowerUp;
    _isTeaching = true;
    _layout.tutorial.SetActive(true);
    // Upgrading stays locked unless the power-up tab is being taught, where the upgrade is the
    // step itself; hideGuides lifts the lock.
    _layout.itemInfo.LockUpgrade(!isUpgrade);
    point(isUpgrade ? _layout.upgradeHand : _layout.equipHand);
    (isUpgrade ? _layout.upgradeMask : _layout.equipMask).SetActive(true);
    _layout.typeMask.SetParent(&_layout.itemTypes.GetToggleByName(tab.name));
    _layout.typeMask.SetActive(true);
    trackStep(tab.kind, 1);
    return true;
}

void Dojo::completeTutorialDojo(DojoKind kind)
{
    // Ignores calls outside a lesson, and a repeat for the same one, since hideGuides clears the
    // flag.
    if (!_isTeaching) {
        return;
    }
    hideGuides();
    Preferences::SetInt(DojoTab::Of(kind).tutorialKey, TutorialDone);
    trackStep(kind, 2);
    TrackingManager::TrackTutorialComplete();
    _chain.Start(kind == DojoKind::Katana ? showSpecialAttackTutorial() : initRemainTutorial());
}

Task<> Dojo::showSpecialAttackTutorial()
{
    co_await RealSeconds(SpecialAttackDelay);
    // Shared between the coroutine and the callback, so the flag stays valid whichever of the two
    // is released last.
    const auto isRead = std::make_shared<bool>(false);
    const auto data = std::make_shared<foundation::Data>();
    data->OnHidden = [isRead](foundation::Controller&) { *isRead = true; };
    foundation::SceneManager::View(C::Scenes::SpecialAttack, false, true, data);
    while (!*isRead) {
        co_await engine::NextFrame();
    }
    trackStep(DojoKind::Katana, 3);
    TrackingManager::TrackTutorialComplete();
    co_await initRemainTutorial();
}

Task<> Dojo::initRemainTutorial()
{
    if (checkTutorialDojo()) {
        co_await RealSeconds(NextTutorialDelay);
        startNextTutorial();
        co_return;
    }
    endTutorials();
    _layout.itemTypes.Init();
    // The tap that ended the chain must not also dismiss the hint.
    co_await engine::NextFrame();
    _closeHint.Restart(showCloseDojoTutorial());
}

void Dojo::endTutorials()
{
    _isTutorial = false;
    hideGuides();
    _layout.items.Reset();
    _layout.close.SetEnable(true);
}

void Dojo::hideGuides()
{
    _isTeaching = false;
    _layout.itemInfo.LockUpgrade(false);
    for (engine::Object* guide : {&_layout.tutorial, &_layout.upgradeHand.GetObject(), &_layout.equipHand.GetObject(),
                                  &_layout.upgradeMask, &_layout.equipMask, &_layout.typeMask}) {
        guide->SetActive(false);
    }
}

Task<> Dojo::showCloseDojoTutorial()
{
    co_await RealSeconds(CloseHintDelay);
    point(_layout.closeHand);
}

void Dojo::hideCloseDojoTutorial()
{
    // Cancels the wait first; a hint still pending would otherwise show the hand again after it
    // was hidden.
    _closeHint.Cancel();
    _layout.closeHand.GetObject().SetActive(false);
}

} // namespace hub::legacy
