#include "engine/animation/RigPose.h"

namespace engine {

namespace {

template <class T>
void sample(const Curve<T>& curve, float time, T& value)
{
    if (!curve.empty()) {
        value = ValueAt(curve, time);
    }
}

} // namespace

void RigPose::SetToRest(const RigData& rig)
{
    // The placements are all written again when the pose is solved.
    _bones.resize(rig.bones.size());
    for (Bone& bone : _bones) {
        bone.move = {};
        bone.rotation = 0.0f;
        bone.scale = {1.0f, 1.0f};
    }
    _slots.resize(rig.slots.size());
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i] = {.color = rig.slots[i].color};
    }
    _keyedSlots.clear();
}

void RigPose::Apply(const RigAnimation& animation, float time)
{
    for (const RigAnimation::BoneKeys& keys : animation.bones) {
        Bone& bone = _bones[keys.bone];
        sample(keys.move, time, bone.move);
        sample(keys.rotate, time, bone.rotation);
        sample(keys.scale, time, bone.scale);
    }
    for (const RigAnimation::SlotKeys& keys : animation.slots) {
        Slot& slot = _slots[keys.slot];
        sample(keys.color, time, slot.color);
        sample(keys.alpha, time, slot.color.a);
        slot.color.a = Clamp01(slot.color.a);
        for (const auto& key : keys.attachment) {
            if (key.time > time) {
                break;
            }
            if (!slot.attachment) {
                _keyedSlots.push_back(static_cast<std::uint16_t>(keys.slot));
            }
            slot.attachment = static_cast<std::uint32_t>(key.value);
        }
    }
}

void RigPose::BlendFrom(const RigPose& other, float weight)
{
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        const Bone& from = other._bones[i];
        bone.move = Lerp(from.move, bone.move, weight);
        bone.rotation += DeltaAngle(bone.rotation, from.rotation) * (1.0f - weight);
        bone.scale = Lerp(from.scale, bone.scale, weight);
    }
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].color = Lerp(other._slots[i].color, _slots[i].color, weight);
    }
}

void RigPose::Solve(const RigData& rig)
{
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        // A bone at rest goes where its parent takes it.
        if (i > 0 && bone.rotation == 0.0f && bone.move == Vec2{} && bone.scale == Vec2{1.0f, 1.0f}) {
            bone.placement = _bones[rig.bones[i].parent].placement;
            continue;
        }
        const Vec2 pivot = rig.bones[i].at;
        Affine local = Affine::From(pivot + bone.move, bone.rotation, bone.scale);
        local.origin -= local.Vector(pivot);
        bone.placement = i == 0 ? local : _bones[rig.bones[i].parent].placement * local;
    }
}

} // namespace engine
