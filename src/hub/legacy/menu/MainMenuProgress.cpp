#include "classic/progress/UnlockEnemiesUI.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/animation/Animator.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/widgets/XButton.h"
#include "foundation/widgets/XScrollRect.h"
#include "hub/legacy/menu/MainMenu.h"

namespace hub::legacy {

namespace {

/// The bar's items: one marker for each kind of enemy, then the crown beyond the last.
constexpr int FirstKind = 1;
constexpr int LastKind = 6;
constexpr int CrownItem = 6;
/// The marker of the current step, when the score has come round the cycle again.
constexpr int CycleItem = 1;

} // namespace

void MainMenu::toggleProgressBar()
{
    showProgressBar(!_isShowingProgressBar);
}

void MainMenu::showProgressBar(bool show)
{
    _isShowingProgressBar = show;
    _layout.progressAnim.SetBool("ShowProgress", show);
    _layout.progressAnim.SetBool("HideProgress", !show);
    _layout.helpBt.GetObject().SetActive(show);
    if (show) {
        SnapToItemProgressBar();
    }
}

void MainMenu::SnapToItemProgressBar()
{
    const std::vector<int>& thresholds = G::DataService().BlockConfig().ScoreToUnlockNewBlock;
    const int score = G::ProfileService().BestScore();
    const int kinds = G::ProfileService().GetCurrentBlockTypeUnlocked();
    const auto threshold = [&](int kind) { return thresholds.at(static_cast<std::size_t>(kind)); };
    foundation::XScrollRect& bar = _layout.scrollRect;
    const auto between = [](int from, int to, int at) {
        // A profile whose unlocks lag behind its score would otherwise be snapped beyond the bar.
        return to > from ? std::clamp(static_cast<float>(at - from) / static_cast<float>(to - from), 0.0f, 1.0f) : 0.0f;
    };

    constexpr int Cycle = C::GameConfig::BenchMark;
    const bool cycling = score >= Cycle && score > threshold(LastKind);
    // Round the cycle again only the four markers are laid out anew; the items after them tell of the first round.
    const std::vector<engine::Object*>& items = bar.Content.GetObject().Children();
    for (std::size_t i = _layout.listItemProcessBar.size(); i < items.size(); ++i) {
        items[i]->SetActive(!cycling);
    }
    if (!cycling) {
        for (int kind = FirstKind; kind <= LastKind; ++kind) {
            if (score == threshold(kind)) {
                bar.SnapToItem(kind - FirstKind, true, true);
                return;
            }
        }
        if (score < threshold(LastKind) && kinds < LastKind) {
            const float fraction = between(threshold(kinds), threshold(kinds + 1), score);
            bar.SnapToItem(kinds - 1, kinds, fraction, true, true);
            return;
        }
        bar.SnapToItem(CrownItem, true, true);
        return;
    }
    // The markers show the step reached and the ones around it, a level higher each time.
    const int level = score / Cycle;
    const int place = score % Cycle;
    int step = LastKind;
    while (step > FirstKind && threshold(step) > place) {
        --step;
    }
    const int stepEnd = step < LastKind ? threshold(step + 1) : Cycle;
    for (std::size_t i = 0; i < _layout.listItemProcessBar.size(); ++i) {
        int kind = step + static_cast<int>(i) - CycleItem;
        int markerLevel = level;
        if (kind < FirstKind) {
            kind += LastKind;
            --markerLevel;
        } else if (kind > LastKind) {
            kind -= LastKind;
            ++markerLevel;
        }
        _layout.listItemProcessBar[i]->SetupItem(kind, markerLevel, false);
    }
    bar.SnapToItem(CycleItem, CycleItem + 1, between(threshold(step), stepEnd, place), true, true);
}

} // namespace hub::legacy
