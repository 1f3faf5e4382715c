#pragma once

#include "battle/blocks/IBlockBehaviour.h"
#include "battle/enemies/WrapperParams.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

#include <optional>

namespace battle {

/// Makes any block tougher: more hit points, and immunity to stuns or pushes. It may be added to a living block.
class BlockWrapper final : public engine::Component, public foundation::IPoolListener, public IBlockBehaviour {
public:
    /// On a block's object, after the block.
    BlockWrapper();

    const std::optional<WrapperParams>& Params() const { return _params; }
    /// The bonus is added in the next frame, and again in each later life.
    void SetParams(std::optional<WrapperParams> params);

    bool IsStunImmune() const override { return _params && _params->StunImmune; }
    bool IsPushImmune() const override { return _params && _params->PushImmune; }

    void OnSpawn() override { _applied = false; }
    void OnRecycle() override {}

private:
    void Update() override;

    std::optional<WrapperParams> _params;
    bool _applied = false;
};

} // namespace battle
