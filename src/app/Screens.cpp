/*
 * Keeps the table of the game's screens and everything that is derived from it. Each row ties a
 * name to the function that builds the screen and to the way it may open by itself.
 * RegisterScreens() hands all rows to the engine, LaunchableScreens() filters them for the command
 * line, and LaunchScreen() looks one up and opens it, either as a scene or on top of the main
 * menu. Registration must come before any opening, since scenes are loaded by name.
 */
#include "app/Screens.h"

#include "app/intro/Loading.h"
#include "app/intro/Story.h"
#include "chapter/draft/TarnelSkillDetail.h"
#include "chapter/draft/TarnelSkillDraft.h"
#include "chapter/run/LevelGameplayController.h"
#include "chapter/screens/CardDraft.h"
#include "chapter/screens/DormantScreens.h"
#include "chapter/screens/TarnelChapterComplete.h"
#include "chapter/screens/TarnelLevelFail.h"
#include "chapter/screens/TarnelPause.h"
#include "classic/dialogs/ChooseController.h"
#include "classic/dialogs/Feedback.h"
#include "classic/dialogs/FreeGift.h"
#include "classic/dialogs/GameOver.h"
#include "classic/dialogs/HowTo.h"
#include "classic/dialogs/LoadingContent.h"
#include "classic/dialogs/NotEnoughGold.h"
#include "classic/dialogs/OneMoreChance.h"
#include "classic/dialogs/Pause.h"
#include "classic/dialogs/Rating.h"
#include "classic/dialogs/Setting.h"
#include "classic/dialogs/SpecialAttackHelp.h"
#include "classic/dialogs/SwitchControl.h"
#include "classic/dialogs/UnlockEnemy.h"
#include "classic/dialogs/Warning.h"
#include "classic/progress/EndGameReward.h"
#include "classic/run/GameplayController.h"
#include "classic/tutorial/RewardMilestone.h"
#include "classic/tutorial/Tutorial.h"
#include "common/YesNo.h"
#include "engine/scene/Scene.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "hub/TarnelMainMenu.h"
#include "hub/TarnelSettings.h"
#include "hub/items/TarnelItemDetail.h"
#include "hub/legacy/ChapterSelect.h"
#include "hub/legacy/OutOfStamina.h"
#include "hub/legacy/daily/DailyReward.h"
#include "hub/legacy/dojo/Dojo.h"
#include "hub/legacy/leaderboard/Leaderboard.h"
#include "hub/legacy/menu/MainMenu.h"
#include "hub/legacy/quests/NoticeCompleteQuest.h"
#include "hub/legacy/quests/Quest.h"
#include "hub/legacy/shop/Shop.h"

#include <algorithm>

