/*
 * Runs the main menu's life cycle: it dresses the character, wires the buttons, opens the other
 * screens and puts itself in order again when they close. OnActive does the work of opening, and
 * showing() what must be repeated each time the menu comes back, whether through OnShown, OnEnable
 * or the callback of the equipment room. OnHidden undoes the wiring and records whether another
 * screen covers the menu, which decides who calls showing() next. While RedirectToTarnel is set,
 * these handlers do little but open another menu on top.
 */
#include "hub/legacy/menu/MainMenu.h"

#include "classic/dialogs/Feedback.h"
#include "classic/dialogs/HowTo.h"
#include "classic/dialogs/Warning.h"
#include "classic/progress/EndGameReward.h"
#include "classic/progress/StaminaManager.h"
#include "common/CoinPanel.h"
#include "common/YesNo.h"
#include "data/profile/ProfileService.h"
#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "engine/Engine.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/XButton.h"
#include "foundation/widgets/XSkeletonGraphic.h"
#include "foundation/widgets/XText.h"
#include "hub/legacy/dojo/Dojo.h"
#include "hub/legacy/menu/GiftIcon.h"
#include "hub/legacy/quests/QuestIcon.h"
#include "platform/Preferences.h"
#include "services/ads/IAdsService.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/tracking/TrackingManager.h"

#include <algorithm>

