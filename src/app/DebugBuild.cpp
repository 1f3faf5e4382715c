/*
 * Runs the game's start-up. Boot() registers the screens and loads a scene that holds a splash and
 * the DebugBuild component, which runs two routines side by side. The one started in OnCreate
 * creates the services and seeds the profile; the one started in OnStart waits for it, settles the
 * game mode from the remote configuration and opens the first screen. They hand over through flags
 * such as _isGameReady, which go from false to true and are not reset here. An exception that
 * escapes either routine ends in orFail(), which reports it to the engine.
 */
#include "app/DebugBuild.h"

#include "app/CpcDownload.h"
#include "app/ProfileSeeding.h"
#include "app/Screens.h"
#include "app/Services.h"
#include "app/TovikBootstrap.h"
#include "app/intro/Splash.h"
#include "app/intro/Story.h"
#include "chapter/LevelData.h"
#include "classic/tutorial/Tutorial.h"
#include "common/YesNo.h"
#include "data/NativeHelper.h"
#include "data/profile/ProfileService.h"
#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/ShippedAudio.h"
#include "foundation/screens/SceneManager.h"
#include "hub/TarnelMainMenu.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "services/ads/IAdsService.h"
#include "services/ads/TarnelBanner.h"
#include "services/remote/IRemoteConfigService.h"
#include "services/tracking/GameSession.h"
#include "services/tracking/TrackingManager.h"

