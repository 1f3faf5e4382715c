#pragma once

#include "battle/blocks/SpecialAttackData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace battle {
class Block;
class IBattleObject;
} // namespace battle

namespace player {

/// The stuns and whirlwind holds that special attacks put on blocks; items are ignored. Each is let go after a delay,
/// which undoes that hold alone, and only in the life of the block in which it began.
class BlockHolds final : public engine::Component {
public:
    void Stun(battle::IBattleObject& obj);

    /// Called for as long as a whirlwind touches the object.
    void Catch(battle::IBattleObject& obj, const battle::SpecialAttackData& data);
    /// Lets it go shortly, unless a whirlwind touches it again before that.
    void Release(battle::IBattleObject& obj);
    void ReleaseAll();

private:
    struct WindHold {
        engine::Ref<battle::Block> block;
        battle::SpecialAttackData data;
        /// Tells one touch from the next.
        int touch = 0;
    };

    WindHold* find(const battle::Block* block);
    engine::Task<> stun(engine::Ref<battle::Block> block);
    engine::Task<> release(WindHold hold);

    std::vector<WindHold> _windHolds;
    int _touches = 0;
};

} // namespace player