namespace app {

using foundation::SceneManager;

namespace {

/// How a screen opens on its own; never, if it needs its opener's argument.
enum class Launch { Never, Scene, View, FullScreenView, Popup };

// A row that leaves out the last member gets Launch::Never: the screen is registered and can be
// opened by other code with its data, but not by LaunchScreen().
struct Screen {
    std::string_view name;
    void (*build)(engine::Object& root) = nullptr;
    Launch launch = Launch::Never;
};

/// One line a screen, sorted by name: `{C::Scenes::TarnelPause, chapter::BuildTarnelPause, Launch::View},`
std::vector<Screen> allScreens()
{
    namespace S = C::Scenes;
    // Adding a row is enough to have a screen registered, offered and launched. The lookup is a
    // plain scan by name, so the order matters only for how LaunchableScreens() lists the names,
    // for instance in the error for a wrong --screen.
    return {
        {S::CardDraft, chapter::BuildCardDraft, Launch::Popup},
        {S::ChapterSelect, hub::legacy::BuildChapterSelect, Launch::FullScreenView},
        {S::ChooseController, classic::BuildChooseController, Launch::Popup},
        {S::DailyReward, hub::legacy::BuildDailyReward, Launch::View},
        {S::Dojo, hub::legacy::BuildDojo, Launch::FullScreenView},
        {S::EndGameReward, classic::BuildEndGameReward, Launch::View},
        {S::Exit, common::BuildExit},
        {S::HowTo, classic::BuildHowTo, Launch::View},
        {S::Leaderboard, hub::legacy::BuildLeaderboard, Launch::View},
        {S::Feedback, classic::BuildFeedback, Launch::View},
        {S::FreeGift, classic::BuildFreeGift, Launch::View},
        {S::LevelComplete, chapter::BuildLevelComplete, Launch::Popup},
        {S::LevelFailed, chapter::BuildLevelFailed, Launch::Popup},
        {S::Gameplay, classic::BuildGameplay, Launch::Scene},
        {S::GameplayLevel, chapter::BuildGameplayLevel, Launch::Scene},
        {S::Loading, BuildLoading},
        {S::LoadingContent, classic::BuildLoadingContent, Launch::Scene},
        {S::MainMenu, hub::legacy::BuildMainMenu, Launch::Scene},
        {S::OMCPopup, classic::BuildOneMoreChance, Launch::View},
        {S::OverPopup, classic::BuildGameOver, Launch::View},
        {S::Pause, classic::BuildPause, Launch::View},
        {S::Setting, classic::BuildSetting, Launch::View},
        {S::OutOfStamina, hub::legacy::BuildOutOfStamina, Launch::View},
        {S::Shop, hub::legacy::BuildShop, Launch::FullScreenView},
        {S::Rating, classic::BuildRating, Launch::View},
        {S::NoticeCompleteQuest, hub::legacy::BuildNoticeCompleteQuest},
        {S::RewardMilestone, classic::BuildRewardMilestone, Launch::View},
        {S::Quest, hub::legacy::BuildQuest, Launch::View},
        {S::SkillLearned, chapter::BuildSkillLearned, Launch::View},
        {S::SpecialAttack, classic::BuildSpecialAttackHelp, Launch::View},
        {S::Story, BuildStory, Launch::FullScreenView},
        {S::SwitchControl, classic::BuildSwitchControl, Launch::View},
        {S::TarnelActionHUD, chapter::BuildTarnelActionHUD},
        {S::TarnelChapterComplete, chapter::BuildTarnelChapterComplete, Launch::Popup},
        {S::TarnelContinuePlay, chapter::BuildTarnelContinuePlay, Launch::Popup},
        {S::TarnelExitBattle, chapter::BuildTarnelExitBattle, Launch::Popup},
        {S::TarnelItemDetail, hub::BuildTarnelItemDetail},
        {S::TarnelLevelFail, chapter::BuildTarnelLevelFail, Launch::Popup},
        {S::TarnelMainMenu, hub::BuildTarnelMainMenu, Launch::Scene},
        {S::TarnelNotEnoughGold, classic::BuildNotEnoughGold, Launch::Popup},
        {S::TarnelPause, chapter::BuildTarnelPause, Launch::Popup},
        {S::TarnelSettings, hub::BuildTarnelSettings, Launch::Popup},
        {S::TarnelSkillDetail, chapter::BuildTarnelSkillDetail},
        {S::TarnelSkillDraft, chapter::BuildTarnelSkillDraft},
        {S::TarnelWavePanel, chapter::BuildTarnelWavePanel},
        {S::TarnelYesNo, common::BuildYesNo},
        {S::UnlockEnemy, classic::BuildUnlockEnemy},
        {S::Tutorial, classic::BuildTutorial, Launch::Scene},
        {S::Warning, classic::BuildWarning},
        {S::WarningRemoveDojo, classic::BuildWarningRemoveDojo},
    };
}

// Expects a row marked Popup, View or FullScreenView. LaunchScreen() has dealt with Scene and
// Never before it gets here, and any value but Popup would be opened as a view.
void openOnTop(const Screen& screen)
{
    if (screen.launch == Launch::Popup) {
        SceneManager::Popup(screen.name, true);
    } else {
        SceneManager::View(screen.name, screen.launch == Launch::FullScreenView, true);
    }
}

// Views and popups need a scene beneath them, so the main menu is loaded first and the screen
// follows from the menu's OnShown callback. The callback takes a copy of the row, because the
// table it came from is local to LaunchScreen().
void openOverMainMenu(const Screen& screen)
{
    const auto menuData = std::make_shared<foundation::Data>();
    menuData->OnShown = [screen, data = menuData.get()](foundation::Controller&) {
        // Once only: the menu is shown again when a full-screen view closes.
        data->OnShown = nullptr;
        openOnTop(screen);
    };
    SceneManager::Scene(C::Scenes::TarnelMainMenu, true, menuData);
}

} // namespace

// Registers the rows marked Never as well: the resume dialog, for one, is opened by name with its
// data during the boot.
void RegisterScreens()
{
    for (const Screen& screen : allScreens()) {
        engine::Scene::Register(std::string(screen.name), screen.build);
    }
}

// Reads the table and not the engine's registry, because the command line is parsed before Boot()
// registers anything. Sharing the table with LaunchScreen() keeps the two in step: a name listed
// here is one that it can open.
std::vector<std::string> LaunchableScreens()
{
    std::vector<std::string> names;
    for (const Screen& screen : allScreens()) {
        if (screen.launch != Launch::Never) {
            names.emplace_back(screen.name);
        }
    }
    return names;
}

void LaunchScreen(std::string_view name)
{
    // Held in a local variable because the iterator found below points into it.
    const std::vector<Screen> screens = allScreens();
    const auto screen = std::ranges::find(screens, name, &Screen::name);
    // Tried only for names missing from the table. S::TarnelYesNo is registered too, but as a
    // listed row marked Never it passes by this branch and ends in the exception below, instead of
    // opening without the data it needs.
    if (screen == screens.end() && engine::Scene::IsRegistered(name)) {
        // A scene of the developer tools, which the game does not list.
        SceneManager::Scene(name, true);
        return;
    }
    if (screen == screens.end() || screen->launch == Launch::Never) {
        // During the boot this exception travels through openFirstScene() to orFail(), which stops
        // the game with the message.
        throw engine::InvalidOperation("No screen named '" + std::string(name) + "' can be opened on its own");
    }
    // S::Gameplay, a scene, opens directly, whereas S::Shop, a full-screen view, has the main menu
    // opened first and is then laid over it.
    if (screen->launch == Launch::Scene) {
        SceneManager::Scene(name, true);
    } else {
        openOverMainMenu(*screen);
    }
}

} // namespace app
