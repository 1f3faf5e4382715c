/*
 * Ties the parts of the dojo screen together: a tab picks a kind, the list shows its catalogue,
 * and the info panel shows the selected cell. The constructor wires them once, so that a selection
 * fills the panel and a change in the panel redraws the list. Tutorials run across this,
 * influencing which tab opens first and blocking the back key.
 */
#include "hub/legacy/dojo/Dojo.h"

#include "common/CoinPanel.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/XStaticToggleList.h"
#include "hub/legacy/dojo/DojoItemInfo.h"
#include "hub/legacy/dojo/DojoItemList.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"

namespace hub::legacy {

using services::TrackingManager;

Dojo::Dojo(Layout layout) : _layout(std::move(layout))
{
    _layout.close.OnClicked.Subscribe(this, &Dojo::close);
    _layout.itemTypes.OnToggleTouch.Subscribe(
        this, [this](const foundation::XStaticToggleList::ToggleData& toggle) { onSelectTab(toggle.Name); });
    _layout.items.OnSelected.Subscribe(this, [this](DojoSelectableItem& cell) {
        hideCloseDojoTutorial();
        _layout.itemInfo.SetData(cell.Data());
    });
    _layout.itemInfo.OnStateChanged.Subscribe(this, [this] { _layout.items.Refresh(); });
    _layout.itemInfo.OnCompleteTutorial.Subscribe(this, &Dojo::completeTutorialDojo);
    _layout.itemInfo.OnTapButton.Subscribe(this, &Dojo::hideCloseDojoTutorial);
}

void Dojo::OnActive(const foundation::DataPtr&)
{
    _layout.coinPanel.Init(true);
    endTutorials();

    const DojoTab* tab = checkTutorialDojo();
    // With no tutorial tab to open, the screen starts on power-ups if their tutorial is done and
    // on katanas otherwise. Only this path tracks openedScreen.
    if (!tab) {
        const DojoTab& powerUps = DojoTab::Of(DojoKind::PowerUp);
        const bool knowsPowerUps = platform::Preferences::GetInt(powerUps.tutorialKey) == TutorialDone;
        tab = knowsPowerUps ? &powerUps : &DojoTab::Of(DojoKind::Katana);
        TrackingManager::TrackOpenScreen(tab->openedScreen);
    }
    _layout.itemTypes.Init(tab->name);
    // Called directly, because onSelectTab would also track the tab as touched.
    showTab(*tab);
}

void Dojo::OnShown()
{
    // Starts a tutorial only if none is running and one is due.
    if (!_isTutorial && checkTutorialDojo()) {
        startNextTutorial();
    }
}

void Dojo::OnHidden()
{
    _chain.Cancel();
    hideCloseDojoTutorial();
    _layout.coinPanel.OnHidden();
    _layout.itemTypes.OnHidden();
}

void Dojo::OnKeyBack()
{
    // The back key does nothing during a tutorial; the close button calls close directly and skips
    // this test.
    if (!_isTutorial) {
        close();
    }
}

void Dojo::close()
{
    hideCloseDojoTutorial();
    foundation::SceneManager::Close(false);
}

void Dojo::onSelectTab(std::string_view name)
{
    for (const DojoTab& tab : DojoTab::All()) {
        if (tab.name == name) {
            showTab(tab);
            TrackingManager::TrackOpenScreen(tab.touchedScreen);
        }
    }
}

void Dojo::showTab(const DojoTab& tab)
{
    hideCloseDojoTutorial();
    for (std::size_t i = 0; i < _layout.tabFocusIcons.size(); ++i) {
        // The icons must stand in the order of the DojoKind values, as the index is cast to a
        // kind.
        _layout.tabFocusIcons[i]->SetActive(static_cast<DojoKind>(i) == tab.kind);
    }
    _layout.items.SetData(DojoEntry::Catalogue(tab.kind));
}

} // namespace hub::legacy
