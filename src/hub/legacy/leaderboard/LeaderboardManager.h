#pragma once

#include "foundation/widgets/XButton.h"
#include "foundation/widgets/XList.h"
#include "hub/legacy/leaderboard/ItemLeaderboard.h"

namespace engine::ui {
class ScrollView;
}

namespace hub::legacy {

/// The leaderboard's list in two tabs: the world's best, and the players around this one. On the second, a copy of
/// the player's row sticks to the edge over which the row has been scrolled.
class LeaderboardManager final : public foundation::XList<ItemLeaderboard> {
public:
    struct Layout {
        foundation::XButton& tabGlobal;
        foundation::XButton& tabNearMe;
        engine::ui::ScrollView& scroll;
        engine::Object& imgLoading;
        /// Said when a list has come back empty.
        engine::Object& noScores;
        /// Goes behind the player's row.
        engine::Object& imgBgPlayer;
        /// The places of the first and the last row in view.
        engine::Object& pinTop;
        engine::Object& pinBottom;
        ItemLeaderboard& pinned;
    };

    explicit LeaderboardManager(const Layout& layout);

    void Init();
    void Hidden();

private:
    enum class LeaderboardTab { NONE, GLOBAL, NEAR_ME };

    void Update() override;

    void selectGlobal();
    void selectNearMe();
    /// False if the tab cannot be changed to now.
    bool switchTo(LeaderboardTab tab);
    void setLoading(bool loading);
    std::vector<services::LeaderboardRow>& rows() const;
    void draw();
    void drawRows(int first);
    void scrollToPlayer();
    void updatePin();

    Layout _layout;
    LeaderboardTab _currentLeaderboard = LeaderboardTab::NONE;
    std::optional<int> _playerIndex;
    bool _isCheckPlayerInfo = false;
    bool _isLoading = false;
    bool _isFirstTimeLoadGlobal = true;
    bool _isFirstTimeLoadNearMe = true;
};

} // namespace hub::legacy
