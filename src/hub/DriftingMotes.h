#pragma once

namespace engine {
class Object;
}

namespace hub {

/// Twinkles that drift up the night sky behind a menu, already under way when it opens.
void AddDriftingMotes(engine::Object& parent, float perSecond);

} // namespace hub
