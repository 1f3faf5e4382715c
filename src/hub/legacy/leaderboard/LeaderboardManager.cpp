/*
 * Shows two leaderboard tabs in one pool of rows and fills them from the game-centre service. A
 * tab's first visit after Init starts a load; Update polls the service's flags and draws once the
 * data is there, while later visits draw what the service holds. Drawing notes where the player's
 * row is, and on the second tab the list scrolls to it; only after that does Update keep the
 * pinned copy in place. switchTo resets this per-tab state and has to run before a load or draw.
 */
#include "hub/legacy/leaderboard/LeaderboardManager.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tweens.h"
#include "foundation/G.h"
#include "foundation/widgets/Widgets.h"
#include "platform/leaderboard/IGameServices.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/tracking/TrackingManager.h"

namespace hub::legacy {

using engine::ui::RectTransform;
using services::GameCenterManager;
using services::TrackingManager;

namespace {

// Three rows above the player put the row in the middle of the seven in view; near the end, six
// above put it at the bottom.
constexpr int RowsAbovePlayer = 3;
constexpr int RowsAbovePlayerAtEnd = 6;
constexpr float ScrollSeconds = 1.0f;
/// A row that rests exactly on an edge is still in view.
constexpr float PinTolerance = 1.0f;

} // namespace

LeaderboardManager::LeaderboardManager(const Layout& layout)
    : XList({"Row", ItemLeaderboard::Build}, layout.scroll.Content().GetObject()), _layout(layout)
{
}

void LeaderboardManager::Init()
{
    _layout.tabGlobal.OnClicked.Subscribe(this, &LeaderboardManager::selectGlobal);
    _layout.tabNearMe.OnClicked.Subscribe(this, &LeaderboardManager::selectNearMe);
    _isLoading = false;
    _isFirstTimeLoadGlobal = true;
    _isFirstTimeLoadNearMe = true;
    // With no current tab, switchTo accepts the global one, which it would refuse if it were still
    // set from the last opening.
    _currentLeaderboard = LeaderboardTab::NONE;
    selectGlobal();
}

void LeaderboardManager::Hidden()
{
    rows().clear();
    _layout.tabGlobal.RemoveAllListeners();
    _layout.tabNearMe.RemoveAllListeners();
}

void LeaderboardManager::selectGlobal()
{
    if (!switchTo(LeaderboardTab::GLOBAL)) {
        return;
    }
    // Drops a signal left from an earlier visit; the full draw covers rows that arrived in the
    // meantime.
    G::GameCenterManager().IsLoadingGlobalMoreDone = false;
    if (_isFirstTimeLoadGlobal) {
        setLoading(true);
        G::GameCenterManager().LoadLeaderboardGlobal();
    } else {
        draw();
    }
    TrackingManager::TrackTapButton("btn_global");
}

void LeaderboardManager::selectNearMe()
{
    if (!switchTo(LeaderboardTab::NEAR_ME)) {
        return;
    }
    if (_isFirstTimeLoadNearMe) {
        setLoading(true);
        G::GameCenterManager().LoadLeaderboardNearMe();
    } else {
        draw();
    }
    TrackingManager::TrackTapButton("btn_local");
}

bool LeaderboardManager::switchTo(LeaderboardTab tab)
{
    // Taps during a load are ignored, since Update reads the done flag of the current tab and
    // would otherwise look at the wrong one.
    if (_isLoading || tab == _currentLeaderboard) {
        return false;
    }
    _currentLeaderboard = tab;
    _isCheckPlayerInfo = false;
    _playerIndex.reset();
    _layout.pinned.GetObject().SetActive(false);
    _layout.noScores.SetActive(false);
    widgets::PartsOf(_layout.tabGlobal).highlight->GetObject().SetActive(tab == LeaderboardTab::GLOBAL);
    widgets::PartsOf(_layout.tabNearMe).highlight->GetObject().SetActive(tab == LeaderboardTab::NEAR_ME);
    for (int i = 0; i < Count(); ++i) {
        getItem(i).GetObject().SetActive(false);
    }
    // A scroll still running from the last tab would go on moving the content under the new rows.
    engine::tween::Kill(_layout.scroll.Content());
    _layout.scroll.StopMovement();
    return true;
}

void LeaderboardManager::setLoading(bool loading)
{
    _isLoading = loading;
    _layout.imgLoading.SetActive(loading);
}

std::vector<services::LeaderboardRow>& LeaderboardManager::rows() const
{
    GameCenterManager& service = G::GameCenterManager();
    return _currentLeaderboard == LeaderboardTab::NEAR_ME ? service.DataLeaderboardNearMe
                                                          : service.DataLeaderboardGlobal;
}

void LeaderboardManager::Update()
{
    GameCenterManager& service = G::GameCenterManager();
    const bool isGlobal = _currentLeaderboard == LeaderboardTab::GLOBAL;
    if (_isLoading) {
        if (isGlobal ? service.IsLoadingGlobalDone : service.IsLoadingNearMeDone) {
            (isGlobal ? _isFirstTimeLoadGlobal : _isFirstTimeLoadNearMe) = false;
            setLoading(false);
            draw();
        }
    } else if (isGlobal && std::exchange(service.IsLoadingGlobalMoreDone, false)) {
        // std::exchange has cleared the flag, so each signal is drawn once. Rows of the first page
        // stay as they are, and drawing starts at the index after it.
        drawRows(GameCenterManager::NumberLoadLeaderboardGlobal);
    }
    if (_isCheckPlayerInfo && _playerIndex) {
        updatePin();
    }
}

void LeaderboardManager::draw()
{
    // Hidden before the rows are drawn, as drawRows shows it again only if it finds the player.
    _layout.imgBgPlayer.SetActive(false);
    _layout.noScores.SetActive(rows().empty());
    drawRows(0);
    if (_currentLeaderboard == LeaderboardTab::GLOBAL) {
        _layout.scroll.Content().SetAnchoredY(0.0f);
    } else {
        scrollToPlayer();
    }
}

void LeaderboardManager::drawRows(int first)
{
    const std::vector<services::LeaderboardRow>& data = rows();
    const int count = static_cast<int>(data.size());
    const std::string playerId = platform::IGameServices::Instance().LocalUserId();
    _layout.scroll.Content().SetSize(engine::ui::Vertical, ItemLeaderboard::Height * static_cast<float>(count));
    while (Count() < count) {
        const float depth = ItemLeaderboard::Height * static_cast<float>(Count());
        RectTransform& rect = RectTransform::Of(addItem());
        // Turns a top edge into a pivot position: row 2 starts 300 down, so a centred pivot of 0.5
        // gives -375 and a top pivot of 1 gives -300.
        rect.SetAnchoredY(-depth - ItemLeaderboard::Height * (1.0f - rect.Pivot().y));
    }
    for (int i = first; i < count; ++i) {
        ItemLeaderboard& row = getItem(i);
        row.SetData(data[i]);
        row.GetObject().SetActive(true);
        if (data[i].Id == playerId) {
            _playerIndex = i;
            _layout.pinned.SetData(data[i]);
            _layout.imgBgPlayer.SetParent(&row.GetObject());
            _layout.imgBgPlayer.SetSiblingIndex(0);
            RectTransform::Of(_layout.imgBgPlayer).Stretch();
            _layout.imgBgPlayer.SetActive(true);
        }
    }
}

void LeaderboardManager::scrollToPlayer()
{
    const int index = _playerIndex.value_or(0);
    if (index < RowsAbovePlayer) {
        // Index 0 also stands for a player who is not in the list, so the pin check stays off for
        // it.
        _isCheckPlayerInfo = index > 0;
        return;
    }
    const bool nearEnd = index > GameCenterManager::NumberLoadLeaderboardNearMe - RowsAbovePlayer;
    // Away from the end, index 10 makes row 7 the top one and the content moves to 1050.
    const int topRow = index - (nearEnd ? RowsAbovePlayerAtEnd : RowsAbovePlayer);
    engine::tween::AnchorMoveY(_layout.scroll.Content(), ItemLeaderboard::Height * static_cast<float>(topRow),
                               ScrollSeconds)
        .OnComplete(this, [this] { _isCheckPlayerInfo = true; });
}

void LeaderboardManager::updatePin()
{
    const float y = getItem(*_playerIndex).GetObject().Position().y;
    const bool above = y > _layout.pinTop.Position().y + PinTolerance;
    const bool below = y < _layout.pinBottom.Position().y - PinTolerance;
    engine::Object& pinned = _layout.pinned.GetObject();
    if ((above || below) && !pinned.IsActiveSelf()) {
        pinned.SetPosition((above ? _layout.pinTop : _layout.pinBottom).Position());
    }
    pinned.SetActive(above || below);
}

} // namespace hub::legacy
