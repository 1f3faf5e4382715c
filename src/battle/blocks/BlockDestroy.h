#pragma once

#include "battle/field/IDestroyable.h"
#include "engine/scene/Component.h"

namespace battle {

class Block;

/// Returns a block to its pool.
class BlockDestroy final : public engine::Component, public IDestroyable {
public:
    explicit BlockDestroy(Block& block) : _block(block) {}

    void DestroyIt() override;

private:
    Block& _block;
};

} // namespace battle
