/*
 * Takes the result of a run as Data and shows it through Layout, whose references point to widgets
 * that BuildGameOver creates. The tasks carry the presentation forward, and the home button's
 * handler leads out of it.
 */
#pragma once

#include "foundation/screens/Controller.h"

namespace engine {
class CanvasGroup;
}
namespace engine::ui {
class Text;
}
namespace foundation {
class XButton;
}

namespace classic {

class RewardRow;
class RunStanding;

/// The end of a classic run: first its reward boxes, then the score counting up, and the only way out, which is home.
class GameOver final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        int Score = 0;
        // Above 0, it also allows the end-of-game offer, which receives the same amount.
        int Gold = 0;
        bool IsBreakBestScore = false;
        // Like a new best score, this lets the rating prompt appear.
        bool HasUnlockedNewEnemy = false;
        int IndexCurrentRewardMilestone = 0;
    };

    struct Layout {
        engine::CanvasGroup& all;
        engine::ui::Text& title;
        engine::Object& fog;
        engine::CanvasGroup& scoreGroup;
        engine::ui::Text& coins;
        RunStanding& standing;
        RewardRow& rewards;
        foundation::XButton& home;
        engine::CanvasGroup& homeGroup;
    };

    explicit GameOver(const Layout& layout);

    engine::Callback<> OnReplay;
    // Called on leaving, before the next screen is opened.
    engine::Callback<> OnReturnHome;

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnKeyBack() override {}

private:
    engine::Task<> showRewardBoxes();
    engine::Task<> playScoreEffect();
    engine::Task<> countUp();
    void returnHomeBtn();
    bool isCanShowRating() const;
    void showRating();
    void leave(bool offerFullScreen);

    Layout _view;
    // Never null: it starts as an empty result and is replaced only by data that is present.
    std::shared_ptr<Data> _data = std::make_shared<Data>();
};

void BuildGameOver(engine::Object& root);

} // namespace classic
