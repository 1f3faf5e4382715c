#pragma once

#include "engine/core/Event.h"
#include "foundation/screens/Controller.h"

namespace engine {
class Rig;
}
namespace engine::ui {
class Slider;
class Text;
} // namespace engine::ui
namespace common {
class CoinPanel;
}
namespace foundation {
class XButton;
} // namespace foundation

namespace classic {

class QuestItemInPauseList;
class RunStanding;

/// Offers to continue a lost classic run for coins or a video. It runs one of the three actions, which its opener sets
/// once it is shown, and closes. For the first seconds only the video is offered; a tap beside the panel ends that
/// wait.
class OneMoreChance final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        int Score = 0;
        bool BreakBestScore = false;
        /// From 0 to 1.
        float EnergyValue = 0.0f;
        std::string Skin;
        int IndexCurrentRewardMilestone = 0;
    };

    struct Layout {
        engine::Event<>& touchedOutside;
        common::CoinPanel& coins;
        engine::Rig& character;
        engine::ui::Text& description;
        engine::ui::Slider& energy;
        RunStanding& standing;
        QuestItemInPauseList& quests;
        engine::ui::Text& time;
        foundation::XButton& payCoin;
        foundation::XButton& watchAd;
        foundation::XButton& close;
    };

    explicit OneMoreChance(const Layout& layout);

    engine::Callback<> OnPayCoin;
    engine::Callback<> OnWatchAd;
    engine::Callback<> OnClose;

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnKeyBack() override { close(); }

private:
    void Update() override;
    void showTime();
    void setLocked(bool locked);
    void onTouchOutside();
    void playCoinClick();
    void watchAd();
    void stopListeningToAd();
    void close();
    void finish(const engine::Callback<>& outcome);

    Layout _view;
    float _timer = 0.0f;
    bool _isReceivedReward = false;
    bool _isRewardAdClose = false;
    bool _isStartVideo = false;
    bool _isDecided = false;
};

void BuildOneMoreChance(engine::Object& root);

} // namespace classic
