#pragma once

#include "data/tables/PowerUpType.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class Rig;
}

namespace player {

/// Dresses the character and plays its poses: the entry, one of eight throws by the aim, the special attack's stances
/// and the defeat. The gun drives it.
class AnimationCharacterController final : public engine::Component {
public:
    enum class CharacterState { Appear, Rotate, Pre_Special_Attack, Special_Attack, Special_Idle, Over };

    static constexpr int Track = 1;

    explicit AnimationCharacterController(engine::Rig& skeletonAnimation);

    CharacterState State() const { return _characterState; }

    /// Puts on the equipped character and katana, and makes the entry.
    void Init();
    /// Ignored unless the character is throwing.
    void SetRotate(float rotate, data::PowerUpType powerUpType);
    void PrepareSpecialActtack();
    void UseSpecialAttack(bool active);
    void CancelSpecialAttack();
    void GameOver();
    /// While inactive the pose stands still.
    void SetActive(bool active);

private:
    void dress();
    void startThrowing();
    void onPrepared();
    void takeStance(CharacterState state);

    engine::Rig& _skeletonAnimation;
    float _currentRotate = 0.0f;
    CharacterState _characterState = CharacterState::Appear;
    std::string_view _currentAnim;
    bool _continueAttack = false;
};

} // namespace player
