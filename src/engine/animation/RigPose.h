#pragma once

#include "engine/animation/RigData.h"

namespace engine {

/// Asks the memory for every cache line of a list that is soon to be read or written, so that its misses overlap.
template <class T>
void PrefetchAll(const std::vector<T>& list)
{
    constexpr std::uintptr_t LineBytes = 64;
    const auto end = reinterpret_cast<std::uintptr_t>(list.data() + list.size());
    for (auto line = reinterpret_cast<std::uintptr_t>(list.data()) & ~(LineBytes - 1); line < end; line += LineBytes) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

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
    /// Asks the memory for the pose's lists, which are soon to be read.
    void Prefetch() const
    {
        PrefetchAll(_bones);
        PrefetchAll(_slots);
    }

private:
    /// What the animations key, beside what it comes to, so that solving a pose reads and writes one list.
    struct Bone {
        Vec2 move{};
        float rotation = 0.0f;
        Vec2 scale{1.0f, 1.0f};
        Affine placement;
    };

    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<std::uint16_t> _keyedSlots;
};

} // namespace engine
