#include "app/DebugBuild.h"

#include "app/ProfileSeeding.h"
#include "app/Screens.h"
#include "app/Services.h"
#include "app/TovikBootstrap.h"
#include "app/intro/Splash.h"
#include "app/intro/Story.h"
#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/NativeHelper.h"
#include "foundation/audio/ShippedAudio.h"
#include "foundation/screens/SceneManager.h"
#include "platform/Preferences.h"
#include "services/ads/IAdsService.h"
#include "services/ads/TarnelBanner.h"

namespace app {

using data::GameModeABTesting;
using engine::Log;
using engine::Task;
using foundation::SceneManager;

namespace {

constexpr const char* BootScene = "Boot";
constexpr float TransitionSeconds = 0.25f;
constexpr float ShieldAlpha = 0.6f;
// A boot that is ready sooner than this would only flash the splash, so it is held.
constexpr float HastyBootSeconds = 1.0f;
constexpr float HeldSplashSeconds = 1.5f;

/// Nothing can go on after a failed step of the boot.
Task<> orFail(Task<> step)
{
    try {
        co_await step;
    } catch (const std::exception& error) {
        engine::Engine::Fail(fmt::format("[BOOT] The game cannot start: {}", error.what()));
    }
}

GameModeABTesting& gameMode()
{
    return G::GameDataService().GetGameData().GameMode;
}

void loadAds()
{
    services::IAdsService& ads = G::AdsService();
    ads.SetAutoLoadAndShowBanner(true);
    services::TarnelBanner::Install();
    if (!ads.IsInterstitialLoaded()) {
        ads.LoadInterstitial();
    }
    if (!ads.IsRewardedAdLoaded()) {
        ads.LoadRewardedAd();
    }
}

} // namespace

void Boot(std::string firstScreen)
{
    RegisterScreens();
    engine::Scene::Register(BootScene, [firstScreen](engine::Object& root) {
 BuildSplash(root);
 root.Add<DebugBuild>(firstScreen); });
    engine::Scene::Load(BootScene, engine::Scene::LoadMode::Alone);
}

DebugBuild::DebugBuild(std::string firstScreen) : _firstScreen(std::move(firstScreen)) {}

void DebugBuild::LoadDataGameModeABTesting()
{
    StartRoutine(orFail(loadDataGameMode()));
}

void DebugBuild::OnCreate()
{
    initGameSettings();
    StartRoutine(orFail(initAllServices()));
}

void DebugBuild::OnStart()
{
    StartRoutine(orFail(openFirstScene()));
}

void DebugBuild::initGameSettings()
{
    SceneManager::SetShieldColor(engine::Black.WithAlpha(ShieldAlpha));
    SceneManager::SetSceneFadeTime(TransitionSeconds);
    SceneManager::SetSceneAnimationTime(TransitionSeconds);
    SceneManager::SetLoadingSceneName(C::Scenes::Loading);
}

Task<> DebugBuild::initAllServices()
{
    co_await InitServices();
    Log::Info("[BOOT] G.Init() completed");
    G::AudioPlayer().Ready(foundation::ShippedAudioClips(), foundation::RegularAudioIds());

    _isFirstTime = platform::Preferences::GetInt(C::PlayerPrefKeys::FirstTimeLaunch) == 0;
    ProfileSeeding::MarkOldInstallation(_isFirstTime);
    ProfileSeeding::InitSuperProfile();
    TovikBootstrap::Boot();

    _isGameReady = true;
    Log::Info("[BOOT] _isGameReady = true (all services initialized)");
    ProfileSeeding::GrantEarnedBackgrounds();
    ProfileSeeding::SkipHubTutorialsForOldPlayer();
}

Task<> DebugBuild::openFirstScene()
{
    const float started = engine::Scene::TimeSinceLoad();
    Log::Info("[BOOT] openFirstScene: waiting for _isGameReady...");
    co_await engine::Until([&] { return _isGameReady; });

    LoadDataGameModeABTesting();
    co_await engine::Until([&] { return _isLoadDataGameModeDone; });
    if (gameMode() == GameModeABTesting::SpeedX2) {
        gameMode() = GameModeABTesting::Default;
    }
    Log::Info("[BOOT] openFirstScene: game mode loaded; isFirstTime={} hasSaved={} -> opening first scene",
              engine::BoolText(_isFirstTime), engine::BoolText(G::GameDataService().HasSaved()));

    try {
        foundation::NativeHelper::FindCountryByApi();
    } catch (const std::exception& error) {
        Log::Warning("[BOOT] FindCountryByApi failed (non-fatal): {}", error.what());
    }
    loadAds();
    co_await engine::EndOfFrame();

    const float elapsed = engine::Scene::TimeSinceLoad() - started;
    if (elapsed < HastyBootSeconds) {
        co_await engine::Seconds(HeldSplashSeconds - elapsed);
    }
    chooseFirstScreen();
}

Task<> DebugBuild::loadDataGameMode()
{
    if (gameMode() == GameModeABTesting::Parade) {
        co_await G::DataService().InitGameModeParade();
        co_await engine::EndOfFrame();
    } else if (gameMode() == GameModeABTesting::SpeedX2) {
        co_await G::DataService().InitGameModeX2Speed();
        co_await engine::EndOfFrame();
    }
    _isLoadDataGameModeDone = true;
}

void DebugBuild::chooseFirstScreen() const
{
    if (!_firstScreen.empty()) {
        LaunchScreen(_firstScreen);
    } else if (_isFirstTime) {
        const auto story = std::make_shared<Story::Data>();
        story->FirstTime = true;
        SceneManager::Scene(C::Scenes::Story, true, story);
    } else {
        SceneManager::Scene(C::Scenes::TarnelMainMenu, true);
    }
}

} // namespace app
