/*
 * Each late update scales the bone's origin by a factor cached when the follower is enabled or its
 * parent changes, and moves the object there. Once the rig is gone, the object stays where it was.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"

namespace engine {

BoneFollower::BoneFollower(Rig& rig, std::string_view bone) : _rig(rig), _bone(rig.Data().BoneIndex(bone)) {}

void BoneFollower::OnEnable()
{
    OnParentChanged();
}

void BoneFollower::OnParentChanged()
{
    if (_rig) {
        _artScale = _rig->ArtScale();
    }
}

void BoneFollower::LateUpdate()
{
    const Rig* rig = _rig.Get();
    if (!rig) {
        return;
    }
    const Affine bone = rig->BoneTransform(_bone);
    const Object& figure = rig->GetObject();
    Object& object = GetObject();
    // A direct child shares the figure's space already; any other object needs the point in world
    // space.
    if (object.Parent() == &figure) {
        object.SetLocalPosition(bone.origin * _artScale);
    } else {
        object.SetPosition(figure.ToWorld(bone.origin * _artScale));
    }
}

} // namespace engine
