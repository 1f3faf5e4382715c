/*
 * Shows the selected item and carries out the taps that buy, equip or upgrade it. SetData stores
 * the entry and updateData redraws everything from it; each successful action changes the profile
 * first and then calls updateData again. A purchase runs on into equip, so both end with the same
 * events. Before SetData there is no entry: upgrade and CanCompleteTutorial allow for that, while
 * equip and buy throw.
 */
#include "hub/legacy/dojo/DojoItemInfo.h"

#include "data/profile/ProfileService.h"
#include "data/tables/items/PowerUp.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/SceneManager.h"
#include "hub/legacy/dojo/StatPanel.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"

namespace hub::legacy {

using platform::Preferences;
using services::TrackingManager;

namespace {

constexpr float ShurikenIconScale = 1.2f;
// A speed of 8 lights 4 pips.
constexpr float PipsPerSpeed = 0.5f;

void playClick()
{
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::ButtonClick);
}

void showDialogNotEnoughCoin()
{
    foundation::SceneManager::View(C::Scenes::TarnelNotEnoughGold, false, true);
}

void showText(engine::ui::Text& label, const std::string& text, bool shown)
{
    label.SetText(text);
    label.GetObject().SetActive(shown);
}

void showPower(StatPanel& panel, int level, int levels, int rank)
{
    panel.SetDeactiveEnergys(static_cast<float>(levels));
    panel.SetActiveEnergys(static_cast<float>(level));
    panel.SetRank(static_cast<float>(rank));
}

} // namespace

DojoItemInfo::DojoItemInfo(const Layout& layout) : _layout(layout)
{
    _layout.button.OnBuy.Subscribe(this, &DojoItemInfo::buy);
    _layout.button.OnEquip.Subscribe(this, &DojoItemInfo::equip);
    _layout.upgrade.OnClicked.Subscribe(this, &DojoItemInfo::upgrade);
    _layout.levelUp.GetObject().SetActive(false);
    // The level-up figure is visible only while its animation plays: playAnimLevelUp shows it and
    // completion hides it again.
    _layout.levelUp.OnComplete.Subscribe(this, [this] { _layout.levelUp.GetObject().SetActive(false); });
}

void DojoItemInfo::SetData(const DojoEntry& entry)
{
    _data = entry;
    updateData();
}

bool DojoItemInfo::CanCompleteTutorial(DojoKind kind) const
{
    if (!_data || _data->Kind() != kind) {
        return false;
    }
    if (kind == DojoKind::PowerUp) {
        // The price is checked as well, because without enough coins the tap would open a dialog
        // instead of upgrading.
        return _data->CanUpgrade() && _data->UpgradePrice() <= G::ProfileService().Coin();
    }
    // The button's own state is asked, not the entry's. During the katana's tutorial the button
    // offers an equip for the katana in hand, which the entry itself reports as Selected.
    return _data->IsOffered() && _layout.button.ItemState() == DojoButton::State::Selectable;
}

void DojoItemInfo::updateData()
{
    const bool isBackground = _data->Kind() == DojoKind::Background;
    _layout.name.SetText(_data->Item().Name);
    _layout.itemDojo.SetActive(!isBackground);
    _layout.backgroundDojo.SetActive(isBackground);
    if (isBackground) {
        updateBackground();
    } else {
        updateItem();
    }

    _layout.button.GetObject().SetActive(_data->IsOffered());
    _layout.button.SetData(*_data);
    const bool canUpgrade = _data->CanUpgrade();
    _layout.upgrade.GetObject().SetActive(canUpgrade);
    // UpgradePrice is meaningful only for something that can be upgraded, so the old caption stays
    // on the hidden button otherwise.
    if (canUpgrade) {
        _layout.upgrade.SetText(std::to_string(_data->UpgradePrice()));
    }
}

void DojoItemInfo::updateItem()
{
    const data::DojoItem& item = _data->Item();
    const DojoKind kind = _data->Kind();
    _layout.icon.SetImagePath(item.ImagePath);
    _layout.icon.GetObject().SetLocalScale(kind == DojoKind::Shuriken ? ShurikenIconScale : 1.0f);
    // Both labels get the text and the kind decides which of the two is seen.
    showText(_layout.description, item.Description, kind != DojoKind::Character);
    showText(_layout.description2, item.Description, kind == DojoKind::Character);
    _layout.powerPanel.GetObject().SetActive(kind == DojoKind::Katana || kind == DojoKind::PowerUp);
    for (StatPanel* panel : {&_layout.fireratePanel, &_layout.speedPanel, &_layout.sizePanel}) {
        panel->GetObject().SetActive(kind == DojoKind::Shuriken);
    }
    updateStats();
}

void DojoItemInfo::updateStats()
{
    const data::ProfileService& profile = G::ProfileService();
    const data::DojoItem& item = _data->Item();
    if (_data->Kind() == DojoKind::Katana) {
        // Katanas have no ranks, so the panel is given rank 1.
        showPower(_layout.powerPanel, profile.GetItemLevel(item.Id), item.Level, 1);
    } else if (_data->Kind() == DojoKind::Shuriken) {
        const auto& shuriken = static_cast<const data::Shuriken&>(item);
        _layout.fireratePanel.SetActiveEnergys(shuriken.FireRate);
        _layout.speedPanel.SetActiveEnergys(shuriken.Speed * PipsPerSpeed);
        _layout.sizePanel.SetActiveEnergys(shuriken.Size);
    } else if (_data->Kind() == DojoKind::PowerUp) {
        const auto& powerUp = static_cast<const data::PowerUp&>(item);
        // The saved rank is capped so that the index stays inside the list. With three ranks of 3,
        // 4 and 5 levels, a saved rank 5 is shown as rank 3, and since it cannot be upgraded all 5
        // of 5 levels are lit.
        const int rank = std::min(profile.GetCurrentRankPowerUp(item.Id), powerUp.Rank);
        const int levels = powerUp.LevelEachRank.at(rank - 1);
        showPower(_layout.powerPanel, _data->CanUpgrade() ? profile.GetCurrentLevelPowerUp(item.Id) : levels, levels,
                  rank);
    }
}

