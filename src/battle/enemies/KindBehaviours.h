#pragma once

namespace battle {

class Block;

/// Adds to a plain block the components that make it its kind.
void AddKindBehaviours(Block& block);

} // namespace battle
