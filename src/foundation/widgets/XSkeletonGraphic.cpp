/*
 * Controls one rig through its animation and its asset; an empty asset path disables the rig
 * without loading anything, and the next non-empty path enables it again.
 */
#include "foundation/widgets/XSkeletonGraphic.h"

#include "engine/animation/Rig.h"

namespace foundation {

void XSkeletonGraphic::SetAnimationName(std::string_view name)
{
    if (!name.empty()) {
        _skeletonGraphic.Play(name, engine::Loop::Yes);
    }
}

void XSkeletonGraphic::SetAssetPath(std::string_view path)
{
    _skeletonGraphic.SetEnabled(!path.empty());
    if (!path.empty()) {
        _skeletonGraphic.Load(path);
    }
}

} // namespace foundation