namespace app {

using data::GameModeABTesting;
using engine::Log;
using engine::Task;
using foundation::SceneManager;
using services::TrackingManager;

namespace {

constexpr const char* BootScene = "Boot";
constexpr float TransitionSeconds = 0.25f;
constexpr float ShieldAlpha = 0.6f;
// A boot that is ready sooner than this would only flash the splash, so it is held.
constexpr float HastyBootSeconds = 1.0f;
// Counted from the start of openFirstScene(), not added to the time already spent: a boot ready
// after 0.4 s waits another 1.1 s.
constexpr float HeldSplashSeconds = 1.5f;
constexpr float RemoteConfigPollSeconds = 0.5f;
// With the interval above, this caps the wait for the remote configuration at 20 times 0.5 s, or
// 10 s.
constexpr int RemoteConfigPolls = 20;

/// Nothing can go on after a failed step of the boot.
Task<> orFail(Task<> step)
{
    // The await must stand inside the try for the step's exception to arrive here. The task comes
    // by value, so this coroutine owns it while it runs.
    try {
        co_await step;
    } catch (const std::exception& error) {
        engine::Engine::Fail(fmt::format("[BOOT] The game cannot start: {}", error.what()));
    }
}

// Gives a reference into the game data itself, so assigning to it changes the stored mode. Needs
// the services, hence not before InitServices() has finished.
GameModeABTesting& gameMode()
{
    return G::GameDataService().GetGameData().GameMode;
}

// SpeedX2 is never stored through here; it turns into Default. Passing the current mode back in
// therefore still has an effect when that mode is SpeedX2.
void setGameMode(GameModeABTesting mode)
{
    gameMode() = mode == GameModeABTesting::SpeedX2 ? GameModeABTesting::Default : mode;
}

/// A number that is no mode stands for itself.
std::string nameOf(GameModeABTesting mode)
{
    // Indexed by the enum's numeric value, so the names must keep the enum's order. A negative
    // value becomes a huge index and falls through to the number, as -1 does to "-1".
    constexpr std::array Names{"Default", "Normal", "SpeedX2", "Parade"};
    const auto index = static_cast<std::size_t>(mode);
    return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(mode));
}

void offerToResume()
{
    const auto prompt = std::make_shared<common::YesNo::Data>();
    prompt->Title = foundation::TextHelper::GetTextByKey("resume_title");
    prompt->Content = foundation::TextHelper::GetTextByKey("resume_content");
    // The dialog does not exist until the view is shown, so its buttons are wired from this
    // callback. Yes goes straight to the gameplay scene; No drops the saved game before it opens
    // the menu.
    prompt->OnShown = [](foundation::Controller& screen) {
        auto& dialog = screen.As<common::YesNo>();
        dialog.OnYesBtnClicked = [] { SceneManager::Scene(C::Scenes::Gameplay, true); };
        dialog.OnNoBtnClicked = [] {
            G::GameDataService().ClearGameData();
            SceneManager::Scene(C::Scenes::TarnelMainMenu, true);
        };
    };
    SceneManager::View(C::Scenes::TarnelYesNo, false, true, prompt);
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
    // The builder keeps its own copy of the name, because it runs when the scene is loaded and not
    // here. Registration has to come first, as the scene is loaded by name.
    engine::Scene::Register(BootScene, [firstScreen](engine::Object& root) {
        BuildSplash(root);
        root.Add<DebugBuild>(firstScreen);
    });
    engine::Scene::Load(BootScene, engine::Scene::LoadMode::Alone);
}

DebugBuild::DebugBuild(std::string firstScreen)
    : _firstScreen(std::move(firstScreen)), _session(engine::Object::Create("SessionGame").Add<services::GameSession>())
{
}

void DebugBuild::SetUserProperty(GameModeABTesting mode)
{
    // Parade is reported as "181225_Parade", while Default and any number outside the range are
    // reported as plain "Default".
    const bool isVariant = mode >= GameModeABTesting::Normal && mode <= GameModeABTesting::Parade;
    platform::IAnalyticsSdk::Instance().SetUserProperty("ABTestingGroup",
                                                        isVariant ? "181225_" + nameOf(mode) : "Default");
}

// Returns at once. The end of the loading shows only in _isLoadDataGameModeDone, which
// openFirstScene() waits for.
void DebugBuild::LoadDataGameModeABTesting()
{
    StartRoutine(orFail(loadDataGameMode()));
}

void DebugBuild::OnCreate()
{
    // Put in place before the routine below starts the services, so the override already holds
    // while they initialise. An empty setting leaves the waves alone.
    if (const std::string& waves = platform::Settings::Text("wave_config_override"); !waves.empty()) {
        chapter::LevelData::SetWaveConfigOverride({waves});
    }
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

    // Read once and kept, because firstScreen() asks for it long after the first launch has been
    // tracked.
    _isFirstTime = platform::Preferences::GetInt(C::PlayerPrefKeys::FirstTimeLaunch) == 0;
    // Has to precede InitSuperProfile(), which reads the mark written here to decide whether old
    // katana ids are converted.
    ProfileSeeding::MarkOldInstallation(_isFirstTime);
    ProfileSeeding::InitSuperProfile();
    TovikBootstrap::Boot();
    TrackingManager::Init({});
    _session.Init();

    // Releases openFirstScene(). No co_await follows, so the remaining steps run through before
    // this routine gives up control.
    _isGameReady = true;
    Log::Info("[BOOT] _isGameReady = true (all services initialized)");
    TrackingManager::TrackFirstLaunch();
    ProfileSeeding::GrantEarnedBackgrounds();
    ProfileSeeding::SkipHubTutorialsForOldPlayer();
}

Task<> DebugBuild::openFirstScene()
{
    const float started = engine::Scene::TimeSinceLoad();
    Log::Info("[BOOT] openFirstScene: waiting for _isGameReady...");
    co_await engine::Until([&] { return _isGameReady; });

    Log::Info("[BOOT] openFirstScene: _isGameReady passed, fetching remote config");
    co_await fetchRemoteConfig();
    Log::Info("[BOOT] openFirstScene: remote config fetch finished");
    // The fetch being over does not mean that the mode's tables are in: they load in a routine of
    // their own, started by the callback or by the timeout.
    co_await engine::Until([&] { return _isLoadDataGameModeDone; });
    Log::Info("[BOOT] openFirstScene: game mode loaded; isFirstTime={} hasSaved={} -> opening first scene",
              engine::BoolText(_isFirstTime), engine::BoolText(G::GameDataService().HasSaved()));

    try {
        data::NativeHelper::FindCountryByApi();
    } catch (const std::exception& error) {
        Log::Warning("[BOOT] FindCountryByApi failed (non-fatal): {}", error.what());
    }
    loadAds();
    co_await engine::EndOfFrame();

    const float elapsed = engine::Scene::TimeSinceLoad() - started;
    // A boot that took a full second or longer goes straight on. For a shorter one the preparation
    // runs beside the wait and is not awaited, so it cannot lengthen the splash.
    if (elapsed < HastyBootSeconds) {
        StartRoutine(prepareFirstScreen());
        co_await engine::Seconds(HeldSplashSeconds - elapsed);
    }
    Log::Info("[BOOT] openFirstScene: opening it {:.2f} s after the start", engine::Scene::TimeSinceLoad() - started);
    chooseFirstScreen();
}

Task<> DebugBuild::fetchRemoteConfig()
{
    services::IRemoteConfigService& remote = G::RemoteConfigService();
    // Success, failure and pending share one handler, so each of these outcomes ends the wait. The
    // callbacks are added before the fetch begins, so that an immediate answer is not missed.
    remote.AddFetchSuccessCallback(this, &DebugBuild::onRemoteConfigFetchComplete);
    remote.AddFetchFailureCallback(this, &DebugBuild::onRemoteConfigFetchComplete);
    remote.AddFetchPendingCallback(this, &DebugBuild::onRemoteConfigFetchComplete);
    remote.FetchData();
    for (int poll = 0; poll < RemoteConfigPolls && !_isFetchRemoteConfigFinish; ++poll) {
        co_await engine::Seconds(RemoteConfigPollSeconds);
    }
    if (!_isFetchRemoteConfigFinish) {
        // The stored mode stays, and needs its tables all the same.
        setGameMode(gameMode());
        LoadDataGameModeABTesting();
    }
}

// The mode is set before the tables are loaded and the analytics property is sent, since both read
// it back through gameMode().
void DebugBuild::onRemoteConfigFetchComplete()
{
    _isFetchRemoteConfigFinish = true;
    CpcDownload::StartIfDue(TrackingManager::GetCPCByCountry);
    const services::IRemoteConfigService& remote = G::RemoteConfigService();
    setGameMode(static_cast<GameModeABTesting>(remote.GetIntByKey("game_mode")));
    G::ProfileService().SetIsShowBannerInActionPhase(remote.GetBooleanByKey("is_show_banner_action_phase"));
    Log::Info("==== GAME MODE:  {}", nameOf(gameMode()));
    LoadDataGameModeABTesting();
    SetUserProperty(gameMode());
}

Task<> DebugBuild::loadDataGameMode()
{
    // Modes without a branch here need no extra tables and set the flag at once. Were it left
    // unset, openFirstScene() would wait for ever.
    if (gameMode() == GameModeABTesting::Parade) {
        co_await G::DataService().InitGameModeParade();
        co_await engine::EndOfFrame();
    } else if (gameMode() == GameModeABTesting::SpeedX2) {
        co_await G::DataService().InitGameModeX2Speed();
        co_await engine::EndOfFrame();
    }
    _isLoadDataGameModeDone = true;
}

std::string_view DebugBuild::firstScreen() const
{
    // The order is the priority: a requested screen beats the story, the story beats a saved game,
    // and that beats a tutorial still due. The result may point into _firstScreen, so it must not
    // outlive this object.
    if (!_firstScreen.empty()) {
        return _firstScreen;
    }
    if (_isFirstTime) {
        return C::Scenes::Story;
    }
    if (G::GameDataService().HasSaved()) {
        return C::Scenes::TarnelYesNo;
    }
    return classic::Tutorial::IsDue() ? C::Scenes::Tutorial : C::Scenes::TarnelMainMenu;
}

// Drawn first in the frame that opens the menu, its backdrop and island held that frame for a twentieth of a second.
Task<> DebugBuild::prepareFirstScreen() const
{
    if (firstScreen() != C::Scenes::TarnelMainMenu) {
        co_return;
    }
    for (const std::string& name : hub::TarnelMainMenu::OpeningPictures()) {
        // A picture that is not found is skipped without costing a frame.
        if (engine::Picture::Find(name)) {
            engine::Picture::Preload(name);
            co_await engine::NextFrame();
        }
    }
}

void DebugBuild::chooseFirstScreen() const
{
    const std::string_view screen = firstScreen();
    // Asked before the names are compared, because a requested screen may itself be the story;
    // LaunchScreen() then opens it without the FirstTime data.
    if (!_firstScreen.empty()) {
        LaunchScreen(screen);
    } else if (screen == C::Scenes::Story) {
        const auto story = std::make_shared<Story::Data>();
        story->FirstTime = true;
        SceneManager::Scene(C::Scenes::Story, true, story);
    } else if (screen == C::Scenes::TarnelYesNo) {
        offerToResume();
    } else {
        SceneManager::Scene(screen, true);
    }
}

} // namespace app
