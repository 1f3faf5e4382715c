#pragma once

namespace engine {
class Object;
}

namespace battle {

/// Adds what stands fixed around the origin: the corner walls, the edge triggers, the damage area, the danger circle.
void BuildFieldLayout(engine::Object& root);

} // namespace battle