void DojoItemInfo::updateBackground()
{
    const auto& background = static_cast<const data::Background&>(_data->Item());
    _layout.background.SetImagePath(background.BackgroundImagePath);
    // The text takes the place of the button, which updateData hides under the same condition.
    showText(_layout.descriptionBG, background.Description, !_data->IsOffered());
    updateAttachments();
}

// Dresses the figure in front of the background with what the player has equipped now: the
// character's skin, then the shuriken, then the katana.
void DojoItemInfo::updateAttachments()
{
    data::ProfileService& profile = G::ProfileService();
    engine::Rig& figure = _layout.character;
    const data::Character* character = profile.GetCurrentCharacter();
    figure.SetSkin(character ? std::string_view(character->SkinName) : std::string_view());
    figure.SetSlotsToSetupPose();
    try {
        // A shuriken whose picture is not found is left off the figure.
        if (const std::string star = "items/" + profile.GetCurrentShuriken().AttachmentName;
            engine::Picture::Find(star)) {
            figure.SetAttachment("shuriken", star);
        }
        if (const data::Katana* katana = profile.GetCurrentKatana(); katana && profile.IsUnlockKatana()) {
            figure.AddSkinFrom("characters/katana", katana->SkinName);
        }
    } catch (const std::exception& error) {
        engine::Log::Error("Attachment error: {}", error.what());
    }
}

void DojoItemInfo::equip()
{
    // A copy, because a listener to the events below may call SetData and replace the stored
    // entry.
    const DojoEntry entry = _data.value();
    TrackingManager::TrackTapButtonDojo("btn_dojo_equip", entry.Item().Name);
    playClick();
    entry.Equip();
    const DojoTab& tab = DojoTab::Of(entry.Kind());
    // Equipping the very item that the tutorial is about finishes that tutorial, even outside a
    // guided lesson. Katanas and power-ups have no such key and skip this.
    if (tab.firstUnlockedKey && Preferences::GetString(tab.firstUnlockedKey) == entry.Item().Id) {
        Preferences::SetInt(tab.tutorialKey, TutorialDone);
    }
    // Raised before updateData, in which the button reads the katana's tutorial key. If a listener
    // has moved that key on by then, the button shows the katana as equipped.
    OnCompleteTutorial.Raise(entry.Kind());
    OnTapButton.Raise();
    updateData();
    OnStateChanged.Raise();
}

void DojoItemInfo::buy()
{
    const DojoEntry entry = _data.value();
    const int price = entry.Item().Price;
    TrackingManager::TrackTapButtonDojo("btn_dojo_buy", entry.Item().Name);
    if (G::ProfileService().Coin() < price) {
        showDialogNotEnoughCoin();
        playClick();
        return;
    }
    // A table row without a price reads as -1: such a thing is not for sale.
    if (price < 0 || !entry.Add()) {
        playClick();
        return;
    }
    // Coins are taken only once Add has succeeded, so an item already in the profile is not paid
    // for twice. With 500 coins and a price of 300, 200 remain.
    G::ProfileService().ConsumeCoin(price);
    updateData();
    OnStateChanged.Raise();
    equip();
    trackSpending(DojoTab::Of(entry.Kind()).name, price);
}

void DojoItemInfo::upgrade()
{
    if (!_data || !_data->CanUpgrade()) {
        return;
    }
    const bool isPowerUp = _data->Kind() == DojoKind::PowerUp;
    const std::string target = isPowerUp ? "upgrade_powerup" : "upgrade_katana";
    TrackingManager::TrackTapButton("btn_dojo_" + target);
    data::ProfileService& profile = G::ProfileService();
    // Read before the upgrade, since the price may differ at the next level. The same figure is
    // charged and tracked.
    const int price = _data->UpgradePrice();
    if (price > profile.Coin()) {
        showDialogNotEnoughCoin();
        return;
    }
    if (isPowerUp) {
        profile.UpgradePowerUp(_data->Item().Id, price);
    } else {
        profile.UpgradeKatana(_data->Item().Id, price);
    }
    updateData();
    playAnimLevelUp();
    trackSpending(target, price);
    // A katana's upgrade completes no tutorial: the katana's lesson is about equipping.
    if (isPowerUp) {
        OnCompleteTutorial.Raise(DojoKind::PowerUp);
        OnTapButton.Raise();
    }
}

void DojoItemInfo::playAnimLevelUp()
{
    _layout.levelUp.GetObject().SetActive(true);
    _layout.levelUp.Play("levelup_up");
}

// Call it after the coins are spent, because the balance is read here. The first event names the
// item too, as in upgrade_katana followed by a colon and the item's name.
void DojoItemInfo::trackSpending(const std::string& target, int price) const
{
    TrackingManager::TrackSpendVirtualCurrency("coins", price, target + ":" + _data->Item().Name, "n/a");
    TrackingManager::TrackBiResourceEvent("sink", "n/a", target, "coins", price, "n/a", G::ProfileService().Coin());
}

} // namespace hub::legacy
