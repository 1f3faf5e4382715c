#pragma once

#include "engine/animation/RigData.h"

#include <array>

namespace engine {

/// What the animations key of one bone, beside the placement that it comes to, so that solving reads and writes one
/// record. A whole pose and one bone posed alone (`RigBoneChain`) share these steps, and so come to the same numbers.
struct RigBonePose {
    Vec2 move{};
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    Affine placement;

    void Sample(const RigAnimation::BoneKeys& keys, float time);
    /// Keeps only `weight` of this and takes the rest from `other`.
    void BlendFrom(const RigBonePose& other, float weight);
    /// Works out `placement` below the parent's; the root has none.
    void Place(const RigData::Bone& bone, const Affine* parent);
};

/// Where a rig's bones are and what its slots show at one moment.
class RigPose {
public:
    struct Slot {
        Color color;
        /// Empty while no animation keys it.
        std::optional<std::uint32_t> attachment;
    };

    void SetToRest(const RigData& rig);
    /// Overwrites what the animation keys.
    void Apply(const RigAnimation& animation, float time);
    /// Keeps only `weight` of this pose and takes the rest from `other`. Attachments stay.
    void BlendFrom(const RigPose& other, float weight);
    /// Works out `Placement` for every bone.
    void Solve(const RigData& rig);

    /// Takes a point of the sheet that hangs on that bone to where the pose has it.
    const Affine& Placement(std::size_t bone) const { return _bones[bone].placement; }
    const Slot& SlotAt(std::size_t slot) const { return _slots[slot]; }
    /// The slots whose attachment is keyed, in the order they were first keyed.
    const std::vector<std::uint16_t>& KeyedSlots() const { return _keyedSlots; }

private:
    std::vector<RigBonePose> _bones;
    std::vector<Slot> _slots;
    std::vector<std::uint16_t> _keyedSlots;
};

/// One bone and its parents, posed alone: where a follower asks for one bone, the rest of the figure is left to its
/// drawing. Its placement is the one that the whole pose gives that bone.
class RigBoneChain {
public:
    /// Bones deeper than this are posed with their whole figure.
    static constexpr std::size_t MostLinks = 8;

    /// False, and nothing set, for a bone deeper than `MostLinks`.
    bool SetToRest(const RigData& rig, std::size_t bone);
    void Apply(const RigAnimation& animation, float time);
    void BlendFrom(const RigBoneChain& other, float weight);
    void Solve(const RigData& rig);
    /// Of the bone the chain was set to rest for, once solved.
    const Affine& Placement() const { return _links[_count - 1].pose.placement; }

private:
    struct Link {
        std::size_t bone = 0;
        RigBonePose pose;
    };

    /// From the root down to the bone, as the rig lists them.
    std::array<Link, MostLinks> _links{};
    std::size_t _count = 0;
};

} // namespace engine
