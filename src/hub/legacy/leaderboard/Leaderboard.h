/*
 * Declares the controller that opens and closes the list, and the function that builds its scene;
 * the controller holds references only, so the list and the button must outlive it.
 */
#pragma once

#include "foundation/screens/Controller.h"
#include "foundation/widgets/XButton.h"

namespace hub::legacy {

class LeaderboardManager;

/// The dialog around the leaderboard's list.
class Leaderboard final : public foundation::Controller {
public:
    Leaderboard(LeaderboardManager& list, foundation::XButton& close) : _listLeaderboard(list), _btnClose(close) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;

private:
    LeaderboardManager& _listLeaderboard;
    foundation::XButton& _btnClose;
};

void BuildLeaderboard(engine::Object& root);

} // namespace hub::legacy
