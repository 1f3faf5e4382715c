#pragma once

#include "foundation/screens/Controller.h"

namespace common {
class CoinPanel;
}
namespace foundation {
class XButton;
} // namespace foundation

namespace classic {

class PassionTutIcon;
class QuestItemInPauseList;
class RunStanding;

/// The menu over a paused classic run. Its opener stops and restarts time, and sets the actions once it is shown.
class Pause final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        int IndexCurrentRewardMilestone = 0;
        int Score = 0;
    };

    struct Layout {
        common::CoinPanel& coins;
        RunStanding& standing;
        QuestItemInPauseList& quests;
        foundation::XButton& help;
        foundation::XButton& control;
        PassionTutIcon& helpIcon;
        PassionTutIcon& controllerIcon;
        foundation::XButton& home;
        foundation::XButton& resume;
    };

    explicit Pause(const Layout& layout);

    engine::Callback<> OnResume;
    /// The dialog stays open, so that the opener can ask first.
    engine::Callback<> OnReturnHome;
    engine::Callback<> OnReplay;

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnKeyBack() override;

private:
    void resumeBtnClick();
    void homeBtnClick();
    void helpBtnClick();
    void controlBtnClick();

    Layout _view;
};

void BuildPause(engine::Object& root);

} // namespace classic
