#pragma once

#include "battle/enemies/BlockBehaviour.h"
#include "engine/render/Picture.h"

#include <vector>

namespace battle {

/// The tako spits ink over the screen at a steady beat, for as long as it is free to move.
class BossInkCaster final : public BlockBehaviour {
public:
    /// The world size of the unit that the table gives blobs in.
    static constexpr float BlockSize = 0.6f;

    /// `mouthOffset` is in the block's own space.
    BossInkCaster(Block& block, std::vector<engine::Picture> blobSprites, engine::Vec2 mouthOffset);

    void OnSpawn() override;

private:
    void Update() override;
    engine::Task<> cast();

    std::vector<engine::Picture> _blobSprites;
    engine::Vec2 _mouthOffset{};
    float _secondsToCast = 0.0f;
};

} // namespace battle
