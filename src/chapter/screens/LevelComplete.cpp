/*
 * Shows the coins won in a chapter, offers to triple them for a rewarded video, and leads on to
 * the next chapter or home. OnActive resets the controls for each showing, since the same screen
 * object can be shown again. Both ways out go through RunExit, which closes the popup if the
 * callback is empty.
 */
#include "chapter/screens/LevelComplete.h"

#include "chapter/screens/RunExit.h"
#include "data/profile/ProfileService.h"
#include "foundation/G.h"
#include "foundation/screens/ArgumentOf.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "services/ads/IAdsService.h"
#include "services/ads/RewardedVideo.h"

namespace chapter {

LevelComplete::LevelComplete(const Layout& layout) : _layout(layout)
{
    // The Home button and the Back key share one way out.
    layout.home.OnClicked.Subscribe(this, &LevelComplete::OnKeyBack);
    layout.next.OnClicked.Subscribe(this, [this] { RunExit::Now(_data, &Data::OnNext); });
    layout.x3.OnClicked.Subscribe(
        this, [this] { services::RewardedVideo::TryShow(this, {}, [this](bool earned) { grantX3(earned); }); });
}

void LevelComplete::OnActive(const foundation::DataPtr&)
{
    _data = foundation::ArgumentOf<Data>(*this);
    _x3Claimed = false;
    // ChapterId counts from zero: 0 reads as CHAPTER 1.
    _layout.title.SetText(fmt::format("CHAPTER {} COMPLETE", _data->ChapterId + 1));
    _layout.description.SetText(fmt::format("+{} coins", _data->CoinReward));
    _layout.next.GetObject().SetActive(_data->HasNext);
    _layout.x3.GetObject().SetActive(_data->CoinReward > 0);
    _layout.x3.SetEnable(true);
    // Without a reward the triple button is hidden, so no video is requested.
    if (_data->CoinReward > 0 && !G::AdsService().IsRewardedAdLoaded()) {
        G::AdsService().LoadRewardedAd();
    }
}

void LevelComplete::OnHidden()
{
    _data->OnNext = nullptr;
    _data->OnHome = nullptr;
}

void LevelComplete::OnKeyBack()
{
    RunExit::Now(_data, &Data::OnHome);
}

void LevelComplete::grantX3(bool earned)
{
    // The order matters: an unfinished video returns before the exchange and leaves the claim
    // open, while a second earned result finds the flag set and pays nothing.
    if (!earned || std::exchange(_x3Claimed, true)) {
        return;
    }
    // The run has paid the first third.
    G::ProfileService().AddCoin(_data->CoinReward * 2);
    // For a reward of 40, 80 is added here and the label shows the full 120.
    _layout.description.SetText(fmt::format("+{} coins", _data->CoinReward * 3));
    _layout.x3.SetEnable(false);
}

void BuildLevelComplete(engine::Object& root)
{
    auto& dialog = kit::Dialog(kit::ScreenCanvas(root), "CHAPTER 1 COMPLETE");
    kit::Icon(dialog, "ui/trophy", 220);
    auto& description = kit::Label(dialog, "", kit::Heading.In(kit::color::Gold));
    auto& x3 = widgets::Button(dialog, "Reward x3", {kit::Blue, "ui/video"}, {.name = "Triple"});
    auto& buttons = kit::Row(dialog);
    // The braces evaluate their members in order, so Home is added to the row before Next. The
    // initialisers must also keep the order in which Layout declares its members.
    auto& screen =
        root.Add<LevelComplete>(LevelComplete::Layout{.title = dialog.Text,
                                                      .description = description,
                                                      .x3 = x3,
                                                      .home = widgets::Button(buttons, "Home", {kit::Quiet, "ui/home"}),
                                                      .next = widgets::Button(buttons, "Next")});
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, dialog.GetObject());
}

} // namespace chapter
