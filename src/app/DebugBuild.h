#pragma once

#include "data/tables/GameModeABTesting.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace services {
class GameSession;
}

namespace app {

/// Registers the screens and loads the boot scene. `firstScreen`, when given, opens in place of the usual one.
void Boot(std::string firstScreen = {});

/// The controller of the boot scene. One routine creates the services and seeds the profile while another waits for
/// that, applies the remote configuration, holds the splash for a moment and opens the first screen.
class DebugBuild final : public engine::Component {
public:
    explicit DebugBuild(std::string firstScreen);

    /// Tells analytics which variant of the game this player has.
    static void SetUserProperty(data::GameModeABTesting mode);
    /// Loads the tables of the game mode in force.
    void LoadDataGameModeABTesting();

private:
    void OnCreate() override;
    void OnStart() override;

    static void initGameSettings();
    engine::Task<> initAllServices();
    engine::Task<> openFirstScene();
    engine::Task<> fetchRemoteConfig();
    void onRemoteConfigFetchComplete();
    engine::Task<> loadDataGameMode();
    /// The name of the screen that the boot opens.
    std::string_view firstScreen() const;
    /// While the splash is held, has the first screen's largest pictures drawn ahead, one a frame.
    engine::Task<> prepareFirstScreen() const;
    void chooseFirstScreen() const;

    std::string _firstScreen;
    services::GameSession& _session;
    bool _isGameReady = false;
    bool _isFetchRemoteConfigFinish = false;
    bool _isLoadDataGameModeDone = false;
    bool _isFirstTime = false;
};

} // namespace app
