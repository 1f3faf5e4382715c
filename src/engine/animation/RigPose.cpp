/*
 * Poses a rig in steps: rest values are written, animations overwrite what they key, poses may be
 * blended, and solving then turns the result into placements from the root down. RigPose does this
 * for the whole rig and RigBoneChain for one bone and its parents, both through RigBonePose.
 * Sampling and blending leave the placements alone, so a placement matches the keyed values only
 * after Solve.
 */
#include "engine/animation/RigPose.h"

namespace engine {

namespace {

// An empty curve leaves the value as it was, so a bone keyed only in rotation keeps the move and
// scale from rest or from an animation applied earlier.
template <class T>
void sample(const Curve<T>& curve, float time, T& value)
{
    if (!curve.empty()) {
        value = ValueAt(curve, time);
    }
}

} // namespace

void RigBonePose::Sample(const RigAnimation::BoneKeys& keys, float time)
{
    sample(keys.move, time, move);
    sample(keys.rotate, time, rotation);
    sample(keys.scale, time, scale);
}

void RigBonePose::BlendFrom(const RigBonePose& other, float weight)
{
    move = Lerp(other.move, move, weight);
    // At weight 0.25 the bone turns by 0.75 of the angle between the two; at weight 1 it stays
    // where it is.
    rotation += DeltaAngle(rotation, other.rotation) * (1.0f - weight);
    scale = Lerp(other.scale, scale, weight);
}

void RigBonePose::Place(const RigData::Bone& bone, const Affine* parent)
{
    // A bone at rest goes where its parent takes it.
    if (parent && rotation == 0.0f && move == Vec2{} && scale == Vec2{1.0f, 1.0f}) {
        placement = *parent;
        return;
    }
    Affine local = Affine::From(bone.at + move, rotation, scale);
    // Makes the bone turn and scale about its own point instead of the sheet's origin. With the
    // bone at (10, 0), no move and a scale of 2, the point (10, 0) stays there and (12, 0) goes to
    // (14, 0).
    local.origin -= local.Vector(bone.at);
    placement = parent ? *parent * local : local;
}

void RigPose::SetToRest(const RigData& rig)
{
    // The placements are all written again when the pose is solved.
    _bones.resize(rig.bones.size());
    for (RigBonePose& bone : _bones) {
        bone.move = {};
        bone.rotation = 0.0f;
        bone.scale = {1.0f, 1.0f};
    }
    _slots.resize(rig.slots.size());
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // Also empties the attachment, which has to go together with clearing the keyed list:
        // Apply lists a slot only when it finds its attachment empty.
        _slots[i] = {.color = rig.slots[i].color};
    }
    _keyedSlots.clear();
}

void RigPose::Apply(const RigAnimation& animation, float time)
{
    for (const RigAnimation::BoneKeys& keys : animation.bones) {
        _bones[keys.bone].Sample(keys, time);
    }
    for (const RigAnimation::SlotKeys& keys : animation.slots) {
        Slot& slot = _slots[keys.slot];
        sample(keys.color, time, slot.color);
        // Sampled after the colour, so that an alpha curve has the last word over the colour's own
        // alpha.
        sample(keys.alpha, time, slot.color.a);
        slot.color.a = Clamp01(slot.color.a);
        // Attachments switch and are not interpolated: the last key at or before the time wins.
        // With keys at 0, 0.5 and 1, a time of 0.7 ends on the second. The break relies on keys
        // sorted by time.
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
    // Indexes the other pose by this one's counts, so both must have been set to rest for the same
    // rig.
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        _bones[i].BlendFrom(other._bones[i], weight);
    }
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].color = Lerp(other._slots[i].color, _slots[i].color, weight);
    }
}

void RigPose::Solve(const RigData& rig)
{
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const RigData::Bone& bone = rig.bones[i];
        _bones[i].Place(bone, i == 0 ? nullptr : &_bones[bone.parent].placement);
    }
}

bool RigBoneChain::SetToRest(const RigData& rig, std::size_t bone)
{
    std::size_t depth = 1;
    for (std::size_t link = bone; link != 0; link = rig.bones[link].parent) {
        ++depth;
    }
    if (depth > MostLinks) {
        return false;
    }
    _count = depth;
    // Parents come first in the rig, so the root is the first link.
    for (std::size_t link = bone; depth > 0; link = rig.bones[link].parent) {
        // Filled from the back: for bone 5 below 2 below 0 the depth is 3, and links 2, 1 and 0
        // get bones 5, 2 and 0. Each new link starts with the default pose, which is rest.
        _links[--depth] = {.bone = link};
    }
    return true;
}

void RigBoneChain::Apply(const RigAnimation& animation, float time)
{
    for (const RigAnimation::BoneKeys& keys : animation.bones) {
        for (std::size_t i = 0; i < _count; ++i) {
            if (_links[i].bone == keys.bone) {
                _links[i].pose.Sample(keys, time);
            }
        }
    }
}

void RigBoneChain::BlendFrom(const RigBoneChain& other, float weight)
{
    for (std::size_t i = 0; i < _count; ++i) {
        _links[i].pose.BlendFrom(other._links[i].pose, weight);
    }
}

void RigBoneChain::Solve(const RigData& rig)
{
    for (std::size_t i = 0; i < _count; ++i) {
        _links[i].pose.Place(rig.bones[_links[i].bone], i == 0 ? nullptr : &_links[i - 1].pose.placement);
    }
}

} // namespace engine
