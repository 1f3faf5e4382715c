#pragma once

#include "engine/core/TaskGroup.h"
#include "platform/leaderboard/IGameServices.h"

namespace services {

/// One row of a leaderboard. Its name is the player's id until the real one has arrived.
struct LeaderboardRow {
    std::string Id;
    int Rank = 0;
    std::string Name;
    std::int64_t Score = 0;
};

/// The client of the leaderboard: signs in, posts the best score and loads the lists, whose flags a screen watches.
class GameCenterManager {
public:
    static constexpr int NumberLoadLeaderboardGlobal = 25;
    static constexpr int NumberLoadLeaderboardNearMe = 25;

    std::vector<LeaderboardRow> DataLeaderboardGlobal;
    /// The first page is in; all further pages are in.
    bool IsLoadingGlobalDone = false;
    bool IsLoadingGlobalMoreDone = false;
    std::vector<LeaderboardRow> DataLeaderboardNearMe;
    bool IsLoadingNearMeDone = false;
    std::optional<platform::LeaderboardScore> DataUser;

    bool IsAuthenticate() const { return _isAuthenticate; }
    void AuthenticateToGameCenter();
    /// Only a positive score is posted.
    void PostScoreToLeaderboard(int score);
    void ShowLeaderboard() const;
    void LoadUser();
    /// Loading a list again drops the load that is under way.
    void LoadLeaderboardGlobal();
    void LoadLeaderboardNearMe();

private:
    engine::Task<> authenticate();
    engine::Task<> loadUser();
    engine::Task<> loadGlobal();
    engine::Task<> loadNearMe();

    bool _isAuthenticate = false;
    engine::TaskGroup _requests;
    engine::TaskGroup _globalLoad;
    engine::TaskGroup _nearMeLoad;
};

} // namespace services
