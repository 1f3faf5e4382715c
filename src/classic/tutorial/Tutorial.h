#pragma once

#include "data/tables/BlockType.h"
#include "engine/core/Ref.h"
#include "engine/core/TaskGroup.h"
#include "foundation/screens/Controller.h"
#include "foundation/widgets/Scroll.h"
#include "player/Stage.h"

#include <string_view>
#include <vector>

namespace battle {
class Ball;
class Block;
class IBattleObject;
} // namespace battle

namespace foundation {
class TimeFreeze;
class XButton;
} // namespace foundation

namespace player {
class UpgradeGun;
}

namespace classic {

class LevelPanel;
class Score;
class TutorialGuide;

/// The scripted first game: six steps with enemies that stand still, a banner that says what to do, and two reward
/// boxes at the end. The steps are in `TutorialSteps.cpp`, and the dialogs that may come between in
/// `TutorialDialogs.cpp`.
class Tutorial final : public foundation::Controller {
public:
    struct Layout {
        Score& score;
        LevelPanel& levelPanel;
        foundation::XButton& pause;
        foundation::Scroll& help;
        TutorialGuide& guide;
    };

    /// It has not been played to its end, or its boxes are still to be opened.
    static bool IsDue();

    Tutorial(battle::Arena& arena, const player::Stage& stage, const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnKeyBack() override {}

private:
    static bool hasUnopenedRewards();

    void startGame();
    void wire();
    void onGameover();
    void setRunning(bool running);
    void shoot();
    void joystickChangeDirection(engine::Vec2 direction);
    void onUpgradeGun(player::UpgradeGun& item);
    engine::Vec2 characterPosition() const;

    engine::Task<> begin();
    void nextStep(int step);
    void spawn(data::BlockType type, int spawnPoint, int health, engine::Vec2 position);
    /// A rice triangle whose slope faces the middle from the corner of `position`.
    void spawnInCorner(int spawnPoint, int health, engine::Vec2 position);
    void askToAimAt(engine::Vec2 position);
    /// Puts the text up, or only takes the banner down, once the text before has been up for as long as it asked.
    /// `then` runs when that is done.
    void changeHelp(std::optional<foundation::Scroll::Data> text, engine::Callback<> then = {}, float holdSeconds = 0);
    engine::Task<> changeHelpAfterReading(std::optional<foundation::Scroll::Data> text, engine::Callback<> then,
                                          float holdSeconds);
    void checkAim(float angle);
    /// The step waits for the player to aim, with the gun off.
    bool isAsking() const;
    void onBattleRemoved(battle::IBattleObject& obj);
    engine::Task<> finish();
    void showRewardMilestoneScene();

    void pauseBtnClick();
    void onLose(battle::Block& block);
    engine::Task<> offerOneMoreChance();
    void doOneMoreChance();
    engine::Task<> revive();
    engine::Task<> showOverPopup();
    engine::Task<> showUnlockedEnemy(int blockType);
    /// Makes a callback that a dialog may keep for longer than this scene lasts.
    engine::Callback<> whileAlive(std::function<void()> action);

    /// How long the banner takes to roll open or shut.
    static constexpr float HelpRollSeconds = 0.35f;

    battle::Arena& _arena;
    player::Stage _stage;
    Layout _layout;
    foundation::TimeFreeze& _freeze;
    foundation::TimeFreeze& _unlockFreeze;

    std::vector<engine::Ref<battle::Ball>> _balls;
    engine::Vec2 _currentDirection{0.0f, -1.0f};
    bool _started = false;
    bool _canDoOMC = true;
    bool _hasUnlockNewEnemy = false;
    int _currentStep = 0;
    float _targetAngle = 0.0f;
    int _blockDestroyCounter = 0;
    /// In real time: until then, the banner's text is left up.
    float _helpReadBy = 0.0f;
    engine::TaskGroup _help;
};

void BuildTutorial(engine::Object& root);

} // namespace classic
