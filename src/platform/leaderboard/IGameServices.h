#pragma once

#include "engine/core/Task.h"
#include "platform/Replaceable.h"

#include <string>
#include <vector>

namespace platform {

struct LeaderboardScore {
    std::string UserId;
    std::int64_t Value = 0;
    int Rank = 0;
};

struct ScorePage {
    std::vector<LeaderboardScore> Scores;
    std::string NextPageToken;
};

struct UserProfile {
    std::string Id;
    std::string UserName;
};

/// The outside service that signs the player in and keeps the public all-time leaderboards.
class IGameServices : public Replaceable<IGameServices> {
public:
    enum class Start { Top, PlayerCentered };

    static std::unique_ptr<IGameServices> MakeLocal();

    virtual engine::Task<bool> Authenticate() = 0;
    virtual std::string LocalUserId() const = 0;
    virtual engine::Task<bool> ReportScore(std::string leaderboardId, std::int64_t score) = 0;
    virtual engine::Task<ScorePage> LoadScores(std::string leaderboardId, Start start, int count) = 0;
    /// Beyond the last score the page is empty.
    virtual engine::Task<ScorePage> LoadMoreScores(std::string token, int count) = 0;
    virtual engine::Task<std::vector<UserProfile>> LoadUsers(std::vector<std::string> ids) = 0;
    virtual void ShowLeaderboardUI() = 0;
};

} // namespace platform
