#pragma once

#include "battle/spawning/IScore.h"
#include "engine/scene/Component.h"

namespace battle {
class BattleField;
class IBattleObject;
} // namespace battle

namespace engine::ui {
class Text;
}

namespace classic {

/// The score of a classic run: what the killed blocks were worth, times the profile's multiplier. The profile's best
/// score follows it from the moment it is beaten.
class Score final : public engine::Component, public battle::IScore {
public:
    struct Layout {
        engine::ui::Text& score;
        engine::ui::Text& bestScore;
        /// Pops up when the best score is beaten.
        engine::Object& bestScoreBanner;
    };

    /// The two numbers, at the top middle of the parent.
    static Score& Build(engine::Object& parent, battle::BattleField& battleField);

    Score(battle::BattleField& battleField, const Layout& layout) : _battleField(battleField), _layout(layout) {}

    /// Once in a run, and not in a player's first.
    engine::Event<> OnBreakBestScore;

    /// `current` is a score as shown, with the multiplier in it.
    void Init(int current, bool isBreakBestScore);
    void Destroy();
    void OnGameOver();

    int Current() const override { return _currentScore; }
    bool IsBreakBestScore() const { return _isBreakBestScore; }

private:
    void onRemoveBattleObj(battle::IBattleObject& obj);
    void addScore(int amount);
    void updatePresenters() const;
    engine::Task<> celebrate();

    battle::BattleField& _battleField;
    Layout _layout;
    int _currentScore = 0;
    /// Before the multiplier.
    int _originScore = 0;
    bool _isBreakBestScore = false;
    engine::TaskGroup _celebration;
};

} // namespace classic
