/*
 * Talks to the platform's game services in coroutines and leaves the results in public lists and
 * flags. Sign-in, score posts and the player's own row share one task group, while each list has
 * its own, so restarting one list does not disturb the other. Both lists go through `rowsOf`,
 * which turns a page of scores into rows and then looks up the players' names. Only
 * `ShowLeaderboard` checks that sign-in has succeeded.
 */
#include "services/leaderboard/GameCenterManager.h"

#include "engine/core/Log.h"
#include "platform/Masked.h"

namespace services {

using engine::Log;
using engine::Task;
using platform::IGameServices;
using platform::ScorePage;

namespace {

constexpr const char* LeaderboardId = "best_score";
// Pages after the first. With 25 rows to a page, the global list holds up to 4 x 25 = 100 rows.
constexpr int FurtherPages = 3;

Task<> post(int score)
{
    const bool posted = co_await IGameServices::Instance().ReportScore(LeaderboardId, score);
    if (posted) {
        Log::Info("Posted score successful{}", score);
    } else {
        Log::Info("Failed to post score");
    }
}

// The page is taken by value: the coroutine keeps its own copy across the wait, and the caller can
// still use its page's token. `list` is only a view, so callers pass literals.
Task<std::vector<LeaderboardRow>> rowsOf(ScorePage page, std::string_view list)
{
    std::vector<LeaderboardRow> rows;
    std::vector<std::string> ids;
    for (const platform::LeaderboardScore& score : page.Scores) {
        Log::Info("User {}: '{}'; Score: {}; Rank: {}", list, platform::Masked(score.UserId), score.Value, score.Rank);
        ids.push_back(score.UserId);
        rows.push_back({score.UserId, score.Rank, score.UserId, score.Value});
    }
    const auto profiles = co_await IGameServices::Instance().LoadUsers(ids);
    // A name is taken only if the profile at the same position has the row's id. A shorter or
    // differently ordered answer therefore cannot put a name on the wrong player; such a row keeps
    // its id as the name.
    for (std::size_t i = 0; i < std::min(rows.size(), profiles.size()); ++i) {
        if (profiles[i].Id == rows[i].Id) {
            rows[i].Name = profiles[i].UserName;
        }
    }
    co_return rows;
}

} // namespace

void GameCenterManager::AuthenticateToGameCenter()
{
    Log::Info("Signing in to the game services");
    _requests.Start(authenticate());
}

void GameCenterManager::PostScoreToLeaderboard(int score)
{
    if (score > 0) {
        Log::Info("Posted score to leaderboard: {}", score);
        _requests.Start(post(score));
    }
}

void GameCenterManager::ShowLeaderboard() const
{
    if (_isAuthenticate) {
        IGameServices::Instance().ShowLeaderboardUI();
    } else {
        Log::Info("Game center is not authenticate");
    }
}

void GameCenterManager::LoadUser()
{
    _requests.Start(loadUser());
}

void GameCenterManager::LoadLeaderboardGlobal()
{
    // Cleared before the restart, so that nothing the new load writes is wiped.
    DataLeaderboardGlobal.clear();
    IsLoadingGlobalDone = false;
    _globalLoad.Restart(loadGlobal());
}

void GameCenterManager::LoadLeaderboardNearMe()
{
    DataLeaderboardNearMe.clear();
    IsLoadingNearMeDone = false;
    _nearMeLoad.Restart(loadNearMe());
}

Task<> GameCenterManager::authenticate()
{
    _isAuthenticate = co_await IGameServices::Instance().Authenticate();
    Log::Info("Authentication {}", _isAuthenticate ? "successful" : "failed");
}

Task<> GameCenterManager::loadUser()
{
    IGameServices& games = IGameServices::Instance();
    // One row centred on the player should be the player's own.
    const ScorePage page = co_await games.LoadScores(LeaderboardId, IGameServices::Start::PlayerCentered, 1);
    if (page.Scores.empty()) {
        Log::Info("Load user failed");
        co_return;
    }
    Log::Info("data score length: {}", page.Scores.size());
    // Checked all the same, so another player's row is not taken for it. `DataUser` then keeps its
    // earlier value, as it does after an empty answer.
    if (page.Scores.front().UserId == games.LocalUserId()) {
        DataUser = page.Scores.front();
    }
}

Task<> GameCenterManager::loadGlobal()
{
    IGameServices& games = IGameServices::Instance();
    ScorePage page = co_await games.LoadScores(LeaderboardId, IGameServices::Start::Top, NumberLoadLeaderboardGlobal);
    DataLeaderboardGlobal = co_await rowsOf(page, "Global");
    // Raised after the rows are in place, so a screen that sees the flag finds the first page and
    // need not wait for the others.
    IsLoadingGlobalDone = true;
    for (int indexPage = 1; indexPage <= FurtherPages; ++indexPage) {
        // `page` is replaced in each round, so its token leads on to the page after it.
        page = co_await games.LoadMoreScores(page.NextPageToken, NumberLoadLeaderboardGlobal);
        const std::vector<LeaderboardRow> rows = co_await rowsOf(page, "Global");
        DataLeaderboardGlobal.insert(DataLeaderboardGlobal.end(), rows.begin(), rows.end());
        if (indexPage < FurtherPages) {
            Log::Info("+++++++INDEX PAGE: {}", indexPage);
        }
    }
    IsLoadingGlobalMoreDone = true;
}

Task<> GameCenterManager::loadNearMe()
{
    const ScorePage page = co_await IGameServices::Instance().LoadScores(
        LeaderboardId, IGameServices::Start::PlayerCentered, NumberLoadLeaderboardNearMe);
    DataLeaderboardNearMe = co_await rowsOf(page, "Near Me");
    IsLoadingNearMeDone = true;
}

} // namespace services
