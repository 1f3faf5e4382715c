#pragma once

namespace foundation {
class XSkeletonGraphic;
}

namespace common {

/// Dresses a figure of the ninja rig as the character the player wears.
void DressAsWornCharacter(foundation::XSkeletonGraphic& figure);

} // namespace common
