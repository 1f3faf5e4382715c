#pragma once

#include "battle/blocks/ActivePriority.h"
#include "battle/blocks/SpecialAttackData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <set>

namespace engine {
class Renderer;
}

namespace battle {

class BlockMoveStrategy;
class Destroyer;

/// Walks a block or a reward box straight to its target, unless a strategy or another component steers it.
///
/// Many parties stop and restart it. They go through a gate that weighs their priorities, or hold it with freeze
/// tokens, which the gate knows nothing of.
class BlockMove final : public engine::Component {
public:
    enum class MoveMode { Seeking, ExternalDrive };
    static constexpr float ArriveThreshold = 0.05f;

    /// `body` is kept in its depth order.
    BlockMove(Destroyer& destroyer, engine::Renderer& body);

    void Init(engine::Vec2 target, float speed);
    void OnGameOver() { _doMove = false; }

    /// `Force` always applies and resets the gate. `Freeze` and `SpecialAttack` stack, so both must let go. Any other
    /// request applies if it is at least as strong as the last one that did, or if it stops a block that walks.
    void SetActive(bool active, ActivePriority priority);
    bool Active() const { return _doMove && !IsCcFrozen(); }
    ActivePriority CurrentActive() const { return _currentActive; }
    void CopyStatus(const BlockMove& source);

    /// Whether a hold makes the block a frozen enemy in the kill records, as a freeze at the gate does.
    enum class Hold { Plain, Frozen };
    /// Holds the block until the token is handed back. A token of an earlier life is ignored.
    int Freeze(Hold hold = Hold::Plain);
    void Unfreeze(int token)
    {
        _freezeTokens.erase(token);
        _frozenTokens.erase(token);
    }
    bool IsCcFrozen() const { return !_freezeTokens.empty(); }
    bool IsHeldFrozen() const { return !_frozenTokens.empty(); }

    MoveMode Mode() const { return _mode; }
    void SetExternalDrive(bool on) { _mode = on ? MoveMode::ExternalDrive : MoveMode::Seeking; }

    /// The way it walks other than the straight line, if its object has one; it hands itself over as it is added.
    BlockMoveStrategy* Strategy() const { return _strategy; }
    void SetStrategy(BlockMoveStrategy& strategy) { _strategy = &strategy; }

    /// Units a second.
    float Veclocity() const { return _velocity; }
    void ApplySpeedMultiplier(float mult);
    /// These two set the heading against which a wind pushes.
    void InverseVelocity();
    void UpdateVelocityDirection(engine::Vec2 direction);
    void SetSpecialAttackEffect(const SpecialAttackData& data);

private:
    void Update() override;

    void move();
    void moveAround();
    void push();
    bool advanceWind();
    void onDestroyed();

    // What each frame's update reads comes first, on the component's first three lines, and the sets of stops last but
    // for the freeze tokens, whose emptiness it asks: a field of enemies is read like this every frame.
    Destroyer& _destroyer;
    engine::Renderer& _renderer;
    BlockMoveStrategy* _strategy = nullptr;
    MoveMode _mode = MoveMode::Seeking;
    engine::Vec2 _moveTargetPosition{};
    float _velocity = 0.3f;
    bool _hasCompleted = false;
    bool _doMove = false;
    bool _moveAround = false;
    bool _isFinishSpecialAffect = false;
    float _affectTime = 0.0f;
    engine::Vec2 _vectorVelocity{};
    engine::Vec2 _originalVelocity{};
    ActivePriority _currentActive = ActivePriority::Force;
    int _nextToken = 0;
    std::set<int> _freezeTokens;
    SpecialAttackData _specialAttackData;
    std::set<int> _frozenTokens;
    std::set<ActivePriority> _deactiveStack;

public:
    // Declared last, so that it lies after all that a frame reads.
    /// Once, on arrival.
    engine::Event<> OnComplete;
};

} // namespace battle