namespace hub::legacy {

using foundation::SceneManager;
using services::TrackingManager;
namespace Scenes = C::Scenes;

// While true, OnActive stops after clearing game data, OnShown opens the other menu, and OnHidden,
// OnDestroy and OnKeyBack return at once. Those checks belong together: OnDestroy must not stop
// what OnActive never started.
bool MainMenu::RedirectToTarnel = true;

namespace {

/// Game seconds between the yes of the exit dialog and the end of the app.
constexpr float QuitDelay = 0.3f;

bool isOpen(std::string_view scene)
{
    return std::ranges::count(SceneManager::StackNames(), scene) > 0;
}

/// The screen just above that one, or nothing when it is on top or closed.
std::string screenAbove(std::string_view scene)
{
    const std::vector<std::string> names = SceneManager::StackNames();
    const auto found = std::ranges::find(names, scene);
    return found != names.end() && std::next(found) != names.end() ? *std::next(found) : std::string();
}

} // namespace

MainMenu::MainMenu(const Layout& layout) : _layout(layout) {}

void MainMenu::OnActive(const foundation::DataPtr&)
{
    // Runs before the redirect check, so the request is honoured whichever menu ends up on screen.
    if (const auto data = Argument<MainMenuData>(); data && data->NeedClearGameData) {
        G::GameDataService().ClearGameData();
    }
    if (RedirectToTarnel) {
        return;
    }
    data::ProfileService& profile = G::ProfileService();
    if (!_isSetConfig) {
        setConfigCharacter();
    }
    _layout.bestScoreText.SetValue(foundation::StringHelper::Grouped(profile.BestScore()));
    _layout.scoreToUnlockQuest.SetValue(std::to_string(C::GameConfig::ScoreToUnlockQuest));
    services::GameCenterManager& leaderboard = G::GameCenterManager();
    // The score is posted only to a signed-in service; otherwise sign-in is started and nothing is
    // posted at this point.
    if (leaderboard.IsAuthenticate()) {
        leaderboard.PostScoreToLeaderboard(profile.BestScore());
    } else {
        leaderboard.AuthenticateToGameCenter();
    }
    _layout.coinPanel.Init(true);
    _isTutorial = false;
    G::AudioPlayer().PlayLoopBackgroundMusic(C::AudioIds::Music::MainMenu);
    G::DataService().CheckShowWarningRemoveDojo();
    compensateMilestones();
}

void MainMenu::OnShown()
{
    if (RedirectToTarnel) {
        // Once: the menu may be announced again while the current one is over it.
        if (!isOpen(Scenes::TarnelMainMenu)) {
            SceneManager::View(Scenes::TarnelMainMenu, true, false, nullptr, true);
        }
        return;
    }
    showing();
}

void MainMenu::OnHidden()
{
    if (RedirectToTarnel) {
        return;
    }
    // Under a full-screen view the menu stays open, and only the equipment room shows it again when it closes.
    const std::string cover = screenAbove(SceneName());
    // With the shop above, _covered becomes true and OnEnable shows the menu again. With the
    // equipment room above it stays false, because openDojo's callback calls showing() itself and
    // it would run twice. With the menu on top or closed, the name is empty and the result is
    // false.
    _covered = !cover.empty() && cover != Scenes::Dojo;
    // Makes the next showing() dress the character again, in case the equipment has changed; on
    // the first opening OnActive has done it already.
    _isSetConfig = false;
    unwireButtons();
    _layout.questIcon.UnregisterEvent();
    _questHint.Cancel();
    _questLock.Cancel();
    _isOpeningQuest = false;
}

void MainMenu::OnEnable()
{
    if (_covered) {
        // Cleared first, so one cover leads to one showing(); an enable without a cover, such as
        // the first, does nothing.
        _covered = false;
        showing();
    }
}

void MainMenu::OnDestroy()
{
    if (RedirectToTarnel) {
        return;
    }
    _layout.coinPanel.OnHidden();
    G::AudioPlayer().StopLoopBackgroundMusic();
}

void MainMenu::OnKeyBack()
{
    if (RedirectToTarnel || _isTutorial) {
        return;
    }
    const auto exit = std::make_shared<common::Exit::Data>();
    exit->ScreenName = "scr_exit";
    // The handlers are set here because this callback is where the dialog's controller is handed
    // over. The Ref tests false if the menu has gone by the time yes is tapped, and then no quit
    // is scheduled.
    exit->OnShown = [menu = engine::Ref<MainMenu>(*this)](foundation::Controller& dialog) {
        auto& confirm = dialog.As<common::Exit>();
        confirm.OnYesBtnClicked = [menu] {
            if (menu) {
                menu->StartTask(engine::After(QuitDelay, [] { engine::Engine::RequestQuit(); }));
            }
        };
        confirm.OnNoBtnClicked = [] {};
    };
    SceneManager::View(Scenes::Exit, false, true, exit, true);
}

void MainMenu::showing()
{
    G::AdsService().ShowBanner();
    if (!_isSetConfig) {
        setConfigCharacter();
    }
    buttons(true);
    wireButtons();
    _layout.giftIcon.Init();
    _layout.questIcon.Init();
    _layout.questIcon.RegisterEvent();
    _layout.questLock.SetActive(false);
    _isOpeningQuest = false;
    tintQuestButton();
    if (!_hasReward) {
        checkShowTutorial();
    }
    // Runs at each showing, so progress made on another screen is backed up on the way back.
    G::ProfileService().SaveBackup();
}

void MainMenu::setConfigCharacter()
{
    // Set before the work, so a failure is logged once and not tried again until the menu has been
    // hidden.
    _isSetConfig = true;
    data::ProfileService& profile = G::ProfileService();
    engine::Rig& character = _layout.characterSkeleton;
    try {
        if (const data::Character* worn = profile.GetCurrentCharacter()) {
            character.SetSkin(worn->SkinName);
        }
        const data::Katana* katana = profile.GetCurrentKatana();
        if (katana) {
            _layout.katanaSkeleton.SetSkin(katana->SkinName);
            _layout.katanaSkeleton.SetSlotsToSetupPose();
        }
        // Comes before the shuriken is attached, because resetting the slots would put the skin's
        // own attachment back.
        character.SetSlotsToSetupPose();
        // Without a matching picture the slot keeps what the skin gave it.
        if (const std::string star = "items/" + profile.GetCurrentShuriken().AttachmentName;
            engine::Picture::Find(star)) {
            character.SetAttachment("shuriken", star);
        }
        if (katana && profile.IsUnlockKatana()) {
            character.AddSkinFrom("characters/katana", katana->SkinName);
        }
    } catch (const std::exception& error) {
        // A failure here costs only the looks: the menu goes on, and the rack below is still
        // updated.
        engine::Log::Error("Attachment error: {}", error.what());
    }
    // The katana stands on its rack only once the player may use it.
    _layout.katanaSkeleton.GetObject().SetActive(profile.IsUnlockKatana());
}

// Enables or disables the same eleven buttons that unwireButtons clears. A new button needs an
// entry in both lists and a subscription in wireButtons.
void MainMenu::buttons(bool enable)
{
    for (foundation::XButton* button :
         {&_layout.leaderboardBt, &_layout.playBt, &_layout.shopBt, &_layout.dojoBt, &_layout.questBt,
          &_layout.settingBt, &_layout.feedbackBt, &_layout.progressBarBt, &_layout.helpBt, &_layout.endGameRewardBt,
          &_layout.dailyRewardBt}) {
        button->SetEnable(enable);
    }
}

void MainMenu::wireButtons()
{
    // The menu can be shown again without having been hidden: once by its own hint, once by the equipment room.
    unwireButtons();
    _layout.playBt.OnClicked.Subscribe(this, [this] {
        tapped("btn_home_play");
        SceneManager::View(Scenes::ChapterSelect, true, true, nullptr, true);
    });
    _layout.leaderboardBt.OnClicked.Subscribe(this, &MainMenu::openLeaderboard);
    _layout.dojoBt.OnClicked.Subscribe(this, &MainMenu::openDojo);
    _layout.shopBt.OnClicked.Subscribe(this, [this] {
        tapped("btn_home_shop");
        SceneManager::View(Scenes::Shop, true, true, nullptr, true);
    });
    _layout.settingBt.OnClicked.Subscribe(this, [this] {
        tapped("btn_home_setting");
        SceneManager::View(Scenes::Setting, false, true, nullptr, true);
    });
    // Feedback and help do not go through tapped(), so neither hides the play hint nor counts as a
    // first interaction.
    _layout.feedbackBt.OnClicked.Subscribe(this, [] {
        TrackingManager::TrackTapButton("btn_home_feedback");
        SceneManager::View(Scenes::Feedback, false, true, std::make_shared<classic::Feedback::Data>(), true);
    });
    _layout.helpBt.OnClicked.Subscribe(this, [] {
        const auto help = std::make_shared<classic::HowTo::Data>();
        help->HaveShowEnemies = true;
        SceneManager::View(Scenes::HowTo, false, true, help, true);
    });
    _layout.endGameRewardBt.OnClicked.Subscribe(this, &MainMenu::openEndGameReward);
    _layout.dailyRewardBt.OnClicked.Subscribe(this, &MainMenu::openDailyReward);
    _layout.questBt.OnClicked.Subscribe(this, &MainMenu::questButton);
    _layout.progressBarBt.OnClicked.Subscribe(this, &MainMenu::toggleProgressBar);
}

void MainMenu::unwireButtons()
{
    for (foundation::XButton* button :
         {&_layout.leaderboardBt, &_layout.playBt, &_layout.shopBt, &_layout.dojoBt, &_layout.questBt,
          &_layout.settingBt, &_layout.feedbackBt, &_layout.progressBarBt, &_layout.helpBt, &_layout.endGameRewardBt,
          &_layout.dailyRewardBt}) {
        button->RemoveAllListeners();
    }
}

void MainMenu::tapped(std::string_view button)
{
    hidePlayTutorial();
    TrackingManager::TrackFirstInteraction(std::string(button));
    TrackingManager::TrackTapButton(std::string(button));
}

void MainMenu::openLeaderboard()
{
    tapped("btn_leaderboard");
    // The leaderboard opens only for a signed-in player; anyone else gets a warning dialog
    // instead.
    if (G::GameCenterManager().IsAuthenticate()) {
        SceneManager::View(Scenes::Leaderboard, false, true, nullptr, true);
        return;
    }
    const auto warning = std::make_shared<classic::Warning::Data>();
    warning->Title = foundation::TextHelper::GetTextByKey("title_warning");
    warning->Content = foundation::TextHelper::GetTextByKey("warning_login_googleplay_services");
    SceneManager::View(Scenes::Warning, false, true, warning, true);
}

void MainMenu::openDojo()
{
    tapped("btn_home_dojo");
    const auto room = std::make_shared<Dojo::SceneData>();
    room->OnHidden = [menu = engine::Ref<MainMenu>(*this)](foundation::Controller&) {
        if (!menu) {
            return;
        }
        menu->_layout.dojoHandSkeleton.GetObject().SetActive(false);
        menu->_layout.dojoTutorial.SetActive(false);
        // Cleared before showing(), so that checkShowTutorial, which showing() may call, does not
        // run with the old tutorial still marked as active.
        menu->_isTutorial = false;
        menu->showing();
    };
    SceneManager::View(Scenes::Dojo, true, true, room, true);
}

void MainMenu::openEndGameReward()
{
    _isStartCountdown = false;
    tapped("btn_end_game_reward_main_menu");
    const auto offer = std::make_shared<classic::EndGameReward::Data>();
    // The amount comes from preferences, so the offer can be made without the game screen that
    // earned it.
    offer->Gold = platform::Preferences::GetInt(C::PlayerPrefKeys::EarnCoinPrevGame);
    offer->OpenInMainMenu = true;
    offer->OnHidden = [menu = engine::Ref<MainMenu>(*this)](foundation::Controller&) {
        // The callback may run after the menu is gone, so the reference is tested before use.
        if (menu) {
            menu->_layout.staminaManager.Init(false);
            menu->checkEndGameReward();
        }
    };
    SceneManager::View(Scenes::EndGameReward, false, false, offer, true);
}

void MainMenu::openDailyReward()
{
    tapped("btn_daily_reward");
    const auto calendar = std::make_shared<foundation::Data>();
    calendar->OnHidden = [menu = engine::Ref<MainMenu>(*this)](foundation::Controller&) {
        if (menu) {
            menu->checkDailyReward(false);
            menu->_layout.staminaManager.Init(false);
        }
    };
    SceneManager::View(Scenes::DailyReward, false, true, calendar, true);
}

void MainMenu::startGame()
{
    // The result decides the way on: true starts the game scene, while false tracks no tap and
    // opens the refill screen, whose closing brings the stamina display up to date.
    if (G::ProfileService().CostStaminaPerGamePlay()) {
        tapped("btn_home_play");
        SceneManager::Scene(Scenes::Gameplay, true);
        return;
    }
    const auto refill = std::make_shared<foundation::Data>();
    refill->OnHidden = [menu = engine::Ref<MainMenu>(*this)](foundation::Controller&) {
        if (menu) {
            menu->_layout.staminaManager.Init(false);
        }
    };
    SceneManager::View(Scenes::OutOfStamina, false, false, refill, true);
}

} // namespace hub::legacy
