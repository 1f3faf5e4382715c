#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/TaskGroup.h"
#include "engine/scene/Component.h"

#include <string>

namespace classic {
class QuestTime;
}

namespace engine {
class CanvasGroup;
}

namespace engine::ui {
class RectTransform;
class Slider;
class Text;
} // namespace engine::ui

namespace foundation {
struct QuestReplacement;
class XButton;
class XSkeletonGraphic;
class XText;
} // namespace foundation

namespace hub::legacy {

/// One card of the quests screen: a quest with its progress and reward, or the countdown to its successor. It turns
/// from one to the other by folding up and opening again.
class QuestItem final : public engine::Component {
public:
    static constexpr int NoReward = -1;

    struct Layout {
        engine::CanvasGroup& Group;
        engine::ui::RectTransform& Background;
        engine::Object& QuestInforPanel;
        engine::Object& CountdownPanel;
        engine::Object& CoinPanel;
        engine::Object& StaminaPanel;
        foundation::XText& TxtCoin;
        foundation::XText& TxtStamia;
        foundation::XText& TxtDescription;
        engine::ui::Slider& ProgessBar;
        /// The progress in numbers, on the bar.
        engine::ui::Text& TxtProgress;
        foundation::XButton& BtnClaim;
        foundation::XButton& BtnSkipQuest;
        classic::QuestTime& QuestTime;
        /// The mark of a new quest.
        foundation::XSkeletonGraphic& SkeletonAnimation;
        /// The hand that points at the first claim.
        foundation::XSkeletonGraphic& ClaimSkeleton;
    };

    static void Build(engine::Object& object);
    explicit QuestItem(const Layout& layout);

    engine::Event<QuestItem&> OnCloseQuest;
    engine::Event<QuestItem&> OnClaimQuest;

    const std::string& QuestID() const { return _questID; }
    void SetQuestID(std::string id);
    int Prize() const { return _prize; }
    int Stamina() const { return _stamina; }

    void Init();
    void OnRemoveItem();
    void UpdateData();
    void Show(float delay);
    /// Folds the card up, and opens it again with the quest as it then is.
    void Hide();
    void ShowButtonClose(bool show);
    void CloseQuest();
    void ClaimQuest();
    void StartCountdown();

private:
    void Update() override;

    void fillData(const foundation::QuestReplacement& replacement);
    void showClaimHandOnce();
    void showNewMark();
    engine::Task<> playNewMark();
    void showTime();

    Layout _layout;
    engine::Vec2 _size{};
    engine::Tween _folding;
    engine::TaskGroup _newMark;
    std::string _questID;
    /// From `Hide` until the card is redrawn; its buttons then belong to a quest that has ended.
    bool _isStale = false;
    bool _isStartCountdown = false;
    double _currentCountDownValueInSeconds = 0.0;
    int _prize = NoReward;
    int _stamina = NoReward;
};

} // namespace hub::legacy
