#pragma once

namespace engine {
class Object;
}

namespace battle {

class Arena;
class Block;
class BlockPool;
struct BlockKind;

/// Fills a new object with a block of the kind: rig, collider, health and number, movement, flash and behaviours.
Block& BuildBlock(engine::Object& object, const BlockKind& kind, Arena& arena, BlockPool& pool);

} // namespace battle
